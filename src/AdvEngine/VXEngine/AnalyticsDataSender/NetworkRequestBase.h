#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Services/Net/Http.h"

#include <cstdint>
#include <string>

namespace RequestsSystem {

/// One form post to the analytics server, signed just before it goes.
class INetworkRequest {
public:
    virtual ~INetworkRequest() = default;

    virtual const std::string& ActionName() const = 0;
    /// The address the form is posted to; empty until signed.
    virtual const std::string& Path() const = 0;
    virtual const Engine::HttpForm& Form() const = 0;
    virtual void Sign(int32_t id, const std::string& clientKey, const std::string& path, const std::string& authKey,
                      const std::string& package) = 0;
    virtual void RunCallbeck(const std::string& actionName, const std::string& data) = 0;
};

/// A request whose form begins with "ACTION_NAME"; derived requests add their own fields after it, and the signing
/// fields come last.
class NetworkRequestBase : public INetworkRequest {
public:
    using ResponseCallback = Engine::Callback<std::string, std::string>;

    explicit NetworkRequestBase(std::string actionName);

    const std::string& ActionName() const override { return actionName_; }
    const std::string& Path() const override { return path_; }
    const Engine::HttpForm& Form() const override { return form_; }

    /// Replaces the reply callback; answers the request, for chaining.
    NetworkRequestBase& AddCallbeck(ResponseCallback callback);
    void AddField(std::string key, std::string value);
    /// Appends "CLIENT_ID", "CLIENT_KEY", "PACK_ID", and "AUTH_KEY" once there is a sign-in key.
    void Sign(int32_t id, const std::string& clientKey, const std::string& path, const std::string& authKey,
              const std::string& package) override;
    /// Does nothing without a callback.
    void RunCallbeck(const std::string& actionName, const std::string& data) override;

private:
    std::string actionName_;
    std::string path_;
    Engine::HttpForm form_;
    ResponseCallback onResponseCallbeck_;
};

} // namespace RequestsSystem
