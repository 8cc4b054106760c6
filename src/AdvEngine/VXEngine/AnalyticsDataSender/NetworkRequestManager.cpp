#include "AdvEngine/VXEngine/AnalyticsDataSender/NetworkRequestManager.h"

#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Settings.h"

#include <algorithm>

ENGINE_TYPE(VX::NetworkRequestManager, Engine::Component);

namespace VX {
namespace {

struct Signing {
    int32_t id = -1;
    std::string authKey;
};

RunStatic<Signing> signing;

std::string ApiPath() { return Settings::Text("analyticsServer") + "/analytics/AnalitycsAPI.php"; }

} // namespace

void NetworkRequestManager::Init() { Scenes::KeepAcrossLoads(Owner()); }

bool NetworkRequestManager::HasServer() { return !Settings::Text("analyticsServer").empty(); }

void NetworkRequestManager::SetAuthKey(int32_t id, std::string authKey) {
    signing->id = id;
    signing->authKey = std::move(authKey);
}

std::string NetworkRequestManager::RemoveNewlines(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

void NetworkRequestManager::RunRequest(std::string actionName, HttpForm form, Callback<std::string, std::string> done) {
    form.insert(form.begin(), {"ACTION_NAME", actionName});
    form.push_back({"CLIENT_ID", std::to_string(signing->id)});
    form.push_back({"CLIENT_KEY", Settings::SecretText("analyticsClientKey").Reveal()});
    form.push_back({"PACK_ID", Device::PackageId()});
    if (!signing->authKey.empty()) form.push_back({"AUTH_KEY", signing->authKey});

    const auto answer = [this, actionName, done](const HttpRequest& request) {
        if (request.Succeeded()) return done(actionName, RemoveNewlines(request.Body()));
        Log::Error("RequestManager: Request Error " + actionName, this);
        done(actionName, ERROR_999);
    };
    Http::PostForm(ApiPath(), form, HttpCallback(this, answer));
}

} // namespace VX
