#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
}

namespace Adv {

class advInventoryItem;
class advInventoryManager;
class ReceiveItemSettings;

/// The base of the inventory views in the scenes: it shows items as the player receives them.
class advInventoryVisual_Base : public Engine::Component {
public:
    /// Shows an added item. With no position, no panel, no camera and no settings it simply appears.
    virtual void OnItemAdded(Ref<advInventoryItem> item, std::optional<Vec3> posInLocation, bool bShowPanel,
                             Ref<Engine::Camera> locationCamera, Ref<ReceiveItemSettings> receiveSettings);

    /// The items shown, in the order they came.
    const std::vector<Ref<advInventoryItem>>& ShownItems() const { return shownItems_; }

    /// Every strip of the loaded scenes, in creation order.
    static const std::vector<Ref<advInventoryVisual_Base>>& mAdvInventoryVisualList();
    /// Switches the strip to another inventory; nothing when it already shows that one.
    void SetNewInventory(Ref<advInventoryManager> inventory);
    Ref<advInventoryManager> Inventory() const { return inventory_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::vector<Ref<advInventoryItem>> shownItems_;
    Ref<advInventoryManager> inventory_;
};

} // namespace Adv
