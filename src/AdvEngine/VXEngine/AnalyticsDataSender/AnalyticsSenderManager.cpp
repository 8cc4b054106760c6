#include "AdvEngine/VXEngine/AnalyticsDataSender/AnalyticsSenderManager.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/NetworkRequestManager.h"
#include "Engine/Core/Json.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Preferences.h"

namespace VX {
namespace {

constexpr const char* REQUEST_AUTH = "REQUEST_AUTH";
constexpr const char* REQUEST_SET_BASE = "REQUEST_SET_BASE";
constexpr const char* REQUEST_SET_ADVID = "REQUEST_SET_ADVID";
constexpr const char* REQUEST_SET_PNTOKEN = "REQUEST_SET_PNTOKEN";

struct SenderState {
    Ref<NetworkRequestManager> requestManager;
    Callback<bool> authCompleteCallback;
    bool isInit = false;
    bool isAuth = false;
};

RunStatic<SenderState> state;

/// The sign-in reply.
struct AnalyticsAuthData {
    int32_t Id = 0;
    std::string AuthKey;
    std::string Status;
};

AnalyticsAuthData ReadAuthReply(const std::string& reply) {
    if (reply.starts_with("ERROR_")) return {-1, "EMPTY", reply};
    AnalyticsAuthData data;
    try {
        const Json json = Json::Parse(reply);
        data.Id = json.Get("Id", 0);
        data.AuthKey = json.Get("AuthKey", "");
        data.Status = json.Get("Status", "");
    } catch (const JsonError&) {
        // An unreadable reply is a refused sign-in.
        data = {-1, "EMPTY", "ERROR_UNREADABLE_REPLY"};
    }
    return data;
}

void OnAuthReply(std::string /*actionName*/, std::string reply) {
    const Callback<bool> done = std::exchange(state->authCompleteCallback, {});
    const AnalyticsAuthData data = ReadAuthReply(reply);
    if (data.Status.starts_with("ERROR_")) {
        Log::Error(fmt::format("OnAuthCallbeck: {}", data.Status));
        return done(false);
    }
    NetworkRequestManager::SetAuthKey(data.Id, data.AuthKey);
    state->isAuth = true;
    done(true);
}

std::string MarkerOf(const std::string& actionName) { return "asm_" + actionName; }

/// Posts an action that the server needs to accept only once per installation.
void SendOnce(const char* actionName, HttpForm form, Callback<std::string, std::string> done) {
    if (!state->isInit || !state->isAuth) return done(actionName, AnalyticsSenderManager::ERROR_NOT_INIT_OR_AUTH);
    if (!AnalyticsSenderManager::IsNeedSend(actionName)) return;
    state->requestManager->RunRequest(actionName, std::move(form), [done](std::string action, std::string reply) {
        if (!reply.starts_with("ERROR")) Preferences::SetInt(MarkerOf(action), 1);
        done(action, reply);
    });
}

} // namespace

void AnalyticsSenderManager::Init() {
    const Ref<SceneObject> object = SceneObject::Create("NetworkRequestManager");
    state->requestManager = object->AddComponent<NetworkRequestManager>();
    state->requestManager->Init();
    state->isInit = true;
}

void AnalyticsSenderManager::Auth(Callback<bool> done) {
    if (!state->isInit || !state->requestManager) return done(false);
    if (!NetworkRequestManager::HasServer()) {
        // Out of the box no server is set, and the game sends nothing anywhere.
        Log::Info("No analytics server is set: the analytics reports are not sent");
        return Jobs::Later(Callback<>([done] { done(false); }));
    }
    state->authCompleteCallback = std::move(done);
    state->requestManager->RunRequest(REQUEST_AUTH, {{"UNIQ_ID", Device::Id()}}, &OnAuthReply);
}

void AnalyticsSenderManager::SetBase(const std::string& platform, const std::string& lang,
                                     const std::string& analitycId, Callback<std::string, std::string> done) {
    SendOnce(REQUEST_SET_BASE, {{"PLATFORM", platform}, {"LANG", lang}, {"SERVICE_ID", analitycId}}, std::move(done));
}

void AnalyticsSenderManager::SetAdvId(const std::string& advId, Callback<std::string, std::string> done) {
    SendOnce(REQUEST_SET_ADVID, {{"ADVID", advId}}, std::move(done));
}

void AnalyticsSenderManager::SetPnToken(const std::string& token, Callback<std::string, std::string> done) {
    if (!state->isInit || !state->isAuth) return done(REQUEST_SET_PNTOKEN, ERROR_NOT_INIT_OR_AUTH);
    state->requestManager->RunRequest(REQUEST_SET_PNTOKEN, {{"PNTOKEN", token}}, std::move(done));
}

bool AnalyticsSenderManager::IsInit() { return state->isInit; }

bool AnalyticsSenderManager::IsAuth() { return state->isAuth; }

bool AnalyticsSenderManager::IsNeedSend(const std::string& actionName) {
    return Preferences::GetInt(MarkerOf(actionName), 0) != 1;
}

} // namespace VX
