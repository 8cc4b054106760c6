/*
 * Lets analytics reports through only after two steps, Init and then Auth, whose progress is kept
 * in one shared state. Init makes the transport and Auth posts the sign-in, whose reply reaches
 * OnAuthCallbeck; that stores the id and key in RequestFactory and opens the way for the reports.
 * A report made too early is answered at once with an error text and is not queued, so the caller
 * has to make it again after signing in.
 */
#include "AdvEngine/VXEngine/AnalyticsDataSender/AnalyticsSenderManager.h"

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/AnalyticsRequests.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/NetworkRequestManager.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/RequestFactory.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Preferences.h"

namespace AnalyticsSenderSystem {
namespace {

using namespace Engine;
using namespace Requests;
using RequestsSystem::NetworkRequestManager;
using RequestsSystem::RequestFactory;

struct SenderState {
    Ref<NetworkRequestManager> requestManager;
    // Kept here because OnAuthCallbeck is a plain function that captures nothing. It is set just
    // before the sign-in is posted and emptied when the reply arrives.
    Callback<bool> authCompleteCallback;
    bool isInit = false;
    bool isAuth = false;
};

RunStatic<SenderState> state;

/// Initialised, and its transport still there.
bool IsReady() { return state->isInit && state->requestManager; }

bool IsReadyAndSignedIn() { return IsReady() && state->isAuth; }

// Uses the transport unchecked, so callers test IsReady or IsReadyAndSignedIn first.
void Post(std::shared_ptr<RequestsSystem::INetworkRequest> request) {
    state->requestManager->RunRequest(std::move(request));
}

void OnAuthCallbeck(std::string /*actionName*/, std::optional<AnalyticsAuthData> data) {
    // Taken out of the state before it is called, so a callback that starts another sign-in can
    // store its own without having it cleared afterwards.
    const Callback<bool> done = std::exchange(state->authCompleteCallback, {});
    if (!data) {
        // The reply is not quoted: it may hold a key.
        Log::Error("OnAuthCallbeck: the sign-in reply is empty or unreadable");
        return done(false);
    }
    // Catches both kinds of refusal: a bare "ERROR_..." reply, which Read puts into Status, and a
    // JSON reply whose own Status begins that way.
    if (data->Status && data->Status->starts_with("ERROR_")) {
        Log::Error(fmt::format("OnAuthCallbeck: {}", *data->Status));
        return done(false);
    }
    // The key is stored before the callback runs, since the callback may send reports at once and
    // a request is signed as soon as it is handed over.
    RequestFactory::SetAuthKey(data->Id, data->AuthKey.value_or(""));
    state->isAuth = true;
    done(true);
}

/// Posts an action that the server needs to accept only once per installation.
template <class Request, class... Fields>
void SendOnce(const char* actionName, ReplyCallback done, const Fields&... fields) {
    if (!IsReadyAndSignedIn()) return done(actionName, AnalyticsSenderManager::ERROR_NOT_INIT_OR_AUTH);
    // An action already accepted ends here without calling back, so a caller must not wait for an
    // answer.
    if (!AnalyticsSenderManager::IsNeedSend(actionName)) return;
    // The fields reach the request's constructor in the order given, with the callback last, so
    // each caller must list them as that constructor does.
    Post(std::make_shared<Request>(fields..., std::move(done)));
}

} // namespace

void AnalyticsSenderManager::Init() {
    const Ref<SceneObject> object = SceneObject::Create("NetworkRequestManager");
    state->requestManager = object->AddComponent<NetworkRequestManager>();
    state->requestManager->Init();
    state->isInit = true;
}

void AnalyticsSenderManager::Auth(Callback<bool> done) {
    if (!IsReady()) return done(false);
    if (RequestFactory::ApiPath().empty()) {
        // Out of the box no server is set, and the game sends nothing anywhere.
        Log::Info("No analytics server is set: the analytics reports are not sent");
        // No request is posted and isAuth stays false, so reports made afterwards get their error
        // answers.
        return Jobs::Later(Callback<>([done] { done(false); }));
    }
    state->authCompleteCallback = std::move(done);
    Post(std::make_shared<RequestAuth>(Device::Id(), RequestAuth::AuthCallback(&OnAuthCallbeck)));
}

void AnalyticsSenderManager::SetBase(const std::string& platform, const std::string& lang,
                                     const std::string& analitycId, ReplyCallback done) {
    SendOnce<RequestSetBase>("REQUEST_SET_BASE", std::move(done), platform, lang, analitycId);
}

void AnalyticsSenderManager::SetAdvId(const std::string& advId, ReplyCallback done) {
    SendOnce<RequestSetAdvId>("REQUEST_SET_ADVID", std::move(done), advId);
}

void AnalyticsSenderManager::SetPnToken(const std::string& token, ReplyCallback done) {
    if (!IsReadyAndSignedIn()) return done("REQUEST_SET_PNTOKEN", ERROR_NOT_INIT_OR_AUTH);
    Post(std::make_shared<RequestSetPnToken>(token, std::move(done)));
}

void AnalyticsSenderManager::OnPushCreate(const std::string& stateId, ReplyCallback done) {
    // The push reports answer with error texts of their own, not the general one, though the
    // condition is the same.
    if (!IsReadyAndSignedIn()) return done("SET_PN_CREATE", ERROR_SET_PN_CREATE);
    Post(std::make_shared<RequestPnCreate>(stateId, std::move(done)));
}

void AnalyticsSenderManager::OnPushClick(ReplyCallback done) {
    if (!IsReadyAndSignedIn()) return done("SET_PN_CLICK", ERROR_SET_PN_CLICK);
    Post(std::make_shared<RequestPnClick>(std::move(done)));
}

bool AnalyticsSenderManager::IsInit() { return state->isInit; }

bool AnalyticsSenderManager::IsAuth() { return state->isAuth; }

bool AnalyticsSenderManager::IsNeedSend(const std::string& actionName) {
    // A marker never written reads as 0, so a new installation sends. Only the value 1 holds a
    // report back.
    return Preferences::GetInt(MarkerOf(actionName), 0) != 1;
}

} // namespace AnalyticsSenderSystem
