// The life of the game session: its set-up, its frame, the main-thread queue, deferred saving, the main menu's
// start, quit and focus loss.

#include "AdvEngine/VXEngine/Application/GameManager.h"

#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Platforms/GameUpdateChecker.h"
#include "AdvEngine/Platforms/IAchievementsWorker.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/Platforms/ShopRestriction.h"
#include "AdvEngine/Platforms/SteamManagerV2.h"
#include "AdvEngine/VXEngine/Ads/AdsManagerFactory.h"
#include "AdvEngine/VXEngine/Ads/IAdsManager.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"
#include "AdvEngine/VXEngine/Loger/DebugIt.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RefObjects.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Utils/GameInfoManager.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Core/Json.h"
#include "Engine/Services/Net/Http.h"
#include "Engine/Services/Platform/GamesService.h"
#include "Engine/Services/Platform/Reachability.h"
#include "Engine/UI/Localization.h"
#include "_AddressableAssets/Common/MainMenu.h"

ENGINE_TYPE(VX::GameManager, Engine::Component);
ENGINE_ENUM(VX::GameManager::GameDifficulty, Casual, Hard, Expert);

namespace VX {

namespace {

constexpr const char* kDisableSocialAutoConnect = "DisableSocialAutoConnect";
constexpr const char* kLastCheckVersionCode = "LastCheckVersionCode";

// The existence test comes first, so a flag that was never stored reads as false.
bool CommonFlag(const char* name) {
    return Profile::IsGlobalVarExist(name, true) && Profile::LoadGlobalVar<bool>(name, true);
}

// A missing field falls back to empty text or false, so an incomplete record is still kept. A
// JsonError is not caught here but in LoadRateAppSettings, which logs it and leaves the manager
// without settings.
std::vector<RatingRequestSetting> ReadRateAppSettings(const std::string& text) {
    std::vector<RatingRequestSetting> settings;
    const Json parsed = Json::Parse(text);
    for (const Json& record : parsed["PackArray"].AsArray()) {
        RatingRequestSetting setting;
        setting.SceneName = record.Get("SceneName", "");
        setting.WaitActionName = record.Get("WaitActionName", "");
        setting.ExecuteActionName = record.Get("ExecuteActionName", "");
        setting.IsShowed = record.Get("IsShowed", false);
        settings.push_back(std::move(setting));
    }
    return settings;
}

/// A package path without the folder prefix a caller may give it.
std::string PackagePath(std::string path) {
    // Each prefix is tried once, in this order: "package//a.txt" loses "package/", then "/", and
    // comes back as "package/a.txt", the same answer as for "/a.txt" and "a.txt".
    for (const std::string_view prefix : {"package/", "/"}) {
        if (path.starts_with(prefix)) path.erase(0, prefix.size());
    }
    return "package/" + path;
}

bool IsMobile() { return HasAny(PlatformsManager::PlatformSetting().CurrentPlatform, PlatformsEnum::Mobile); }

} // namespace

// The lock set exists from construction on, so SetGameplayLocked and OnFrame can use it without a
// null test.
GameManager::GameManager() : RefLockGameplay(std::make_unique<RefObjects>()) {}

// Defined here because the unique_ptr needs the complete RefObjects, which the header only
// declares.
GameManager::~GameManager() = default;

void GameManager::OnCreate() {
    ScenesLoader::OnGameLevelSceneLoad.Add(this, &GameManager::OnLevelLoad);
    ScenesLoader::OnSceneUnload.Add(this, &GameManager::OnLevelUnload);
    // Both events lead to the same handler. If both are raised for one unload, the second run
    // filters the level stack again and raises OnAllLevelsDeactivated once more.
    GameScenesManager::OnAllScenesUnload.Add(this, &GameManager::OnAllLevelsUnload);
    GameScenesManager::OnAllLevelsUnload.Add(this, &GameManager::OnAllLevelsUnload);
    Adv::advActionsManager::OnActionExecuteFinish.Add(this, &GameManager::OnActionExecute);
    CheatsManager::OnCheat.Add(this, &GameManager::VX_CheatsManager_OnCheat);
    // Must come before LoadRateAppSettings, which gives up when there is no manager.
    _ratingRequestManager = PlatformsManager::CreateRatingRequestManager();
    LoadRateAppSettings();
    RunOnMainThread.clear();
    InitProfile(Callback<>(this, &GameManager::OnProfileReady));
    QV1::MainMenu::OnMainMenuStart.Add(this, &GameManager::OnMainMenuStart);
    _gameInfoManager = GameInfoManager::Create();
}

void GameManager::LoadRateAppSettings() {
    const std::optional<std::string> text = Resources::LoadText("RateAppSettings");
    // A missing resource or a platform without a rating manager is no error: nothing is logged and
    // no settings are applied.
    if (!text || !_ratingRequestManager) return;
    try {
        _ratingRequestManager->Init(this, ReadRateAppSettings(*text));
    } catch (const JsonError& error) {
        Log::Error(std::string("RateAppSettings: ") + error.what());
    }
}

// The save routine starts once the profile reports ready and before the caller's callback runs, so
// a save requested in that callback already has a routine to serve it. Each completed call starts
// a further ProfileSaveRoutine, which does not end by itself.
void GameManager::InitProfile(Callback<> callbeck) {
    Profile::Init(Callback<>(this, [this, callbeck] {
        StartRoutine(ProfileSaveRoutine());
        callbeck();
    }));
}

void GameManager::OnProfileReady() {
    LocalizationsPlatform::GetCurrentLanguage(Callback<std::string>(this, &GameManager::SetCurrentLanguage));
    _achievementsWorker = PlatformsManager::CreateAchievementsWorker();
    // Init runs whenever the platform has a worker. The stored flag below holds back only
    // EnableIt, and a flag that was never stored counts as permission to connect.
    if (_achievementsWorker) _achievementsWorker->Init();
    _steamManager = std::make_shared<SteamManagerV2>();
    if (_achievementsWorker && !CommonFlag(kDisableSocialAutoConnect)) _achievementsWorker->EnableIt();
}

void GameManager::SetCurrentLanguage(std::string language) { UI::Localization::SetCurrentLanguage(language); }

void GameManager::OnMainMenuStart() {
    // The platform's primary input method is applied at the first menu start only, so later
    // returns to the menu keep the method in use by then. The flag is cleared whether or not an
    // input manager was found.
    if (isSingleSetInputMethod) {
        const auto primary = PlatformsManager::PlatformSetting().InputSetting().PrimaryInputMethod();
        if (const Ref<vxInputManager> input = vxInputManager::Instance()) {
            input->SetCurrentInputMethod(primary);
        }
        isSingleSetInputMethod = false;
    }
    *_IsMenuLoad = true;
    _adsManager = &AdsManagerFactory::Build();
    _adsManager->Init();

    const int32_t lastVersionCode = Profile::LoadGlobalVar<int32_t>(kLastCheckVersionCode, true);
    // One menu start asks for at most one of the two panels: the cloud save offer when no update
    // is to be shown and the shop is not UDP, otherwise the update popup, and that only if the
    // update has some importance.
    if (!GameUpdateChecker::IsNeedShow(lastVersionCode) && !ShopRestriction::IsShopUDP()) {
        CheckCloudSaveEnable();
        return;
    }
    if (GameUpdateChecker::IsNeedUpdate().ImportantType == EUpdateImportantType::None) return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel("UpdatePopUp", false);
}

void GameManager::CheckCloudSaveEnable() {
    // The stored flag makes this a one-time offer; platforms other than mobile never get it.
    if (CommonFlag(IS_CLOUD_SAVE_POPUP_SHOWED) || !IsMobile()) return;
    StartRoutine(IE_CheckCloudSaveEnable());
}

Routine GameManager::IE_CheckCloudSaveEnable() {
    co_await RealSeconds(2.5f);
    // Checked after the wait, so a sign-in that completes within those 2.5 seconds still prevents
    // the dialogue. Leaving here does not set the shown flag, so a later menu start checks again.
    if (Network::CurrentReachability() != Reachability::None && Services::Games().IsSignedIn()) co_return;
    DebugIt::Log(">>>>> IE_CheckCloudSaveEnable", "System", "System", EDebugImportance::All);
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel("CloudDialogue", false);
    Profile::SaveGlobalVar(IS_CLOUD_SAVE_POPUP_SHOWED, true, true);
}

// Lock changes are announced before the queued action runs. A lock that this action takes is
// therefore announced in the next frame, or earlier if someone calls IsGameplayLocked.
void GameManager::OnFrame() {
    UpdateLockGameplay();
    UpdateThread();
    Profile::Update(Time::Delta());
}

void GameManager::UpdateThread() {
    if (RunOnMainThread.empty()) return;
    // The action is moved out and removed before it runs, so it may itself add to the queue or
    // clear it. What it adds waits for a later frame: with three actions queued, the third runs
    // two frames after the first.
    const Callback<> action = std::move(RunOnMainThread.front());
    RunOnMainThread.pop_front();
    action();
}

Routine GameManager::ProfileSaveRoutine() {
    while (true) {
        while (!Profile::IsWaitingSave()) co_await NextFrame();
        // Waiting ReSaveTime, 5 seconds, after a save is first seen pending lets the requests made
        // meanwhile share one write.
        co_await _delayedSaveWait;
        // The wish is read and cleared before Save. Clearing it afterwards could wipe out a
        // request made during the save; this way such a request is left for the next round. If the
        // wish is gone after the wait, nothing is written.
        const bool wanted = Profile::IsWantToSave();
        Profile::SetWantToSave(false);
        if (wanted) Profile::Save(Callback<>());
    }
}

// The application object writes the profile at quit, before or after this closes it.
void GameManager::OnQuit() {
    Profile::Close();
    // The quit is reported under the minigame skip event type; the first parameter, "HoMi_Quit",
    // tells it apart, and the second is the root object's name.
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_MinigameSkip,
                                  {std::string("HoMi_Quit"), Owner().Root()->Name()});
}

