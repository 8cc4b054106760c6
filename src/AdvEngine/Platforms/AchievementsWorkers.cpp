#include "AdvEngine/Platforms/AchievementsWorkers.h"

#include "AdvEngine/VXEngine/Profile/Profile.h"

namespace VX {
namespace {

std::optional<AchievementState> FindById(const std::vector<AchievementState>& list, const std::string& id) {
    const auto found = std::ranges::find(list, id, &AchievementState::id);
    if (found == list.end()) return std::nullopt;
    return *found;
}

} // namespace

bool AndroidAchievementsWorker::IsInit() const { return Services::Games().IsSignedIn(); }

void AndroidAchievementsWorker::EnableIt() {
    if (IsInit()) return;
    Services::Games().SignIn(Callback<bool>(shared_from_this(), &AndroidAchievementsWorker::OnSignedIn));
}

void AndroidAchievementsWorker::OnSignedIn(bool success) {
    // A refused sign-in is not tried again by itself at the next start.
    Profile::SaveGlobalVar("DisableSocialAutoConnect", !success, /*bCommon=*/true);
    if (!success) return;
    Profile::SetSocialReady();
    Services::Games().LoadAchievements(
        Callback<bool, std::vector<AchievementState>>(shared_from_this(), [this](bool loaded, auto achievements) {
            if (!loaded) return;
            // The engine's service describes an achievement by the same record as its state.
            _achievements = achievements;
            _descriptions = std::move(achievements);
        }));
}

void AndroidAchievementsWorker::DisableIt() {
    if (IsInit()) Services::Games().SignOut();
}

std::optional<AchievementState> AndroidAchievementsWorker::GetAchievement(const std::string& id) const {
    if (_descriptions.empty()) return std::nullopt;
    return FindById(_achievements, id);
}

std::optional<AchievementState> AndroidAchievementsWorker::GetAchievementDescr(const std::string& id) const {
    if (_descriptions.empty()) return std::nullopt;
    return FindById(_descriptions, id);
}

bool IosAchievementsWorker::IsInit() const { return Services::Games().IsSignedIn(); }

void XBoxCoreAchievementsWorker::EnableIt() { Log::Info(">>>>> [XBoxCoreAchievementsWorker.EnableIt()]. <<<<< "); }

void XBoxCoreAchievementsWorker::DisableIt() { Log::Info(">>>>> [XBoxCoreAchievementsWorker.DisableIt()]. <<<<< "); }

void XBoxCoreAchievementsWorker::OpenIt() { Log::Info(">>>>> [XBoxCoreAchievementsWorker.OpenIt()]. <<<<< "); }

} // namespace VX
