#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <map>
#include <string>
#include <vector>

namespace Adv {
class advAction;
class advActionMB;
class advRecordActionsVideo;
} // namespace Adv

namespace VX {

class RootObject;

/// The first form of the automatic play-through, played instead of the newer one while the older play-through cheat
/// is on. Driven by frames and the game's events: it performs the hint's answer over the game logic, waits for each
/// place's automatic actions, takes the side actions that collect collection items, skips cutscenes, minigames and
/// hidden-object stages, and can photograph each place and each action. It never ends by itself.
class advAutoPlayOld : public SingletonMB<advAutoPlayOld> {
public:
    bool bEnabled = false;
    bool bPause = false;
    Ref<Adv::advAction> ActionToExecute;
    Ref<Adv::advAction> ActionIsExecuting;
    std::vector<Ref<Adv::advActionMB>> AutoExecuteActions;
    bool bAutoActionsExecuted = true;
    /// Side zones that collect collection items.
    std::vector<Ref<Adv::advActionMB>> AddExecuteActions;
    bool bWaitForLevelStart = false;
    Ref<Adv::advRecordActionsVideo> video;
    /// The engine's time scale while running, and the factor of every delay.
    float mTimeScaleManual = 100;
    bool bTakeScreenshots = false;
    Ref<RootObject> CurrentLevel;
    Ref<RootObject> CurrentZoom;
    /// By the first two parts of a location's name.
    std::map<std::string, int> LocationsScreensotCounter;
    /// The places already photographed on arrival.
    std::map<std::string, bool> LocationsFirstScreenshot;
    int ScreenshotCounter = 0;
    /// The action of the last screenshot taken in a zoom.
    std::string ZoomAction;

    bool IsEnabled() const { return bEnabled; }
    void SetTimeScaleManual(float scale) { mTimeScaleManual = scale; }

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void InnerDestroy() override;

    void HandleCheat(std::string name, bool on);
    void HandleHint2(Ref<Adv::advActionMB> zone, Ref<Adv::advAction> action);
    void HandleLevelActivated(Ref<RootObject> root, bool zoom);
    void HandleLevelDeactivated(Ref<RootObject> root, bool zoom);
    void HandleActionExecuteFinish(Ref<Adv::advAction> action);

    bool IsWaiting() const;
    bool SkipCutscene() const;
    bool SkipMinigames();
    bool SkipHOStages();
    void Perform(Ref<Adv::advAction> action);
    void FillZoneLists();

    Routine LevelStart(float delay);
    Routine LevelClose(Ref<RootObject> level, bool zoom);
    Routine AutoExecuteActionsRoutine();
    Routine Pause(float seconds);
    Routine Screenshot(std::string actionName);
    /// The picture's name below "ScreenShots", with its folders.
    std::string ScreenshotName(const std::vector<std::string>& location, const std::string& actionName);
    void ArrivalScreenshot();

    /// The run set the engine's time scale.
    bool scaled_ = false;
};

} // namespace VX