void GameManager::OnDestroy() {
    SingletonMB::OnDestroy();
    // This also ends ProfileSaveRoutine, whose loop has no exit of its own. A save still in its
    // 5-second wait is not written by that routine any more.
    StopAllRoutines();
}

Routine GameManager::RunCoroutine(Routine routine) { return StartRoutine(std::move(routine)); }

void GameManager::GetFileFromAndroid(std::string path, Callback<std::string> callbeck) {
    StartRoutine(LinkStreamingFolder(std::move(path), std::move(callbeck)));
}

// A web address is fetched, anything else is looked up among the package's content files. Both
// ways end in exactly one call of the callback, unless the routine is stopped first.
Routine GameManager::LinkStreamingFolder(std::string path, Callback<std::string> callbeck) {
    std::optional<std::string> text;
    if (Http::IsWebUrl(path)) {
        const std::shared_ptr<HttpRequest> request = Http::Get(path);
        co_await request;
        if (request->Succeeded()) text = request->Body();
    } else {
        // Puts the answer off to a later frame, so that a local file answers asynchronously as a
        // fetched one does.
        co_await NextFrame();
        if (const std::optional<ContentFile> file = ContentFiles::Find(PackagePath(path))) text = file->Read();
    }
    if (!text) Log::Error("GameManager: cannot read the package file " + path);
    // An empty file and a failed read look the same to the callback; only the log tells them
    // apart.
    callbeck(text.value_or(std::string()));
}

