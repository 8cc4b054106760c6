#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Adv {

class advInventoryManager;

/// On a level: names the level's gameplay menu and shows it, in adventure mode, once the level is built; stands back
/// while a minigame's menu has taken over.
class advMenuSelector : public Component {
public:
    std::string MenuName;
    /// The default inventory when not set.
    Ref<advInventoryManager> Inventory;
    bool bMinigameMenuSelected = false;

    /// MenuName, with "_Wide" on a wide screen when the game asks for wide menus.
    std::string GetMenuName() const;
    void OnMinigameMenuSelected();
    void OnMinigameMenuUnselected();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
};

} // namespace Adv
