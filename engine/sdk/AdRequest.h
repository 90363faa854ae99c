#pragma once
// What a load asks the network for; the local network only records it.
#include <string>
#include <vector>

namespace bw {

struct AdRequest {
    std::vector<std::string> keywords;  // targeting keywords
};

}  // namespace bw
