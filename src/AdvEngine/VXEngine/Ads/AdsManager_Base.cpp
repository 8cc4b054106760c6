/*
 * Keeps the hint and skip allowances earned by adverts as profile counters, and times
 * interstitials between level moves. A lock's ObjectType selects the worker that knows its
 * counters, and a reward is granted only when the advert worker answers true. Init needs the
 * manager to be held by a shared_ptr already, because its subscription uses shared_from_this.
 */
#include "AdvEngine/VXEngine/Ads/AdsManager_Base.h"

#include "AdvEngine/VXEngine/Ads/AdsLockObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "Engine/Services/Platform/Reachability.h"

namespace PellixIntegration {

// The network shows nothing here: a rewarded advert is never watched, an interstitial never shown.
void AdsWorker_Pellix::ShowRewarded(Engine::Callback<bool> done) {
    if (done) done(false);
}

void AdsWorker_Pellix::PlayInterstitial(Engine::Callback<bool> done) {
    if (done) done(false);
}

} // namespace PellixIntegration

namespace VX {
namespace {

int32_t Count(const char* name, bool common) { return Profile::LoadGlobalVar<int32_t>(name, common); }

// A name must be read and written with the same flag. The allowances to spend use false; the
// running advert counters use true, the data that all profiles share.
void Add(const char* name, int32_t amount, bool common) {
    Profile::SaveGlobalVar(name, Count(name, common) + amount, common);
}

} // namespace

bool AdsObjectWorker_Hint::IsObjectReady() {
    // Any nonzero endless value makes hints ready, whatever the count is.
    return Count("profile_ads_endless_hints", false) != 0 || Count("profile_ads_hints_count", false) > 0;
}

void AdsObjectWorker_Hint::ShowObjectAds() {
    // Adds to what is left: with 2 hints in hand, one advert gives 2 + 5 = 7.
    Add("profile_ads_hints_count", HINT_ADS_COUNT, false);
    Add("profile_ads_hints_counter", 1, true);
}

void AdsObjectWorker_Hint::UseObjectAds() { Add("profile_ads_hints_count", -1, false); }

bool AdsObjectWorker_Skip::IsObjectReady() { return Count("profile_ads_skip_count", false) > 0; }

void AdsObjectWorker_Skip::ShowObjectAds() {
    Add("profile_ads_skip_count", SKIP_ADS_COUNT, false);
    Add("profile_ads_skip_counter", 1, true);
}

void AdsObjectWorker_Skip::UseObjectAds() { Add("profile_ads_skip_count", -1, false); }

AdsManager_Base::AdsManager_Base() : _adsWorker(std::make_unique<PellixIntegration::AdsWorker_Pellix>()) {
    // Transition gets no worker, so WorkerFor answers null for it and callers must test the
    // result.
    _adsObjectWorkers[static_cast<int32_t>(AdsObjectType::Hint)] = std::make_unique<AdsObjectWorker_Hint>();
    _adsObjectWorkers[static_cast<int32_t>(AdsObjectType::Skip)] = std::make_unique<AdsObjectWorker_Skip>();
}

void AdsManager_Base::Init() {
    // A second call must not subscribe again, or one level move would run the handler twice.
    if (std::exchange(_isInited, true)) return;
    // Starting the clock here keeps the first interstitial more than 180 seconds away from Init.
    _lastShowAdsTime = Time::RealNow();
    GameManager::OnMoveToLevel.Add(
        Callback<std::string, bool, bool, bool>(shared_from_this(), &AdsManager_Base::OnLevelMove));
}

void AdsManager_Base::OnLevelMove(std::string /*levelName*/, bool /*isFullscreenZoom*/, bool isWindowZoom,
                                  bool /*afterCutscene*/) {
    // With the last attempt at 100 s, a move at 280 s is still too early (180 <= 180), and one at
    // 281 s plays. A window zoom leaves the clock alone.
    if (isWindowZoom || Time::RealNow() - _lastShowAdsTime <= SHOW_ADS_DELAY_SECONDS) return;
    _lastShowAdsTime = Time::RealNow();
    PlayAds(Callback<bool>(shared_from_this(), &AdsManager_Base::OnInterstitial));
    Add("profile_ads_play_counter", 1, true);
}

AdsObjectWorker* AdsManager_Base::WorkerFor(Ref<AdsLockObject> object) {
    if (!object) return nullptr;
    const auto worker = _adsObjectWorkers.find(static_cast<int32_t>(object->ObjectType));
    return worker == _adsObjectWorkers.end() ? nullptr : worker->second.get();
}

bool AdsManager_Base::IsObjectReady(Ref<AdsLockObject> object) {
    if (object && object->ObjectType == AdsObjectType::Hint) {
        if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel("NetConnection");
    }
    return true;
}

void AdsManager_Base::ShowObjectAds(Ref<AdsLockObject> object, Engine::Callback<bool> done) {
    if (_adsWorker->IsShowing() || Network::CurrentReachability() == Reachability::None) return;
    AdsObjectWorker* worker = WorkerFor(object);
    // The raw worker pointer relies on the manager's map keeping its entries. The reward is stored
    // before done runs, so a caller that refreshes itself there reads the new count.
    _adsWorker->ShowRewarded(Callback<bool>([worker, done](bool shown) {
        if (shown && worker) worker->ShowObjectAds();
        if (done) done(shown);
    }));
}

void AdsManager_Base::UseObjectAds(Ref<AdsLockObject> object) {
    if (AdsObjectWorker* worker = WorkerFor(object)) worker->UseObjectAds();
}

void AdsManager_Base::PlayAds(Engine::Callback<bool> done) { _adsWorker->PlayInterstitial(std::move(done)); }

} // namespace VX
