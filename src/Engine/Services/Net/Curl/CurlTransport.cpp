/*
 * Runs HTTP exchanges on libcurl's multi interface, behind the transport interface the HTTP client
 * uses. Begin configures an easy handle and adds it to the shared multi handle; Perform moves them
 * on without waiting and reports those that ended; Status and ExpectedBytes can be asked until
 * Release frees the exchange. Reply bytes arrive through Deliver, which passes them to the
 * caller's receive function. The exported function at the end hands out the single transport.
 */
#include "Engine/Services/Net/Http.h"
#include "Engine/Services/Net/HttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>

namespace Engine {

struct HttpTransport::Exchange {
    CURL* easy = nullptr;
    Receive receive = nullptr;
    void* user = nullptr;
};

namespace {

long Milliseconds(double seconds) { return seconds > 0 ? std::lround(seconds * 1000) : 0L; }

// Curl passes 1 as the second argument, so the third is the byte count. Returning less than that
// makes curl end the transfer with a write error.
size_t Deliver(char* data, size_t, size_t size, void* user) {
    const auto& exchange = *static_cast<HttpTransport::Exchange*>(user);
    return exchange.receive(data, size, exchange.user);
}

/// Every exchange of the run on one multi handle.
class CurlTransport final : public HttpTransport {
public:
    CurlTransport() : multi_(curl_multi_init()) {}
    ~CurlTransport() override { curl_multi_cleanup(multi_); }
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    Exchange* Begin(const Setup& setup) override {
        auto* exchange = new Exchange{curl_easy_init(), setup.receive, setup.user};
        CURL* easy = exchange->easy;
        const HttpLimits& limits = *setup.limits;
        curl_easy_setopt(easy, CURLOPT_URL, setup.url->c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, limits.mostRedirects > 0 ? 1L : 0L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(limits.mostRedirects));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "MournVale");
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits.connectSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.totalSeconds));
        // Less than 1 byte a second for this time ends the exchange. Curl takes whole seconds and
        // reads 0 as off, so 0.3 rounds to 0 and is raised to 1.
        if (limits.stallSeconds > 0) {
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
            curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(limits.stallSeconds)));
        }
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Deliver);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, exchange);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, exchange);
        if (setup.postBody) {
            // Curl copies the URL text but not the post body, which must stay unchanged until the
            // exchange is released.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, setup.postBody->data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(setup.postBody->size()));
        }
        if (setup.headersOnly) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
        if (curl_multi_add_handle(multi_, easy) == CURLM_OK) return exchange;
        curl_easy_cleanup(easy);
        delete exchange;
        return nullptr;
    }

    void Perform(const std::function<void(Exchange*, std::string failure)>& ended) override {
        int running = 0;
        curl_multi_perform(multi_, &running);
        for (int left = 0; CURLMsg* message = curl_multi_info_read(multi_, &left);) {
            if (message->msg != CURLMSG_DONE) continue;
            Exchange* exchange = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
            // Copied out before the call: the message is no longer valid once `ended` has the
            // handle removed from the multi handle.
            const CURLcode result = message->data.result;
            if (exchange) ended(exchange, result == CURLE_OK ? std::string() : curl_easy_strerror(result));
        }
    }

    int Status(Exchange* exchange) override {
        long status = 0;
        curl_easy_getinfo(exchange->easy, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    std::optional<uint64_t> ExpectedBytes(Exchange* exchange) override {
        curl_off_t length = -1;
        curl_easy_getinfo(exchange->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // Curl answers -1 while the length is unknown; 0 is a real, empty length.
        if (length < 0) return std::nullopt;
        return static_cast<uint64_t>(length);
    }

    void Release(Exchange* exchange) override {
        // The handle leaves the multi handle before it is freed, and the exchange goes last
        // because the handle points to it.
        curl_multi_remove_handle(multi_, exchange->easy);
        curl_easy_cleanup(exchange->easy);
        delete exchange;
    }

private:
    CURLM* multi_;
};

} // namespace
} // namespace Engine

/// Null when the library cannot start.
extern "C" __attribute__((visibility("default"))) Engine::HttpTransport* MournValeHttpTransport() {
    // Curl's global start comes before the transport's constructor makes a multi handle. Both
    // statics are set once, so a failed start stays failed for the run.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!started) return nullptr;
    static Engine::CurlTransport transport;
    return &transport;
}
