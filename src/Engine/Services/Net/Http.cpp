/*
 * Runs HTTP exchanges for the game without blocking a frame. The functions in Http hand their
 * arguments to one client, whose Start records a transfer in a list and returns its request. Poll
 * then lets the transport move, which calls Receive for arriving bytes, takes finished transfers
 * out of the list and ends them. A transfer ends either by its own failure text or by the
 * transport's result; a download's file is first sealed and renamed by a worker. The list and the
 * requests belong to the main thread.
 */
#include "Engine/Services/Net/Http.h"

#include "Engine/Core/Jobs.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Services/Net/FileCommit.h"
#include "Engine/Services/Net/HttpTransport.h"
#include "Engine/Services/Platform/Reachability.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <list>

namespace Engine {
namespace {

enum class Method { Get, Post, Head, Download };

/// A reply kept in memory larger than this is refused: a server cannot make the game eat all memory.
constexpr uint64_t kMostBodyBytes = 64 << 20;

bool IsAsciiLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Lowers the text alone, so the prefix must be given in lower case. The size test comes first
// because std::equal reads prefix.size() characters of the text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(b)) == a;
           });
}

} // namespace

/// Drives every transfer of the run on one multi handle, from the input step of each frame.
class HttpClient {
public:
    HttpClient() = default;

    // Transfers still in the list are released without a report, and their unfinished temporary
    // files are deleted.
    ~HttpClient() {
        for (Transfer& transfer : transfers_) Release(transfer);
    }

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Does not report a failure on the spot: the reason is stored in the transfer and the next
    // Poll ends it, so `done` never runs before the caller holds the request.
    std::shared_ptr<HttpRequest> Start(Method method, std::string url, std::string postBody, std::filesystem::path file,
                                       HttpCallback done, const HttpLimits& limits) {
        auto request = std::make_shared<HttpRequest>();
        request->url_ = std::move(url);
        Transfer& transfer = transfers_.emplace_back();
        transfer.request = request;
        transfer.done = std::move(done);
        transfer.method = method;
        transfer.postBody = std::move(postBody);
        transfer.target = std::move(file);
        if (!Http::IsWebUrl(request->url_)) {
            transfer.failure = "Only http and https addresses can be fetched";
        } else if (Network::IsForcedOffline()) {
            transfer.failure = "There is no network";
        } else if (!transport_) {
            transfer.failure = "The network library is missing";
        } else {
            Begin(transfer, limits);
        }
        return request;
    }

    void Poll() {
        if (transfers_.empty()) return;
        if (transport_) {
            // Called from inside the transport's own loop, so it notes the result and leaves
            // releasing for later.
            transport_->Perform([this](HttpTransport::Exchange* exchange, std::string failure) {
                const auto transfer = std::ranges::find(transfers_, exchange, &Transfer::exchange);
                if (transfer != transfers_.end()) transfer->result = std::move(failure);
            });
        }
        // Endings are taken out first: their callbacks may start new transfers.
        std::list<Transfer> ended;
        for (auto it = transfers_.begin(); it != transfers_.end();) {
            Transfer& transfer = *it;
            // A failure noted earlier keeps its text. A cancellation outranks a reply that
            // completed in this same frame, since End looks at `failure` first.
            if (transfer.request->cancelRequested_ && transfer.failure.empty()) transfer.failure = "Canceled";
            UpdateProgress(transfer);
            const bool over = !transfer.failure.empty() || transfer.result.has_value();
            // Taken before the splice, after which `it` belongs to the other list. Splicing moves
            // the node itself, so the address held by the transport stays good until Release.
            const auto next = std::next(it);
            if (over) ended.splice(ended.end(), transfers_, it);
            it = next;
        }
        for (Transfer& transfer : ended) End(transfer);
    }

    int RunningCount() const { return static_cast<int>(transfers_.size()) + finishing_; }

private:
    struct Transfer {
        std::shared_ptr<HttpRequest> request;
        HttpCallback done;
        Method method = Method::Get;
        HttpTransport::Exchange* exchange = nullptr;
        std::string postBody;
        std::filesystem::path target;
        std::filesystem::path temporary;
        FILE* file = nullptr;
        bool writeFailed = false;
        bool tooLarge = false;
        /// Set when the transfer ended without the transport, or must end.
        std::string failure;
        /// Set when the transport has ended it: the transport's failure, or empty.
        std::optional<std::string> result;
    };

