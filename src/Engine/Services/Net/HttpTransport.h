#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine {

struct HttpLimits;

/// Carries the exchanges of the HTTP client on the network library. It lives in a module of its own
/// (mournvale_net.so beside the program), opened by the first exchange: that library and the many it needs would
/// otherwise be opened at every start. For the main thread.
class HttpTransport {
public:
    /// The symbol of the module that hands out the transport.
    static constexpr const char* kEntry = "MournValeHttpTransport";

    /// One exchange under way; its fields belong to the module.
    struct Exchange;
    /// Takes the reply's bytes as they come; a return short of `size` stops the exchange.
    using Receive = size_t (*)(const char* data, size_t size, void* user);

    /// What an exchange asks for. The strings must outlive the exchange.
    struct Setup {
        const std::string* url = nullptr;
        /// The body of a post; null for the other methods.
        const std::string* postBody = nullptr;
        bool headersOnly = false;
        const HttpLimits* limits = nullptr;
        Receive receive = nullptr;
        void* user = nullptr;
    };

    /// Opens the module the first time; null, logged once, when it cannot be opened.
    static HttpTransport* Get();

    virtual ~HttpTransport() = default;
    /// Null when the exchange cannot start.
    virtual Exchange* Begin(const Setup& setup) = 0;
    /// Moves every exchange on, then tells of each that has ended: its failure, or an empty text.
    virtual void Perform(const std::function<void(Exchange*, std::string failure)>& ended) = 0;
    /// The reply's status, or 0 when no reply came.
    virtual int Status(Exchange* exchange) = 0;
    /// What the server said the reply would hold, when it said.
    virtual std::optional<uint64_t> ExpectedBytes(Exchange* exchange) = 0;
    /// Ends the exchange, whether or not it has ended, and frees it.
    virtual void Release(Exchange* exchange) = 0;
};

} // namespace Engine
