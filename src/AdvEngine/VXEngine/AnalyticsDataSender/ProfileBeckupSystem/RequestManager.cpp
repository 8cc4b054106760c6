/*
 * Sends a request item as a form post in a routine of its own and hands the outcome to the item's
 * OnResponse. The routine holds a shared pointer to the item, so the item lives until it has
 * answered even if the caller lets go of it.
 */
#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/RequestManager.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/RequestItems.h"
#include "Engine/Services/Net/Http.h"
#include "Engine/Services/Platform/Reachability.h"

#include <algorithm>

ENGINE_TYPE(ProfileBeckupSystem::RequestManager, Engine::Component);

namespace ProfileBeckupSystem {

using namespace Engine;

void RequestManager::RunRequest(std::shared_ptr<RequestItemBase> item) {
    if (Network::CurrentReachability() == Reachability::None) return;
    StartRoutine(PostRequest(std::move(item)));
}

std::string RequestManager::RemoveNewlines(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

Routine RequestManager::PostRequest(std::shared_ptr<RequestItemBase> item) {
    if (item->Path().empty()) {
        // Out of the box no server is set: nothing is sent, and the answer is that of a failed post, a frame later.
        Log::Info("ProfileBeckupSystem: no profile backup server is set; " + item->ActionName() + " is not sent");
        co_await NextFrame();
        item->OnResponse(ResultCode::TransportFailure, REQUEST_ERROR);
        co_return;
    }
    const std::shared_ptr<HttpRequest> post = Http::PostForm(item->Path(), item->Form());
    co_await post;
    // A reply of exactly MostReplyBytes still passes; a longer one is answered like a failed post.
    if (!post->Succeeded() || post->Body().size() > MostReplyBytes) {
        item->OnResponse(ResultCode::TransportFailure, REQUEST_ERROR);
        co_return;
    }
    // Line breaks go before the prefix test, so "\r\nERROR_X" still counts as a server error.
    const std::string data = RemoveNewlines(post->Body());
    item->OnResponse(data.starts_with("ERROR_") ? ResultCode::ServerError : ResultCode::Success, data);
}

} // namespace ProfileBeckupSystem