    void Begin(Transfer& transfer, const HttpLimits& limits) {
        // The file is opened before the exchange begins, since Receive sends bytes to memory when
        // there is no file.
        if (transfer.method == Method::Download && !OpenTemporary(transfer)) return;
        // The limits are for this call; the URL and the body live in the request and the list
        // node, so they last as long as the exchange.
        const HttpTransport::Setup setup{
            .url = &transfer.request->url_,
            .postBody = transfer.method == Method::Post ? &transfer.postBody : nullptr,
            .headersOnly = transfer.method == Method::Head,
            .limits = &limits,
            .receive = &HttpClient::Receive,
            .user = &transfer,
        };
        transfer.exchange = transport_->Begin(setup);
        if (!transfer.exchange) transfer.failure = "The transfer could not start";
    }

    bool OpenTemporary(Transfer& transfer) {
        std::error_code error;
        const std::filesystem::path folder = transfer.target.parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, error);
        transfer.temporary = FileCommit::TemporaryFor(transfer.target);
        transfer.file = std::fopen(transfer.temporary.c_str(), "wb");
        if (!transfer.file) transfer.failure = "The file could not be written";
        return transfer.file != nullptr;
    }

    // Returning 0 stops the exchange with a general write error, so a flag first records the real
    // cause for Outcome.
    static size_t Receive(const char* data, size_t size, void* user) {
        Transfer& transfer = *static_cast<Transfer*>(user);
        if (transfer.file) {
            if (std::fwrite(data, 1, size, transfer.file) != size) {
                transfer.writeFailed = true;
                return 0;
            }
        } else {
            // Tested before appending, so the body never passes the limit of 67,108,864 bytes:
            // with 67,108,000 held, 864 more fit and 865 do not.
            if (transfer.request->body_.size() + size > kMostBodyBytes) {
                transfer.tooLarge = true;
                return 0;
            }
            transfer.request->body_.append(data, size);
        }
        transfer.request->received_ += size;
        return size;
    }

    void UpdateProgress(Transfer& transfer) {
        if (!transfer.exchange) return;
        HttpRequest& request = *transfer.request;
        if (const std::optional<uint64_t> length = transport_->ExpectedBytes(transfer.exchange))
            request.expected_ = length;
        // An announced length of 0 would divide by zero. With 300 of 1200 bytes received, progress
        // is 0.25.
        if (request.expected_ && *request.expected_ > 0) {
            request.SetProgress(
                static_cast<float>(static_cast<double>(request.received_) / static_cast<double>(*request.expected_)));
        }
    }

    void End(Transfer& transfer) {
        // An empty `failure` means the transport ended the transfer, so `result` and `exchange`
        // are set, as Outcome requires.
        std::string failure = transfer.failure.empty() ? Outcome(transfer) : transfer.failure;
        if (transfer.method != Method::Download) {
            Release(transfer);
            return Report(transfer.request, transfer.done, std::move(failure));
        }
        // Flushing a large file to the disk takes longer than a frame, so a worker does it.
        auto finished = std::make_shared<FinishedFile>(FinishedFile{
            std::exchange(transfer.file, nullptr), transfer.temporary, transfer.target, std::move(failure)});
        // The open file has moved to `finished`, so this frees the exchange and leaves the
        // temporary file alone.
        Release(transfer);
        ++finishing_;
        // The worker touches the shared FinishedFile alone. The second function brings the count
        // down and reports; it holds its own request and callback, as the transfer is gone when
        // Poll returns.
        Jobs::Run([finished] { finished->Finish(); },
                  [this, finished, request = transfer.request, done = std::move(transfer.done)] {
                      --finishing_;
                      Report(request, done, finished->failure);
                  });
    }

    static void Report(const std::shared_ptr<HttpRequest>& request, const HttpCallback& done, std::string failure) {
        if (failure.empty()) {
            request->Succeed();
        } else {
            request->Fail(std::move(failure));
        }
        Guard(done.Owner(), [&] { done(*request); });
    }

    /// Empty when the exchange went well.
    std::string Outcome(Transfer& transfer) {
        const int status = transport_->Status(transfer.exchange);
        transfer.request->status_ = status;
        // The flags go first, as the transport's text for these cases would just tell of a failed
        // write. Its result comes before the status, since a reply of 200 may still break off
        // halfway.
        if (transfer.tooLarge) return "The reply is too large";
        if (transfer.writeFailed) return "The file could not be written";
        if (!transfer.result->empty()) return *transfer.result;
        if (status < 200 || status > 299) return fmt::format("The server answered {}", status);
        return {};
    }

    /// A downloaded file on its way to its place; `failure` is empty while all goes well.
    struct FinishedFile {
        FILE* file = nullptr;
        std::filesystem::path temporary;
        std::filesystem::path target;
        std::string failure;

        // Runs for failed downloads too, which are just closed and deleted. On success the order
        // is seal, close, rename, so the target's name never leads to bytes not yet flushed to the
        // disk.
        void Finish() {
            if (file && failure.empty() && !FileCommit::Seal(file)) failure = "The file could not be written";
            if (file) std::fclose(std::exchange(file, nullptr));
            if (failure.empty() && !FileCommit::Replace(temporary, target)) failure = "The file could not be written";
            if (failure.empty() || temporary.empty()) return;
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
        }
    };

    // Can be called twice, because the pointers are cleared as they are freed. The exchange goes
    // first, so no more bytes can arrive for a closed file.
    void Release(Transfer& transfer) {
        if (transfer.exchange) transport_->Release(std::exchange(transfer.exchange, nullptr));
        if (transfer.file) {
            std::fclose(std::exchange(transfer.file, nullptr));
            std::error_code ignored;
            std::filesystem::remove(transfer.temporary, ignored);
        }
    }

    /// Null when the network module is missing: every exchange then fails.
    HttpTransport* transport_ = HttpTransport::Get();
    /// Downloads whose files are being put in place.
    int finishing_ = 0;
    /// A list, so that the write callback's pointer to its transfer stays valid.
    std::list<Transfer> transfers_;
};

