#pragma once
// What a rewarded ad grants when it is watched to the end.
#include <string>

namespace bw {

struct AdReward {
    std::string type = "coins";
    double amount = 10;
};

}  // namespace bw
