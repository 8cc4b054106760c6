/*
 * Sends four requests to the profile backup system on the first frame and logs the answers. The
 * requests use fixed ids and take nothing from one another's answers. The callbacks are free
 * functions, so an answer that comes late does not need the component to be alive.
 */
#include "AdvEngine/VXEngine/Test/PBS_Tests.h"

#include "AdvEngine/VXEngine/AnalyticsDataSender/ProfileBeckupSystem/ProfileBeckupSystemManager.h"

ENGINE_TYPE(VX::PBS_Tests, Engine::Component, _projectId, _userId);

namespace VX {
namespace {

using ProfileBeckupSystem::ProfileBeckupSystemManager;

constexpr const char* kProfileId = "d0774427-6d22-4117-95d5-5a72af4ce37f";
constexpr const char* kRestoredProfileId = "c0774427-6d22-4117-95d5-5a72af4ce37f.pfl";

void LogCheck(const std::string& code, const std::optional<std::vector<std::string>>& ids) {
    // Without a list the code is logged alone; a list of a and b adds "a;b".
    Log::Info("CheckFixedProfile: " + code + (ids ? " " + fmt::format("{}", fmt::join(*ids, ";")) : ""));
}

void LogFixedProfile(const std::string& code, const std::optional<std::string>& profile) {
    // A missing profile leaves the second line empty.
    Log::Info(code + "\n" + profile.value_or(""));
}

void LogCode(const std::string& code) { Log::Info(code); }

void LogRestored(const std::string& code) { Log::Info("SendProfileRestored: " + code); }

} // namespace

void PBS_Tests::OnFirstFrame() {
    ProfileBeckupSystemManager::CheckFixedProfile(_projectId, _userId, &LogCheck);
    ProfileBeckupSystemManager::GetFixedProfile(_projectId, _userId, kProfileId, &LogFixedProfile);
    ProfileBeckupSystemManager::SendBrokenProfile(_projectId, _userId, kProfileId, "fsdfsdfghety664543", &LogCode);
    ProfileBeckupSystemManager::SendProfileRestored(_projectId, _userId, kRestoredProfileId, 1, &LogRestored);
}

} // namespace VX
