#pragma once

#include <httplib.h>

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

/// One form as it was posted: its path, and its fields in the order they came.
struct PostedForm {
    std::string path;
    std::vector<std::pair<std::string, std::string>> fields;

    std::vector<std::string> Names() const;
    /// The first field of that name; empty when there is none.
    std::string Value(std::string_view name) const;
    bool Has(std::string_view name) const;
};

/// What the server answers to one form.
struct FormReply {
    std::string body;
    int status = 200;
    /// Waited before the answer, to show that the game goes on meanwhile.
    std::chrono::milliseconds delay{0};
};

/// A real HTTP server on 127.0.0.1, on a port of its own. Add handlers to `http` before Start. Stop it, or declare it
/// last, before what its handlers read is gone.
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

    /// Records every form posted to `path` and answers it with what `reply` makes of it; a form's fields keep their
    /// order, which a multimap of parameters would lose. Call before Start.
    void ServeForms(const std::string& path, std::function<FormReply(const PostedForm&)> reply);
    /// What was posted to the paths given to ServeForms, in order of arrival.
    std::vector<PostedForm> Posted() const;
    size_t PostedCount() const;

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
    mutable std::mutex formsMutex_;
    std::vector<PostedForm> forms_;
};
