#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace Adv {
class advAction;
class advActionMB;
class advRecordActionsVideo;
} // namespace Adv
namespace Minigames {
class MinigameObserver;
}

namespace VX {

class RootObject;
class SceneOperationBase;

/// Plays the game by itself while the automatic play-through cheat is on: performs side actions and the hint's
/// answer over the game logic, skips cutscenes, hidden-object stages and minigames, closes the diary, notifications
/// and tutorials, and tells of every way it ends. Scenes skip the block on their first frames while it runs.
class advAutoPlay : public SingletonMB<advAutoPlay> {
public:
    /// The level name, "_" and the minigame's object name.
    Event<std::string> OnMinigameInputPlayFailed;
    /// Level name, action name.
    Event<std::string, std::string> OnActionInputPlayFailed;
    /// Scene name, action name of the last action done.
    Event<std::string, std::string> OnAutoPlayDeadEnd;
    /// Level name, the last action's name or the reason.
    Event<std::string, std::string> OnAutoPlayTimeOut;
    /// Level name, action name.
    Event<std::string, std::string> OnAutoPlayRepeatAction;
    /// The minigame that will be skipped in 20 s, and the level-and-minigame text.
    Event<Ref<Minigames::MinigameObserver>, std::string> OnMinigameSkipAvailable;
    /// The run ended, by any way; may be raised more than once for one run.
    Event<> OnAutoPlayCompleted;

    /// True while the play-through runs.
    bool IsEnabled = false;
    Ref<Adv::advAction> ActionToExecute;
    /// The last hint answer: the zone to tap, and the item to pick first (or none).
    Ref<SceneObject> HintTarget;
    Ref<SceneObject> HintItem;
    Ref<Adv::advRecordActionsVideo> video;
    /// The engine's time scale while running.
    float mTimeScaleManual = 1;
    bool bTakeScreenshots = false;
    bool bTakeOneScreenshotForLocation = true;
    bool bSortScreenshotsByZones = false;
    /// Also skip the minigames that are hidden-object stages played by actions.
    bool bSkipAHO = false;
    /// The last action performed since the last level change.
    Ref<Adv::advAction> executedAction;
    Ref<RootObject> currentLevel;
    Ref<RootObject> currentZoom;
    /// Important actions are tapped and minigames replayed from recordings instead of being run directly.
    bool SimulateInput = false;
    /// The inventory strip's last announced wait before it shows an item, in real seconds.
    float inventoryWaitTime = 0;
    /// Set by the game statistics: cutscenes play through.
    bool bCollectGameInfo = false;

    struct ActionState {
        Ref<Adv::advAction> action;
        bool isExecuted = false;
    };
    struct ListOfActions {
        std::vector<ActionState> actions;
    };
    std::map<std::string, ListOfActions> LevelDependExternalActions;
    std::map<std::string, std::vector<std::string>> LocationsByZone;
    Routine AutoPlayCoroutine;
    /// The next action is executed directly.
    bool IgnoreInputForActionOnce = false;
    /// How many times in a row the same action was chosen again.
    int SimulateInputTryCount = 0;
    std::map<std::string, bool> FirstScreenShotTaken;
    bool bReplayFinished = false;
    /// The last minigame handled; meeting it again means its replay did not win.
    Ref<Minigames::MinigameObserver> OldCurrentMinigame;
    std::map<std::string, int> LocationsScreensotCounter;
    int ScreenshotCounter = 0;
    std::vector<std::string> locationsForScreenshots;
    std::vector<std::string> mainLocationsForScreenshots;
    std::vector<std::vector<std::string>> zoomsForScreenshots;
    static constexpr std::array<const char*, 8> letters{"A", "B", "C", "D", "E", "F", "G", "H"};
    bool bTakeScreenshotNow = false;
    int fatcsScreenshotCounter = 0;

    /// Real seconds without an important action after which the run ends.
    static constexpr float TimeOutSeconds = 180;

    bool GetIsEnabled() const { return IsEnabled; }
    void SetTimeScaleManual(float scale) { mTimeScaleManual = scale; }
    /// Appends a line to "Builds/<fileName>.txt" beside the data folder.
    static void Log(const std::string& text, const std::string& fileName);
    /// One picture of the current scene with every zone that would collect a diary fact outlined, in
    /// "ScreenShotsFacts" of the developer folder. Each zone is pictured once.
    Routine CreateFactsScreenshots();
    /// The zone list of sorted screenshots: "ScreenShots/LocationsByZone.txt" in the working folder.
    void LoadLocationsByZone();
    /// The first zone whose list holds the location, else "unknown".
    std::string ZoneOfLocation(const std::string& location) const;
    /// The picture's path below "ScreenShots", without ".png", for the current location and zoom; notes both.
    std::string ScreenshotFileName(const std::string& location, const std::string& zoom);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void InnerDestroy() override;

    void HandleCheat(std::string name, bool on);
    void Start();
    void Stop();
    void HandleHint(Ref<SceneObject> target, Ref<SceneObject> item, bool found);
    void HandleHint2(Ref<Adv::advActionMB> zone, Ref<Adv::advAction> action);
    void HandleShowItemDelay(float seconds);
    void HandleLevelActivated(Ref<RootObject> level, bool zoom);
    void HandleLevelDeactivated(Ref<RootObject> level, bool zoom);
    std::string LevelName() const;

    Routine AutoPlay();
    /// Skips a cutscene unless game information is being collected; true when one was skipped.
    bool SkipCutscene() const;
    void CloseFiguresNotification() const;
    /// Skips the first hidden-object stage that can be; true when one was.
    bool SkipHOStage() const;
    /// Handles one minigame; `found` tells whether there was one. May give a routine to wait for.
    Routine MinigameStep(bool& found);
    Routine SkipAfterNotice(Ref<Minigames::MinigameObserver> observer, std::string text);
    void HandleReplayFinished();
    Routine WaitForReplay();
    Ref<Adv::advAction> FindSideAction() const;
    Routine PerformAction(Ref<Adv::advAction> action);
    Routine TapAction();
    Routine ExitDiary(Ref<RootObject> diary);
    /// Whether the current scene should be photographed now, by the screenshot mode.
    bool IsScreenshotDue() const;
    Routine TakeLocationScreenshot();
    /// Notes, per level, the executed state of the actions that change what the level shows.
    void NoteLevelActions(const std::string& levelName);
    /// What an activation does while the play-through runs, and its undoing.
    void BeginRun();
    void EndRun();
    void SetAutoExecuteWait(bool on);
    void HandleLoadStart(std::shared_ptr<SceneOperationBase> operation);
    void HandleLoadEnd(std::shared_ptr<SceneOperationBase> operation);

    /// Once chosen this often in a row, choosing it again ends the run.
    Ref<Adv::advAction> repeatingAction_;
    /// Scene loads begun and not yet ended while the play-through was on.
    int pendingLoads_ = 0;
    /// Set between the activation and the deactivation of a run.
    bool running_ = false;
    bool autoExecuteWait_ = false;
};

} // namespace VX
