#pragma once
// Why a load or a show failed.
#include <string>

namespace bw {

struct AdError {
    std::string message;
};

}  // namespace bw
