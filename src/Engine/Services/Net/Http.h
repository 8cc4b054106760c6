#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Callback.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A form's fields, sent in this order.
struct HttpField {
    std::string name;
    std::string value;
};
using HttpForm = std::vector<HttpField>;

/// Limits of one exchange. A limit of 0 is no limit.
struct HttpLimits {
    double connectSeconds = 10;
    /// Fails an exchange that has received nothing for this long.
    double stallSeconds = 20;
    /// The whole exchange. Downloads have none by default.
    double totalSeconds = 60;
    int mostRedirects = 5;
};

/// One exchange with a server. It ends in a later frame on the main thread, exactly once: it succeeds when a 2xx reply
/// has been received whole, and fails on anything else, with the reason in Error(). Its progress counts the reply.
class HttpRequest : public AsyncOperation {
public:
    const std::string& Url() const { return url_; }
    /// The reply's status, or 0 when no reply came.
    int Status() const { return status_; }
    /// The reply of a get or a post. Empty for a download, which goes to its file.
    const std::string& Body() const { return body_; }
    uint64_t ReceivedBytes() const { return received_; }
    /// What the server said the reply would hold, when it said.
    std::optional<uint64_t> ExpectedBytes() const { return expected_; }

    /// Ends the exchange as failed, in a later frame like any other ending; does nothing once it has ended.
    void Cancel();

private:
    friend class HttpClient;

    std::string url_;
    int status_ = 0;
    std::string body_;
    uint64_t received_ = 0;
    std::optional<uint64_t> expected_;
    bool cancelRequested_ = false;
};

using HttpCallback = Callback<const HttpRequest&>;

/// HTTP and HTTPS on the machine's network. Nothing here blocks a frame: transfers advance in the input step of every
/// frame, and `done` is called there, after OnCompleted. Certificates are checked; other schemes fail. Transfers still
/// running at quit are dropped without a call.
namespace Http {

std::shared_ptr<HttpRequest> Get(std::string url, HttpCallback done = {}, HttpLimits limits = {});
/// An "application/x-www-form-urlencoded" post.
std::shared_ptr<HttpRequest> PostForm(std::string url, const HttpForm& form, HttpCallback done = {},
                                      HttpLimits limits = {});
/// Asks for the headers only: ExpectedBytes() tells the size.
std::shared_ptr<HttpRequest> Head(std::string url, HttpCallback done = {}, HttpLimits limits = {});
/// Saves the reply to `file`. A reply that does not arrive whole leaves no file, and an earlier file stays as it was.
std::shared_ptr<HttpRequest> Download(std::string url, std::filesystem::path file, HttpCallback done = {},
                                      HttpLimits limits = {.totalSeconds = 0});

/// Form escaping: letters, digits and "-._*" stay, a space becomes '+', every other byte "%XX".
std::string FormEscape(std::string_view text);
std::string EncodeForm(const HttpForm& form);

/// An absolute http or https address.
bool IsWebUrl(std::string_view url);

/// Exchanges that have not ended.
int RunningCount();

} // namespace Http
} // namespace Engine