void GameManager::SetObjActive(Ref<SceneObject> obj, bool bActive) {
    if (obj) obj->SetActive(bActive);
}

bool GameManager::IsObjctiveInHierarchy(Ref<SceneObject> obj) { return obj && obj->IsActiveInHierarchy(); }

// Packs and assets keep separate name and progress pairs, so that reports from one do not
// overwrite those of the other.
void GameManager::AdditionalContent_OnLoadProgressHandler(std::string pack, float progress) {
    _currentLoadAssetName2 = std::move(pack);
    _currentLoadAssetProgress2 = progress;
}

void GameManager::AddressablesManager_LoadAssetsProgressHandler(std::string assetName, float progress) {
    _currentLoadAssetName = std::move(assetName);
    _currentLoadAssetProgress = progress;
}

// Kept from an earlier loading screen; nothing starts these.
Routine GameManager::AssetsProgressHandlerUpdate() {
    for (int pass = 0; pass < 2; ++pass) {
        float counted = 0;
        while (counted < 1) {
            co_await NextFrame();
            counted += Time::Delta();
        }
    }
}

Routine GameManager::RealUpdate() {
    co_await Seconds(3);
    _realProgress = 0.5f;
    co_await Seconds(3);
    _realProgress = 0.9f;
    co_await Seconds(1);
    _realProgress = 1;
    _isEnd = true;
}

Routine GameManager::WaitLoad() {
    float estimate = 0;
    while (!_isEnd) {
        estimate = std::min(estimate + Time::Delta(), 8.0f);
        estimate = std::max(estimate, _realProgress * 10);
        co_await NextFrame();
    }
}

} // namespace VX
