#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {

class advActionMB;
class advHOControllerBase;

/// Stands for the hidden-object scene that holds it: which stage runs, and the news that one has finished.
class advHOObserver : public Component {
public:
    static inline StaticEvent<Ref<advHOObserver>> OnHOFinishActionHanler;

    Ref<advHOControllerBase> game;
    Ref<advActionMB> HOAction;
    bool UsedInReplay = false;
    bool bSkipped = false;

    /// The name of the top object of the observer's scene, found once.
    const std::string& SceneName() const;
    /// "AdventureMenu", with "_Wide" on a wide screen when the game asks for wide menus.
    std::string GetMenuName() const;
    /// A frame after a stage starts: the HUD in hidden-object mode, without the inventory.
    Routine ShowHOMenu();
    /// When the scene is finished: the HUD back in adventure mode, with the inventory.
    void ShowAdventureMenu();

private:
    mutable std::string _SceneName;
};

} // namespace Adv
