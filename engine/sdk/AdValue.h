#pragma once
// What an ad earned, as the network reports it after an impression.
#include <cstdint>
#include <string>

namespace bw {

struct AdValue {
    std::string currencyCode = "USD";
    std::int64_t valueMicros = 0;  // millionths of the currency unit
};

}  // namespace bw
