#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Services/Net/Http.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ProfileBeckupSystem {

/// What a post came to: the reply is the data, the server refused with "ERROR_...", or the post failed.
enum class ResultCode : int32_t { Success = 1, TransportFailure = -1, ServerError = -2 };

/// The data of a failed post.
inline constexpr const char* REQUEST_ERROR = "REQUEST_ERROR";
/// The code of a successful exchange, as the callbacks receive it.
inline constexpr const char* DONE = "DONE";

/// One form post to the profile backup server.
class RequestItemBase {
public:
    explicit RequestItemBase(std::string path) : path_(std::move(path)) {}
    virtual ~RequestItemBase() = default;

    const std::string& ActionName() const { return actionName_; }
    const std::string& Path() const { return path_; }
    const Engine::HttpForm& Form() const { return form_; }

    /// The "action" field also names the request.
    void AddField(std::string name, std::string value);
    virtual void OnResponse(ResultCode /*code*/, const std::string& /*data*/) {}

private:
    std::string actionName_;
    std::string path_;
    Engine::HttpForm form_;
};

/// Answers "DONE" and the reply split at every ";", empty entries kept; or the failure text and no list.
class RequestItem_CheckFixedProfile : public RequestItemBase {
public:
    using Done = Engine::Callback<std::string, std::optional<std::vector<std::string>>>;
    RequestItem_CheckFixedProfile(std::string path, Done callbeck);
    void OnResponse(ResultCode code, const std::string& data) override;

private:
    Done callbeck_;
};

/// Answers "DONE" and the repaired profile's text; or the failure text and no text.
class RequestItem_GetFixedProfile : public RequestItemBase {
public:
    using Done = Engine::Callback<std::string, std::optional<std::string>>;
    RequestItem_GetFixedProfile(std::string path, Done callbeck);
    void OnResponse(ResultCode code, const std::string& data) override;

private:
    Done callbeck_;
};

/// Answers "DONE" or the failure text.
class RequestItem_SendBrokenProfile : public RequestItemBase {
public:
    using Done = Engine::Callback<std::string>;
    RequestItem_SendBrokenProfile(std::string path, Done callbeck);
    void OnResponse(ResultCode code, const std::string& data) override;

private:
    Done callbeck_;
};

/// Answers "DONE" or the failure text.
class RequestItem_SendProfileRestored : public RequestItemBase {
public:
    using Done = Engine::Callback<std::string>;
    RequestItem_SendProfileRestored(std::string path, Done callbeck);
    void OnResponse(ResultCode code, const std::string& data) override;

private:
    Done callbeck_;
};

} // namespace ProfileBeckupSystem
