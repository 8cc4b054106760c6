#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Localize;
}

namespace Adv {

/// A shared name label that a HUD may give in place of the places' own plates.
class advInventoryItemLabel : public Component {
public:
    /// The first label whose parent is active, or none.
    static Ref<advInventoryItemLabel> Get();
    void ShowItemName(const std::string& termId);
    void HideItemName();

    Ref<UI::Localize> local;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// Names a strip and an inventory together for authoring; nothing in the game reads it.
class advInventoryVisualInterface : public Component {
public:
    Ref<class advInventoryVisual_Base> inventoryVisual;
    Ref<class advInventoryManager> inventoryLogic;
};

} // namespace Adv
