/*
 * Connects the game's achievements to the platform's games service. On Android a successful
 * sign-in runs a chain of callbacks: the outcome is stored, the achievements and then the
 * descriptions are loaded, ids the service left out are added, and only then does the worker
 * subscribe to collected items and profile selection. Those events look up the item's platform id
 * in the loaded lists, so nothing is reported while the descriptions are empty. The iOS report and
 * the Xbox requests only write to the log.
 */
#include "AdvEngine/Platforms/AchievementsWorkers.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/Platforms/PlatformAchievementInfo.h"
#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

namespace VX {
namespace {

// Returns a copy, so the result stays valid when the list is replaced or grows.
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

void Ignored(bool /*success*/) {}

} // namespace

bool AndroidAchievementsWorker::IsInit() const { return Services::Games().IsSignedIn(); }

void AndroidAchievementsWorker::EnableIt() {
    if (IsInit()) return;
    // shared_from_this needs the worker to be owned by a std::shared_ptr; otherwise it throws
    // std::bad_weak_ptr.
    Services::Games().SignIn(Callback<bool>(shared_from_this(), &AndroidAchievementsWorker::OnSignedIn));
}

void AndroidAchievementsWorker::OnSignedIn(bool success) {
    // A refused sign-in is not tried again by itself at the next start.
    Profile::SaveGlobalVar("DisableSocialAutoConnect", !success, /*bCommon=*/true);
    if (!success) return;
    Profile::SetSocialReady();
    Services::Games().LoadAchievements(Callback<bool, std::vector<AchievementState>>(
        shared_from_this(), &AndroidAchievementsWorker::OnAchievementsLoaded));
}

void AndroidAchievementsWorker::OnAchievementsLoaded(bool loaded, std::vector<AchievementState> achievements) {
    // A failed load keeps the earlier list and the chain goes on, so the descriptions are
    // requested either way.
    if (loaded) _achievements = std::move(achievements);
    // The engine's service describes an achievement by the same record as its state.
    Services::Games().LoadAchievements(Callback<bool, std::vector<AchievementState>>(
        shared_from_this(), &AndroidAchievementsWorker::OnDescriptionsLoaded));
}

void AndroidAchievementsWorker::OnDescriptionsLoaded(bool loaded, std::vector<AchievementState> descriptions) {
    if (loaded) {
        _descriptions = std::move(descriptions);
        AddNotStarted();
    }
    // Runs after a failed load too; the lookups then answer from an earlier sign-in's lists, or
    // with nothing if there are none.
    Subscribe();
}

void AndroidAchievementsWorker::AddNotStarted() {
    // The device's service lists only achievements with progress; the others of the game's table are not started.
    for (const std::string& id : PlatformAchievementInfo::AllIds()) {
        if (id.empty()) continue;
        // With 5 ids in the table and 2 returned by the service, 3 are added with progress 0 and
        // not completed. Without them GetAchievement would find nothing, and earning one for the
        // first time would go unreported.
        if (!FindById(_achievements, id)) _achievements.push_back({id, 0, false});
        if (!FindById(_descriptions, id)) _descriptions.push_back({id, 0, false});
    }
}

void AndroidAchievementsWorker::Subscribe() {
    // Every sign-in comes here; a second subscription would report each achievement twice.
    if (_subscribed) return;
    const Ref<Achievements> achievements = AchievementsCollection();
    if (!achievements) return;
    // Set only once the collection is found, so a later sign-in can still subscribe if it was
    // missing.
    _subscribed = true;
    achievements->OnItemCollected.Add(shared_from_this(), &AndroidAchievementsWorker::OnItemCollected);
    Profile::OnProfileSelected.Add(shared_from_this(), &AndroidAchievementsWorker::OnProfileSelected);
}

void AndroidAchievementsWorker::DisableIt() {
    // The subscription and the loaded lists stay, so `_subscribed` is still true at the next
    // sign-in.
    if (IsInit()) Services::Games().SignOut();
}

std::optional<AchievementState> AndroidAchievementsWorker::GetAchievement(const std::string& id) const {
    // Empty descriptions count as not loaded, even when `_achievements` already has entries.
    if (_descriptions.empty()) return std::nullopt;
    return FindById(_achievements, id);
}

std::optional<AchievementState> AndroidAchievementsWorker::GetAchievementDescr(const std::string& id) const {
    if (_descriptions.empty()) return std::nullopt;
    return FindById(_descriptions, id);
}

void AndroidAchievementsWorker::OnItemCollected(Ref<CollectionItem> item) {
    if (!item) return;
    const std::optional<AchievementState> achievement =
        GetAchievement(PlatformAchievementInfo::GetAndroidAchievementIdByName(item->ItemName()));
    if (!achievement) return;
    const std::string id = achievement->id;
    Services::Games().ReportAchievement(
        id, 100.0, Callback<bool>(shared_from_this(), [this, id](bool success) { OnCollectedReported(id, success); }));
}

void AndroidAchievementsWorker::OnCollectedReported(std::string id, bool success) {
    if (success) {
        Log::Info("OnItemCollected success: " + id);
    } else {
        Log::Error("OnItemCollected failed: " + id);
    }
}

void AndroidAchievementsWorker::OnProfileSelected(std::string /*profileName*/) { CheckAchievements(); }

void AndroidAchievementsWorker::CheckAchievements() {
    const Ref<Achievements> achievements = AchievementsCollection();
    if (!achievements) return;
    for (const Ref<CollectionItem>& item : achievements->GetAllItems()) {
        const Ref<Achievement> earned = item.As<Achievement>();
        if (!earned || !earned->Collected()) continue;
        const std::optional<AchievementState> shown =
            GetAchievement(PlatformAchievementInfo::GetAndroidAchievementIdByName(earned->ItemName()));
        // Skips what was completed at the last load; OnItemCollected, in contrast, reports without
        // looking at this flag.
        if (!shown || shown->completed) continue;
        Services::Games().ReportAchievement(shown->id, 100.0, Callback<bool>(&Ignored));
    }
}

bool IosAchievementsWorker::IsInit() const { return Services::Games().IsSignedIn(); }

// Not virtual: it hides the empty version in NoAchievementsReports only for calls made on this
// type. An item named "Star" is logged as "grp.Star".
void IosAchievementsWorker::OnItemCollected(Ref<CollectionItem> item) {
    if (item) Log::Info("OnItemCollected: " + _achievementPrefix + item->ItemName());
}

// `_isInit` stays false, so UI_AchievementsButton calls this rather than OpenIt.
void XBoxCoreAchievementsWorker::EnableIt() { Log::Info(">>>>> [XBoxCoreAchievementsWorker.EnableIt()]. <<<<< "); }

void XBoxCoreAchievementsWorker::DisableIt() { Log::Info(">>>>> [XBoxCoreAchievementsWorker.DisableIt()]. <<<<< "); }

void XBoxCoreAchievementsWorker::OpenIt() { Log::Info(">>>>> [XBoxCoreAchievementsWorker.OpenIt()]. <<<<< "); }

} // namespace VX