namespace {

RunStatic<HttpClient> client;

void PollTransfers() {
    // Does not create the client, so a run without transfers never opens the network module from
    // here.
    if (HttpClient* running = client.IfCreated()) running->Poll();
}

ENGINE_SYSTEM(SystemStep::Input, 700, &PollTransfers);

} // namespace

void HttpRequest::Cancel() {
    if (!IsDone()) cancelRequested_ = true;
}

namespace Http {

std::shared_ptr<HttpRequest> Get(std::string url, HttpCallback done, HttpLimits limits) {
    return client->Start(Method::Get, std::move(url), {}, {}, std::move(done), limits);
}

std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpForm& form, HttpCallback done, HttpLimits limits) {
    return client->Start(Method::Post, std::move(url), EncodeForm(form), {}, std::move(done), limits);
}

std::shared_ptr<HttpRequest> Head(std::string url, HttpCallback done, HttpLimits limits) {
    return client->Start(Method::Head, std::move(url), {}, {}, std::move(done), limits);
}

std::shared_ptr<HttpRequest> Download(std::string url, std::filesystem::path file, HttpCallback done,
                                      HttpLimits limits) {
    return client->Start(Method::Download, std::move(url), {}, std::move(file), std::move(done), limits);
}

std::string FormEscape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so the shifted value stays within 0 to 15: '%' is 0x25 and becomes "%25",
        // while a signed 0xC3 would give a negative index.
        const auto byte = static_cast<unsigned char>(c);
        if (IsAsciiLetterOrDigit(c) || c == '-' || c == '.' || c == '_' || c == '*') {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += kHex[byte >> 4];
            escaped += kHex[byte & 15];
        }
    }
    return escaped;
}

std::string EncodeForm(const HttpForm& form) {
    std::string encoded;
    for (const HttpField& field : form) {
        // Each field adds at least '=', so the text is empty before the first one alone. Fields q
        // = "a b" and lang = "en" give "q=a+b&lang=en".
        if (!encoded.empty()) encoded += '&';
        encoded += FormEscape(field.name) + '=' + FormEscape(field.value);
    }
    return encoded;
}

bool IsWebUrl(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || schemeEnd + 3 == url.size()) return false;
    const std::string_view scheme = url.substr(0, schemeEnd + 3);
    return StartsWithIgnoringCase(scheme, "http://") || StartsWithIgnoringCase(scheme, "https://");
}

int RunningCount() {
    const HttpClient* running = client.IfCreated();
    return running ? running->RunningCount() : 0;
}

} // namespace Http
} // namespace Engine
