/*
 * Keeps the created labels in one shared list and hands out the first whose parent is active. A
 * label deactivates itself on creation and whenever its name is hidden, so the search has to test
 * the parent and not the label, or a hidden label could never be found again.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemLabel.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "Engine/UI/Localize.h"

ENGINE_TYPE(Adv::advInventoryItemLabel, Engine::Component, local);
ENGINE_TYPE(Adv::advInventoryVisualInterface, Engine::Component, inventoryVisual, inventoryLogic);

namespace Adv {

namespace {
RunStatic<std::vector<Ref<advInventoryItemLabel>>> _labels;
} // namespace

Ref<advInventoryItemLabel> advInventoryItemLabel::Get() {
    for (const Ref<advInventoryItemLabel>& label : *_labels) {
        const Ref<SceneObject> parent = label ? label->Owner().Parent() : nullptr;
        if (parent && parent->IsActiveInHierarchy()) return label;
    }
    return nullptr;
}

void advInventoryItemLabel::OnCreate() {
    Lists::AddOnce(*_labels, Ref<advInventoryItemLabel>(this));
    if (!local) local = Owner().GetComponent<UI::Localize>();
    Owner().SetActive(false);
}

void advInventoryItemLabel::OnDestroy() { std::erase(*_labels, Ref<advInventoryItemLabel>(this)); }

void advInventoryItemLabel::ShowItemName(const std::string& termId) {
    // Activated even when there is no Localize component; the label then appears with the text it
    // already has.
    Owner().SetActive(true);
    if (!local) return;
    local->SetTerm(termId);
    local->OnLocalize(/*force=*/true);
}

void advInventoryItemLabel::HideItemName() { Owner().SetActive(false); }

} // namespace Adv
