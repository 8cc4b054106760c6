#pragma once

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"

#include <string>

namespace Minigames {

class MinigameObserver;

/// Switches the HUD to the minigame's menu when the minigame becomes active and winnable, and back to the level's
/// adventure menu before its win, unless another minigame of the level can still be played.
class MinigameMenuSelector : public Component {
public:
    /// After the minigame's menu was shown.
    static inline StaticEvent<> OnMinigameSelected;
    /// After the level's adventure menu was shown again, before a win.
    static inline StaticEvent<> OnMinigameUnselected;

    /// Empty: the selector does nothing.
    std::string MenuName;
    Ref<advInventoryManager> Inventory;
    bool HideInventory = false;
    advGameplayMenuManager::MenuMode Mode = advGameplayMenuManager::MenuMode::Minigame;

    /// MenuName, with "_Wide" on a wide screen when the game asks for wide menus.
    std::string GetMenuName() const;
    /// The minigame has become active and winnable.
    void OnMinigameActivated();
    /// The minigame is about to be won.
    void OnBeforeMinigameWin(Ref<MinigameObserver> observer);
};

} // namespace Minigames
