#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

/// A real HTTP server on 127.0.0.1, on a port of its own. Add handlers to `http` before Start.
class LoopbackServer {
public:
    LoopbackServer() = default;
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Start() {
        http.set_keep_alive_max_count(1);
        port_ = http.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("No loopback port is free");
        thread_ = std::thread([this] { http.listen_after_bind(); });
    }

    void Stop() {
        stopping = true;
        if (!thread_.joinable()) return;
        http.stop();
        thread_.join();
    }

    std::string Url(std::string_view path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

    /// Sleeps in a handler without holding up the end of the test.
    void Nap(std::chrono::milliseconds time) const {
        for (const auto end = std::chrono::steady_clock::now() + time;
             !stopping && std::chrono::steady_clock::now() < end;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    /// A port on which nothing listens.
    static int ClosedPort() {
        httplib::Server probe;
        return probe.bind_to_any_port("127.0.0.1");
    }

    httplib::Server http;
    std::atomic<bool> stopping = false;

private:
    int port_ = 0;
    std::thread thread_;
};
