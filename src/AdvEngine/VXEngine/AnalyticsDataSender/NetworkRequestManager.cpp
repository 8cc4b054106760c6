/*
 * Signs each request, posts it in a routine of its own and hands its callback one text: the
 * cleaned reply or the failure code. Signing happens before the routine starts, so a request
 * carries the id and key in force when it was handed over. Requests do not wait for one another,
 * so replies may come in a different order.
 */
#include "AdvEngine/VXEngine/AnalyticsDataSender/NetworkRequestManager.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/NetworkRequestBase.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/RequestFactory.h"
#include "Engine/Services/Net/Http.h"

#include <algorithm>

ENGINE_TYPE(RequestsSystem::NetworkRequestManager, Engine::Component);

namespace RequestsSystem {

using namespace Engine;

void NetworkRequestManager::Init() { Scenes::KeepAcrossLoads(Owner()); }

void NetworkRequestManager::RunRequest(std::shared_ptr<INetworkRequest> request) {
    StartRoutine(RunRequestIe(RequestFactory::SignRequest(std::move(request))));
}

std::string NetworkRequestManager::RemoveNewlines(std::string text) {
    // Line breaks go wherever they stand, not just at the end. One in front of "ERROR_..." would
    // otherwise hide the prefix that reply handlers test for.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

Routine NetworkRequestManager::RunRequestIe(std::shared_ptr<INetworkRequest> request) {
    const std::string actionName = request->ActionName();
    // Starts as the failure answer and is replaced only by a good reply. A body of exactly 65536
    // bytes still counts; one of 65537 leaves "ERROR_999".
    std::string data = ERROR_999;
    if (request->Path().empty()) {
        // Out of the box no server is set: nothing is sent, and the answer is that of a failed post, a frame later.
        Log::Info("RequestManager: no analytics server is set; " + actionName + " is not sent");
        co_await NextFrame();
    } else {
        const std::shared_ptr<HttpRequest> post = Http::PostForm(request->Path(), request->Form());
        co_await post;
        if (post->Succeeded() && post->Body().size() <= MostReplyBytes) {
            data = RemoveNewlines(post->Body());
        } else {
            Log::Error("RequestManager: Request Error " + actionName, this);
        }
    }
    request->RunCallbeck(actionName, data);
}

} // namespace RequestsSystem
