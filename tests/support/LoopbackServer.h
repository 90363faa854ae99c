#pragma once
// A web server for tests on 127.0.0.1, on a port the system picks, serving on a thread of its own
// until the test ends. Tests add their routes before Start().
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

namespace bw::test {

class LoopbackServer {
public:
    httplib::Server routes;

    ~LoopbackServer() {
        routes.stop();
        if (thread_.joinable()) thread_.join();
    }

    /// Binds and starts serving; false when no port could be had.
    bool Start() {
        port_ = routes.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { routes.listen_after_bind(); });
        // Until the loop runs, stop() would not end it: wait for it (bounded) before handing out.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!routes.is_running() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
        return routes.is_running();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    int port_ = 0;
    std::thread thread_;
};

/// An address on loopback where nothing listens: a port that was free a moment ago.
inline std::string RefusingUrl(const std::string& path) {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);  // never listened: connecting is refused
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + path;
}

}  // namespace bw::test
