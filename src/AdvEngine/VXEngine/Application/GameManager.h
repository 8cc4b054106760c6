#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <deque>
#include <memory>
#include <optional>

namespace Adv {
class advAction;
class advTutorialPanel;
} // namespace Adv

namespace VX {

class GameInfoManager;
class IAchievementsWorker;
class IAdsManager;
class ProfileData;
class RatingRequestManagerV2;
class RefObjects;
class RootObject;
class SceneOperationBase;
class SteamManagerV2;
class ZoomParentNew;

/// The game session: the stack of active levels, the gameplay, move and button locks, difficulty, replays of single
/// levels, the moves between scenes, and the queue through which work comes back to the main thread one per frame.
class GameManager : public SingletonMB<GameManager> {
public:
    enum class GameDifficulty : int32_t { Casual = 0, Hard = 1, Expert = 2 };
    static constexpr GameDifficulty DifficultyDefault = GameDifficulty::Hard;
    static constexpr int32_t NumDifficultyLevels = 3;
    static constexpr float ReSaveTime = 5;
    static constexpr const char* IS_CLOUD_SAVE_POPUP_SHOWED = "IsCloudSavePopupShowed";

    // Handler types of the session events.
    using DifficultyHandler = Callback<GameDifficulty /*newDifficulty*/, GameDifficulty /*oldDifficulty*/>;
    using LevelPausedHandler = Callback<Ref<RootObject> /*level*/, bool /*bPause*/>;
    using LevelHandler = Callback<Ref<RootObject> /*level*/, bool /*bZoom*/>;
    using CloseZoomHandler = Callback<Ref<RootObject> /*level*/, std::shared_ptr<SceneOperationBase> /*operation*/>;
    using LoadHandler = Callback<Ref<SceneObject> /*zoom*/>;
    using ReplayEndHandler = Callback<>;

    GameManager();
    ~GameManager() override;

    // Session events.
    static inline StaticEvent<GameDifficulty, GameDifficulty> OnDifficultyChanged;
    static inline StaticEvent<GameDifficulty, GameDifficulty> OnDifficultyMGChanged;
    static inline StaticEvent<Ref<RootObject>, bool> OnLevelPaused;
    static inline StaticEvent<Ref<RootObject>, bool> OnLevelActivated;
    static inline StaticEvent<Ref<RootObject>, bool> OnLevelDeactivated;
    static inline StaticEvent<> OnAllLevelsDeactivated;
    static inline StaticEvent<Ref<RootObject>, std::shared_ptr<SceneOperationBase>> OnZoomClose;
    /// levelName, isFullscreenZoom, isWindowZoom, bAfterCutscene.
    static inline StaticEvent<std::string, bool, bool, bool> OnMoveToLevel;
    static inline StaticEvent<bool> OnLockGameplay;
    static inline StaticEvent<bool> OnButtonsLocked;
    static inline StaticEvent<bool> OnSingleLevelModeChanged;
    static inline StaticEvent<> OnSingleLevelEnd;
    static inline StaticEvent<Ref<SceneObject>> OnZoomLoaded;
    static inline StaticEvent<Ref<SceneObject>> OnZoomFadeIn;
    static inline StaticEvent<Ref<SceneObject>> OnZoomFadeInEnded;
    static inline StaticEvent<Ref<SceneObject>> OnZoomFadeOut;

    // Levels.
    const std::vector<Ref<RootObject>>& GameLevels() const { return gameLevels; }
    void OnLevelLoad(Ref<RootObject> level);
    void OnLevelUnload(Ref<RootObject> level);
    void OnAllLevelsUnload();
    void LevelActivate(Ref<RootObject> level, bool bZoom);
    void LevelDeactivate(Ref<RootObject> level, bool bZoom);
    void AllLevelsDeactivated();
    /// None when the stack is empty; a destroyed top entry is logged and still answered.
    Ref<RootObject> GetCurrentLevel();
    std::string GetCurrentLevelName();
    std::string GetCurrentChapterName();
    /// The part of the name before the first "_".
    static std::string GetChapterName(const std::string& levelName);

    // Locks.
    RefObjects& LockGameplayReferences() { return *RefLockGameplay; }
    void SetGameplayLocked(bool bLock, Ref<SceneObject> go, bool bHideCursor = false);
    bool IsGameplayLocked();
    void UpdateLockGameplay();
    void LockGameplayForAWhile(float lockTimeInSec, bool HideCursor = false);
    Routine LockGameplayForSecondsRoutine(float secs, Ref<SceneObject> obj, bool hideCursor);
    void LockGameAll(bool bLock, Ref<SceneObject> go);
    bool LockMove() const { return _refLockMove > 0; }
    void SetLockMove(bool lock);
    bool IsButtonsLocked() const { return ButtonsLocked; }
    void LockButtonsForAWhile(float lockTimeInSec);

    // Difficulty of the current profile, or of a profile's data for the profile screens.
    GameDifficulty GetDifficulty();
    GameDifficulty GetDifficultyMG();
    void SetDifficulty(GameDifficulty difficulty);
    void SetDifficultyMG(GameDifficulty difficulty);
    GameDifficulty GetDifficulty(ProfileData& data);
    GameDifficulty GetDifficultyMG(ProfileData& data);
    void SetDifficulty(GameDifficulty difficulty, ProfileData& data);
    void SetDifficultyMG(GameDifficulty difficulty, ProfileData& data);

