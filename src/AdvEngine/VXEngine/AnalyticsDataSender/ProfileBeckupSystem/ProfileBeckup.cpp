/*
 * Narrows the four backup exchanges to their successes. Each call goes on to
 * ProfileBeckupSystemManager with a callback that compares the result code with DONE and drops any
 * other outcome. The caller therefore hears nothing after a failure, an empty list or an empty
 * text, and must not hold up other work until an answer comes.
 */
#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/ProfileBeckup.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/ProfileBeckupSystemManager.h"

#include <algorithm>

namespace ProfileBeckupSystem {

using Engine::Callback;

namespace {

// Serves the two sending calls, whose answer is a code alone. The callback is captured by value,
// because the reply comes after the sending call has returned.
Callback<std::string> WhenDone(Callback<> sent) {
    return [sent](std::string code) {
        if (code == DONE) sent();
    };
}

} // namespace

// Sets up the shared transport early. Init returns at once when it exists, so further objects of
// this class use the same one.
ProfileBeckup::ProfileBeckup() { ProfileBeckupSystemManager::Init(); }

void ProfileBeckup::SendBrokenProfile(const std::string& projectId, const std::string& userId,
                                      const std::string& profileId, const std::string& brokenJson, Callback<> sent) {
    ProfileBeckupSystemManager::SendBrokenProfile(projectId, userId, profileId, brokenJson, WhenDone(std::move(sent)));
}

void ProfileBeckup::SendProfileRestored(const std::string& projectId, const std::string& userId,
                                        const std::string& profileId, int32_t isSuccessfully, Callback<> sent) {
    ProfileBeckupSystemManager::SendProfileRestored(projectId, userId, profileId, isSuccessfully,
                                                    WhenDone(std::move(sent)));
}

void ProfileBeckup::CheckFixedProfile(const std::string& projectId, const std::string& userId,
                                      Callback<std::vector<std::string>> found) {
    ProfileBeckupSystemManager::CheckFixedProfile(
        projectId, userId, [found](std::string code, std::optional<std::vector<std::string>> list) {
            if (code != DONE || !list) return;
            // Empty ids are removed before the emptiness test: a list of "" and "7" is reported as
            // "7" alone, and a list holding only "" is not reported.
            std::erase_if(*list, [](const std::string& id) { return id.empty(); });
            if (!list->empty()) found(*list);
        });
}

void ProfileBeckup::GetFixedProfile(const std::string& projectId, const std::string& userId,
                                    const std::string& profileId, Callback<std::string> fetched) {
    ProfileBeckupSystemManager::GetFixedProfile(projectId, userId, profileId,
                                                [fetched](std::string code, std::optional<std::string> text) {
                                                    // The text is optional, so its presence is tested
                                                    // before it is read.
                                                    if (code == DONE && text && !text->empty()) fetched(*text);
                                                });
}

} // namespace ProfileBeckupSystem
