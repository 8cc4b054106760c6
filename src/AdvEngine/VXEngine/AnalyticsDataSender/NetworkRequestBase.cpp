/*
 * Gathers a request's form fields in the order they are added and keeps its address and callback
 * until the transport needs them. The action name goes in first, derived constructors follow, and
 * signing closes the form.
 */
#include "AdvEngine/VXEngine/AnalyticsDataSender/NetworkRequestBase.h"

namespace RequestsSystem {

NetworkRequestBase::NetworkRequestBase(std::string actionName) : actionName_(std::move(actionName)) {
    AddField("ACTION_NAME", actionName_);
}

NetworkRequestBase& NetworkRequestBase::AddCallbeck(ResponseCallback callback) {
    onResponseCallbeck_ = std::move(callback);
    return *this;
}

void NetworkRequestBase::AddField(std::string key, std::string value) {
    form_.push_back({std::move(key), std::move(value)});
}

void NetworkRequestBase::Sign(int32_t id, const std::string& clientKey, const std::string& path,
                              const std::string& authKey, const std::string& package) {
    // Signing appends fields instead of replacing them, so a request signed twice would carry them
    // twice.
    path_ = path;
    AddField("CLIENT_ID", std::to_string(id));
    AddField("CLIENT_KEY", clientKey);
    AddField("PACK_ID", package);
    // Left out while there is no key, as before the first sign-in.
    if (!authKey.empty()) AddField("AUTH_KEY", authKey);
}

void NetworkRequestBase::RunCallbeck(const std::string& actionName, const std::string& data) {
    onResponseCallbeck_(actionName, data);
}

} // namespace RequestsSystem
