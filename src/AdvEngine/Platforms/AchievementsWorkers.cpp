#include "AdvEngine/Platforms/AchievementsWorkers.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include "Engine/Content/Resources.h"
#include "Engine/Core/Json.h"

namespace VX {
namespace {

std::optional<AchievementState> FindById(const std::vector<AchievementState>& list, const std::string& id) {
    const auto found = std::ranges::find(list, id, &AchievementState::id);
    if (found == list.end()) return std::nullopt;
    return *found;
}

/// The achievements collection the references name, without complaint when there is none.
Ref<Achievements> AchievementsCollection() {
    const Ref<Adv::References> references = Adv::AdvGame::GetReferences();
    return references ? references->achievements() : nullptr;
}

void Reported(bool /*success*/) {}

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
    if (!std::exchange(_subscribed, true)) {
        if (const Ref<Achievements> achievements = AchievementsCollection()) {
            achievements->OnItemCollected.Add(shared_from_this(), &AndroidAchievementsWorker::OnAchievementCollected);
        }
        Profile::OnProfileSelected.Add(shared_from_this(), &AndroidAchievementsWorker::OnProfileSelected);
    }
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

void AndroidAchievementsWorker::LoadDescriptions() {
    _platformIds.emplace();
    const std::optional<std::string> text = Resources::LoadText("PlatformAchievementsDescr");
    try {
        if (!text) throw JsonError("no resource");
        for (const Json& pair : Json::Parse(*text).AsArray()) {
            _platformIds->emplace_back(pair.Get("name", ""), pair.Get("value", ""));
        }
    } catch (const JsonError&) {
        Log::Error("!!!Error Load Platform Achievements Descr!!!");
    }
}

std::string AndroidAchievementsWorker::PlatformId(const std::string& achievementName) {
    if (!_platformIds) LoadDescriptions();
    const auto found = std::ranges::find(*_platformIds, achievementName, &std::pair<std::string, std::string>::first);
    return found == _platformIds->end() ? std::string() : found->second;
}

void AndroidAchievementsWorker::Report(const std::string& achievementName) {
    const std::string id = PlatformId(achievementName);
    if (id.empty() || !IsInit()) return;
    Services::Games().ReportAchievement(id, 100, Callback<bool>(shared_from_this(), &Reported));
}

void AndroidAchievementsWorker::OnAchievementCollected(Ref<CollectionItem> item) {
    if (item) Report(item->ItemName());
}

void AndroidAchievementsWorker::OnProfileSelected(std::string /*profileName*/) {
    const Ref<Achievements> achievements = AchievementsCollection();
    if (!achievements) return;
    for (const Ref<CollectionItem>& item : achievements->GetAllCollectedItems()) {
        const std::optional<AchievementState> shown = FindById(_achievements, PlatformId(item->ItemName()));
        if (!shown || !shown->completed) Report(item->ItemName());
    }
}

bool IosAchievementsWorker::IsInit() const { return Services::Games().IsSignedIn(); }

void XBoxCoreAchievementsWorker::EnableIt() { Log::Info(">>>>> [XBoxCoreAchievementsWorker.EnableIt()]. <<<<< "); }

void XBoxCoreAchievementsWorker::DisableIt() { Log::Info(">>>>> [XBoxCoreAchievementsWorker.DisableIt()]. <<<<< "); }

void XBoxCoreAchievementsWorker::OpenIt() { Log::Info(">>>>> [XBoxCoreAchievementsWorker.OpenIt()]. <<<<< "); }

} // namespace VX