    // Single-level (replay) mode.
    bool IsSingleLevelMode() const { return SingleLevelMode; }
    void SetIsSingleLevelMode(bool singleLevel);
    bool IsMoveFromSingleLevel(const std::string& moveToName) const;
    bool IsTestMode() const { return _TestMode; }
    void SetIsTestMode(bool testMode) { _TestMode = testMode; }

    // Session flow.
    void InitProfile(Callback<> callbeck);
    /// Runs the oldest queued action, if there is one.
    void UpdateThread();
    void CheckCloudSaveEnable();
    Routine RunCoroutine(Routine routine);
    /// Reads a file of the application's package; a failed read is logged and answered with the empty text.
    void GetFileFromAndroid(std::string path, Callback<std::string> callbeck);
    static void SetObjActive(Ref<SceneObject> obj, bool bActive);
    static bool IsObjctiveInHierarchy(Ref<SceneObject> obj);
    static bool IsMenuLoad() { return *_IsMenuLoad; }
    const std::shared_ptr<RatingRequestManagerV2>& RatingRequest() const { return _ratingRequestManager; }
    const std::shared_ptr<IAchievementsWorker>& AchievementsWorker() const { return _achievementsWorker; }
    const std::shared_ptr<GameInfoManager>& gameInfoManager() const { return _gameInfoManager; }
    void AdditionalContent_OnLoadProgressHandler(std::string pack, float progress);
    void AddressablesManager_LoadAssetsProgressHandler(std::string assetName, float progress);

    // Moves between scenes.
    void StartLevel(std::string sceneName, bool bFader, bool bWindowZoom, bool bZoom, bool bUnloadAllPanels,
                    bool bStartSingleLevel, bool bAfterCutscene);
    void CloseZoom(const std::string& sceneName, bool instant);
    bool SetZoomVisible(const std::string& sceneName, bool IsVisible);
    void StartCutscene(std::string sceneName, bool bFader);
    void StartGame();
    /// The profile's "_CurrentLevelName_Saved"; none when it was never stored.
    std::optional<std::string> LastLevelName();
    void SetLastLevelName(const std::string& levelName);
    void ZoomLoaded(Ref<SceneObject> zoom);
    void ZoomFadeIn(Ref<SceneObject> zoom);
    void ZoomFadeInEnded(Ref<SceneObject> zoom);
    void ZoomFadeOut(Ref<SceneObject> zoom);

    // The tutorial's hint panel.
    float ShowTutorialPanel(const std::string& textID, bool pendingHint);
    float ShowTutorialPanel(const std::string& textID, int count, bool loop, bool pendingHint);
    void CloseTutorialPanel();
    Ref<Adv::advTutorialPanel> GetTutorialPanel();

    Ref<ZoomParentNew> CreatePinchZoom();
    Ref<ZoomParentNew> GetPinchZoom() const { return PinchZoom; }

    // The developer cheat that hands out the items that pending actions need.
    void OnActionExecute(Ref<Adv::advAction> action);
    void VX_CheatsManager_OnCheat(std::string name, bool bOn);
    void AddImportantItems(Ref<RootObject> level);

    /// Actions for the main thread, run one per frame in the order they came.
    std::deque<Callback<>> RunOnMainThread;
    /// Scenes that belong to the replay under way.
    std::vector<std::string> ScenesInSingleLevelMode;
    /// The stack of active levels, oldest first.
    std::vector<Ref<RootObject>> gameLevels;
    bool SingleLevelMode = false;
    bool ButtonsLocked = false;
    float ButtonsLockCounter = 0;
    Ref<Adv::advTutorialPanel> TutorialPanel;
    Ref<ZoomParentNew> PinchZoom;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnQuit() override;
    void OnDestroy() override;

    void OnProfileReady();
    void OnMainMenuStart();
    void SetCurrentLanguage(std::string language);
    Routine ProfileSaveRoutine();
    Routine IE_CheckCloudSaveEnable();
    Routine ButtonsLockRoutine();
    Routine LinkStreamingFolder(std::string path, Callback<std::string> callbeck);
    Routine AssetsProgressHandlerUpdate();
    Routine RealUpdate();
    Routine WaitLoad();
    void LoadRateAppSettings();
    void AddImportantItemsToAllLevels();
    /// The profile's difficulty under `key`, replaced by Hard when missing or out of range.
    GameDifficulty ReadDifficulty(const char* key, bool minigame);
    void StoreDifficulty(const char* key, bool minigame, GameDifficulty difficulty);

    std::unique_ptr<RefObjects> RefLockGameplay;
    bool _isGameplayLocked = false;
    std::shared_ptr<RatingRequestManagerV2> _ratingRequestManager;
    std::shared_ptr<SteamManagerV2> _steamManager;
    std::shared_ptr<IAchievementsWorker> _achievementsWorker;
    std::shared_ptr<GameInfoManager> _gameInfoManager;
    /// Owned by its factory.
    IAdsManager* _adsManager = nullptr;
    int32_t _refLockMove = 0;
    bool _TestMode = false;
    bool isSingleSetInputMethod = true;
    std::string _currentLoadAssetName;
    float _currentLoadAssetProgress = 0;
    std::string _currentLoadAssetName2;
    float _currentLoadAssetProgress2 = 0;
    bool _isEnd = false;
    float _realProgress = 0;
    Wait _delayedSaveWait = Seconds(ReSaveTime);

    static inline RunStatic<bool> _IsMenuLoad{false};
};

} // namespace VX
