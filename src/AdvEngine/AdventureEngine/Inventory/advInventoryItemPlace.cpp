#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/TouchScreen_ClickClickEffect.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"

ENGINE_TYPE(Adv::advInventoryItemPlace, Engine::Component, DisplayName, StartYPosDisplayName, ItemVisual, HideItemName);

namespace Adv {

Ref<VX::DragableObject> advInventoryItemPlace::Drag() const { return ItemVisual ? ItemVisual->GetDrag() : nullptr; }

void advInventoryItemPlace::OnEnable() {
    if (const Ref<VX::DragableObject> drag = Drag()) {
        drag->OnDragStart.Add(this, &advInventoryItemPlace::HandleDragStart);
        drag->OnDragEnd.Add(this, &advInventoryItemPlace::HandleDragEnd);
    }
}

void advInventoryItemPlace::OnDisable() {
    if (const Ref<VX::DragableObject> drag = Drag()) {
        drag->OnDragStart.Remove(this, &advInventoryItemPlace::HandleDragStart);
        drag->OnDragEnd.Remove(this, &advInventoryItemPlace::HandleDragEnd);
    }
    HideItemName();
}

// Only a take by tap gets the feedback; a finger dragging the item shows where it goes by itself.
void advInventoryItemPlace::HandleDragStart(Ref<VX::DragableObject> dragable) {
    if (taken_ || !dragable || !dragable->IsClickClick()) return;
    const Ref<VX::TouchScreen_ClickClickEffect> effect = VX::TouchScreen_ClickClickEffect::Get();
    if (!effect) return;
    taken_ = true;
    effect->EffectAtDragStart(Ref<advInventoryItemPlace>(this));
}

void advInventoryItemPlace::HandleDragEnd(Ref<VX::DragableObject> /*dragable*/) {
    if (!std::exchange(taken_, false)) return;
    if (const Ref<VX::TouchScreen_ClickClickEffect> effect = VX::TouchScreen_ClickClickEffect::Get()) {
        effect->EffectAtDragEnd(Ref<advInventoryItemPlace>(this));
    }
}

void advInventoryItemPlace::ShowItemName() {
    const Ref<advInventoryItem> item = ItemVisual ? ItemVisual->InventoryItem : nullptr;
    if (!DisplayName || !item || item->DisplayNameID.empty()) return;
    const std::string name = UI::Localization::Translate(item->DisplayNameID);
    if (const Ref<UI::Text> text = DisplayName->GetComponent<UI::Text>()) text->SetText(name);
    if (const Ref<UI::WorldText> text = DisplayName->GetComponent<UI::WorldText>()) text->SetText(name);
    DisplayName->SetActive(true);
}

void advInventoryItemPlace::ShowItemName(float seconds) {
    if (!IsActiveAndEnabled()) return;
    ShowItemName();
    timedShow_.Stop();
    timedShow_ = StartRoutine(HideAfter(seconds));
}

Routine advInventoryItemPlace::HideAfter(float seconds) {
    co_await Seconds(seconds);
    if (DisplayName) DisplayName->SetActive(false);
}

void advInventoryItemPlace::HideItemName() {
    timedShow_.Stop();
    if (DisplayName) DisplayName->SetActive(false);
}

bool advInventoryItemPlace::IsNameShown() const { return DisplayName && DisplayName->IsActiveSelf(); }

} // namespace Adv
