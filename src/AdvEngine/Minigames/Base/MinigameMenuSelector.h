#pragma once

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"

#include <string>

namespace Minigames {

class MinigameObserver;

/// Switches the HUD to the minigame's menu when the minigame becomes active and winnable, and back to the level's
/// adventure menu before its win, unless another minigame of the level can still be played. Every observer has one.
class MinigameMenuSelector : public Component {
public:
    /// After the minigame's menu was shown.
    static inline StaticEvent<> OnMinigameSelected;
    /// After the level's adventure menu was shown again, before a win.
    static inline StaticEvent<> OnMinigameUnselected;

    /// Empty: the selector does nothing.
    std::string MenuName;
    /// Shown with the minigame's menu.
    Ref<advInventoryManager> Inventory;
    bool HideInventory = false;
    advGameplayMenuManager::MenuMode Mode = advGameplayMenuManager::MenuMode::Minigame;
    /// The observer on the same object.
    Ref<MinigameObserver> MyObserver;

    /// MenuName, with "_Wide" on a wide screen when the game asks for wide menus.
    std::string GetMenuName() const;
    /// The observer is a hidden-object stage.
    static bool IsAHO(Ref<MinigameObserver> observer);

    /// The minigame has become active and winnable: its menu is shown.
    void MyObserver_OnMinigameActivatedAndCanWin(Ref<MinigameObserver> observer);
    /// The minigame is about to be won: the level's menu comes back, unless another minigame follows.
    void MyObserver_OnBeforeMinigameWin(Ref<MinigameObserver> observer);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace Minigames
