#pragma once
// How an exchange ended: either the transfer failed (no connection, timed out, too many redirects,
// an answer over its bound) with an error text, or the server answered with a status and a body.
#include <string>

namespace bw {

struct HttpResponse {
    bool transferFailed = false;  // nothing usable came back; `error` says why
    std::string error;
    long status = 0;  // the server's HTTP status when the transfer succeeded
    std::string body;

    /// The server answered with a 2xx status.
    bool Succeeded() const { return !transferFailed && status >= 200 && status < 300; }
};

}  // namespace bw
