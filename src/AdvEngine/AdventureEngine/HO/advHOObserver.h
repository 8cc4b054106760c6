#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class vxEffect;
}
namespace Minigames {
class AchievementsBase;
}

namespace Adv {

class advAction;
class advActionMB;
class advHOCheatController;
class advHOControllerBase;

/// Stands for the hidden-object scene that holds it: which stage runs, its finish, and the news that one has
/// finished. The stage to play next is the profile's local integer "_HO_Stage_".
class advHOObserver : public Component {
public:
    /// One stage: its controller and the zone whose action marks it done.
    struct advHOStage {
        Ref<advHOControllerBase> controller;
        Ref<advActionMB> HOAction;
    };

    /// Raised at the end of every move-on.
    static inline StaticEvent<Ref<advHOObserver>> OnHOFinishActionHanler;
    /// The stage to play in a replay; set by the replay button.
    static inline RunStatic<int> StageInSingleMode{0};

    std::vector<advHOStage> stages;
    Ref<advHOControllerBase> game;
    Ref<advActionMB> HOAction;
    Ref<advActionMB> HOFinishAction;
    Ref<vxEffect> HOFinishEffect;
    std::string ProfileSceneName;
    Ref<Minigames::AchievementsBase> HOAchievs;
    bool UsedInReplay = false;
    bool bSkipped = false;
    bool bFinishCoroutine = false;
    bool bWinStarted = false;
    std::string CheatName;

    Ref<advHOControllerBase> CurrentGame() const { return game; }
    Ref<advActionMB> CurrentHOAction() const { return HOAction; }
    /// The name of the top object of the observer's scene, found once.
    const std::string& SceneName() const;
    int CurrentStage() const;
    void SetCurrentStage(int stage);

    bool IsSkipAvailable() const;
    void Skip();
    /// "AdventureMenu", or "AdventureMenu_Wide" on a wide screen when the game asks for wide menus.
    std::string GetMenuName() const;
    /// Starts the finish once per stage.
    void OnHOFinish();
    /// A frame after a stage starts: the HUD in hidden-object mode, without the inventory.
    Routine ShowHOMenu();
    /// When the stage is finished: the HUD back in adventure mode, with the inventory.
    void ShowAdventureMenu() { ShowMenu(/*adventure=*/true); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    void ShowMenu(bool adventure);
    Routine FinishRoutine();
    void MoveOnFinish();
    void HandleGameStateChanged(Ref<advHOControllerBase> controller);
    void HandleActionExecute(Ref<advAction> action);
    void HandleCheat(std::string name, bool bOn);
    void HandleCheatUse();
    Ref<advHOCheatController> CheatController() const;
    std::string ProfileLocation() const;

    mutable std::string _SceneName;
};

} // namespace Adv
