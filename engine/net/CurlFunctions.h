#pragma once
// The libcurl functions the HTTP client calls, bound when the first client is made (see
// SharedLibrary): a run that never speaks HTTP never loads libcurl, nor the TLS libraries it pulls in.
// Through a pointer the setopt and getinfo calls cannot be checked by curl's macros, which would
// also rewrite the calls by name.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>

#include <string>

#include "engine/platform/SharedLibrary.h"

#define BW_CURL_FUNCTIONS(X) \
    X(curl_easy_cleanup)     \
    X(curl_easy_escape)      \
    X(curl_easy_getinfo)     \
    X(curl_easy_init)        \
    X(curl_easy_perform)     \
    X(curl_easy_setopt)      \
    X(curl_easy_strerror)    \
    X(curl_free)             \
    X(curl_global_init)

namespace bw {

struct CurlFunctions {
    static constexpr const char* kLibrary = "libcurl.so.4";  // libcurl's ABI name

    BW_CURL_FUNCTIONS(BW_LIBRARY_FUNCTION)

    static void BindAll(SharedLibrary& library, CurlFunctions& functions) {
        BW_CURL_FUNCTIONS(BW_LIBRARY_BIND)
    }
    /// libcurl, loaded on the first call; nullptr, with why in `error`, when it cannot be.
    static const CurlFunctions* Load(std::string& error) { return BindLibrary<CurlFunctions>(error); }
};

}  // namespace bw
