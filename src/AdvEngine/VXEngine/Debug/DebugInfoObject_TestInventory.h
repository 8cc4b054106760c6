#pragma once

#include "AdvEngine/VXEngine/Debug/DebugInfoObject.h"

namespace Adv {
class advInventoryManager;
}

namespace VX {

class RootObject;

/// Gives the player every item at once, and switches the strip between the main inventory and its additional ones.
class DebugInfoObject_TestInventory : public DebugInfoObject {
public:
    /// Every item of the catalogue and of the additional ones that the player lacks, then the strip rebuilt.
    void GiveAllItems();
    /// By one inventory: -1 is the main one, 0 and up the additional ones, kept within them.
    void Step(int32_t offset);
    int32_t CurrentIndex() const { return currInventoryIndex; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnOverlay() override;
    void HandleLevelLoad(Ref<RootObject> level);
    void Gather();
    Ref<Adv::advInventoryManager> Selected() const;

    int32_t currInventoryIndex = -1;
    Ref<Adv::advInventoryManager> mainInventory;
    std::vector<Ref<Adv::advInventoryManager>> addinventories;
    int32_t addInventoryCount = 0;
};

} // namespace VX
