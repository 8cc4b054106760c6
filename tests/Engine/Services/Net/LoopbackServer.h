#pragma once

#include <httplib.h>

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

/// A real HTTP server on 127.0.0.1, on a port of its own. Add handlers to `http` before Start.
class LoopbackServer {
public:
    LoopbackServer() = default;
    /// An HTTPS server with this certificate and key, in PEM files.
    LoopbackServer(const std::string& certificate, const std::string& key)
        : server_(std::make_unique<httplib::SSLServer>(certificate.c_str(), key.c_str())), http(*server_) {}
    ~LoopbackServer() { Stop(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Start() {
        http.set_keep_alive_max_count(1);
        port_ = http.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("No loopback port is free");
        thread_ = std::thread([this] { http.listen_after_bind(); });
        // A stop before the server runs would be lost, and its thread would wait for a client for ever.
        while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    void Stop() {
        stopping = true;
        if (!thread_.joinable()) return;
        http.stop();
        thread_.join();
    }

    std::string Url(std::string_view path) const {
        const char* scheme = dynamic_cast<httplib::SSLServer*>(server_.get()) ? "https" : "http";
        return fmt::format("{}://127.0.0.1:{}{}", scheme, port_, path);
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

private:
    std::unique_ptr<httplib::Server> server_ = std::make_unique<httplib::Server>();

public:
    httplib::Server& http = *server_;
    std::atomic<bool> stopping = false;

private:
    int port_ = 0;
    std::thread thread_;
};
