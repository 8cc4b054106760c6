#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advInventoryManager;
}
namespace Minigames {
class MinigameController;
class MinigameObserver;
} // namespace Minigames

namespace RH2 {

/// Next to a swap minigame whose pieces are inventory items: when the minigame starts, every piece the player has
/// not yet placed goes back into the inventory, once.
class AddSwapItemsToInventory : public Engine::Component {
public:
    Engine::Ref<Adv::advInventoryManager> MyInventory;
    Engine::Ref<Minigames::MinigameObserver> Myobserver;
    /// The minigame's scene, where the placement records live; found on first use.
    std::string SceneName;
    /// The controllers of the difficulty being played.
    std::vector<Engine::Ref<Minigames::MinigameController>> mControllers;

    void Observer_OnMinigameActivated(Engine::Ref<Minigames::MinigameObserver> observer);

private:
    void OnCreate() override;
    void OnDestroy() override;
    /// Whether some swap controller of the minigame holds a placement record for the item.
    bool IsPlaced(const std::string& itemName);
};

} // namespace RH2
