#pragma once
// What to ask of a web server, and the bounds the answer must keep.
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace bw {

struct HttpLimits {
    std::size_t maxBodyBytes = 4 * 1024 * 1024;  // a longer answer is cut off and reported failed
    double connectSeconds = 5;                   // to open the connection
    double totalSeconds = 15;                    // for the whole exchange, redirects included
    long maxRedirects = 3;                       // followed, http and https only
};

struct HttpRequest {
    enum class Method { Get, PostForm };

    Method method = Method::Get;
    std::string url;  // http:// or https:// only
    /// Fields of a form POST, sent url-encoded in order.
    std::vector<std::pair<std::string, std::string>> form;
    HttpLimits limits;

    static HttpRequest Get(std::string url) { return {Method::Get, std::move(url), {}, {}}; }
    static HttpRequest PostForm(std::string url, std::vector<std::pair<std::string, std::string>> fields) {
        return {Method::PostForm, std::move(url), std::move(fields), {}};
    }
};

}  // namespace bw
