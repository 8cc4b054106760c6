/*
 * Runs one place of the inventory strip: it shows the name and the part counter of the item view
 * set on it and gives feedback when the item is taken by tap. A name goes to the shared label if
 * one is found, else to the place's own plate. Plate and counter are hidden by a zero scale while
 * they stay active, so visibility has to be judged by scale. Zone and drag handlers are attached
 * in the first frame and taken off on destruction.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemLabel.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/TouchScreen_ClickClickEffect.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localization.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"

ENGINE_TYPE(Adv::advInventoryItemPlace, Engine::Component, DisplayName, DisplayNameText, FoundedPartsCount,
            StartYPosDisplayName, InventoryItemVisual, HideItemName);

namespace Adv {

namespace {

/// Puts the term on the object's text (or the first text inside it), localised at once.
void ShowTerm(const Ref<SceneObject>& object, const std::string& termId) {
    if (!object) return;
    // Tried in order: a Localize component, which is given the term itself, then a UI text, then a
    // world text, which are given the string translated now. Inactive children are searched too,
    // so the term also reaches a text that is switched off.
    if (const Ref<UI::Localize> localize = object->GetComponentInChildren<UI::Localize>(Inactive::Include)) {
        localize->SetTerm(termId);
        localize->OnLocalize(/*force=*/true);
        return;
    }
    const std::string text = UI::Localization::Translate(termId);
    if (const auto label = object->GetComponentInChildren<UI::Text>(Inactive::Include)) return label->SetText(text);
    if (const auto label = object->GetComponentInChildren<UI::WorldText>(Inactive::Include))
        return label->SetText(text);
    Log::Error("advInventoryItemPlace: Localize component not found in " + object->Name(), object);
}

} // namespace

// Hiding sets the scale to zero and leaves the object active. Showing activates it if needed and
// sets the scale to 1, so an authored scale other than 1 is not kept.
void advInventoryItemPlace::SetObjActive(Ref<SceneObject> object, bool bActive) {
    if (!object) return;
    if (bActive && !object->IsActiveSelf()) object->SetActive(true);
    object->SetLocalScale(bActive ? Vec3(1, 1, 1) : Vec3(0, 0, 0));
}

void advInventoryItemPlace::OnCreate() {
    clickItem_ = Owner().GetComponent<ClickableObject>();
    if (FoundedPartsCount) MyLabel = FoundedPartsCount->GetOrAddComponent<vxText>();
}

void advInventoryItemPlace::OnFirstFrame() {
    if (DisplayName) {
        StartYPosDisplayName = DisplayName->LocalPosition().y;
        SetObjActive(DisplayName, false);
    }
    if (const Ref<ClickableObject> click = GetClickItem()) {
        Lists::AddOnce(click->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    }
    // Remembered in its own field, because the place may hold another view by the time it is
    // destroyed, and the handlers must come off the object they were put on.
    subscribedDrag_ = Drag();
    if (subscribedDrag_) {
        subscribedDrag_->OnDragStart.Add(this, &advInventoryItemPlace::OnDragStart);
        subscribedDrag_->OnDragEnd.Add(this, &advInventoryItemPlace::OnDragEnd);
    }
}

void advInventoryItemPlace::OnDisable() { HideItemName(); }

void advInventoryItemPlace::OnDestroy() {
    if (clickItem_) std::erase(clickItem_->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    if (subscribedDrag_) {
        subscribedDrag_->OnDragStart.Remove(this, &advInventoryItemPlace::OnDragStart);
        subscribedDrag_->OnDragEnd.Remove(this, &advInventoryItemPlace::OnDragEnd);
    }
}

Ref<DragableObject> advInventoryItemPlace::Drag() const {
    return InventoryItemVisual ? InventoryItemVisual->GetDrag() : nullptr;
}

Ref<ClickableObject> advInventoryItemPlace::GetClickItem() {
    if (!clickItem_) clickItem_ = Owner().GetComponent<ClickableObject>();
    return clickItem_;
}

void advInventoryItemPlace::SetInventoryItemVisual(Ref<advInventoryItemVisual> view) {
    InventoryItemVisual = view;
    const Ref<advInventoryItem> item = view ? view->InventoryItem : nullptr;
    if (item) SetFoundedPartsCount(advInventoryManager::LoadPlayerItemTotalCount(item), item->TotalCount());
}

void advInventoryItemPlace::SetFoundedPartsCount(int32_t foundedCount, int32_t maxCount) {
    if (!FoundedPartsCount) return;
    // Shown only for an item of several parts that is still incomplete: 2 of 5 reads "2/5", while
    // 5 of 5 and 0 of 1 hide the counter.
    const bool show = foundedCount < maxCount && maxCount > 1;
    SetFoundedPartsCountVisible(show);
    if (!show) return;
    // OnCreate makes the text component when the counter is set; this lookup serves a call that
    // comes before it, or a counter set later.
    if (!MyLabel) MyLabel = FoundedPartsCount->GetComponent<vxText>();
    if (!MyLabel) {
        Log::Error("advInventoryItemPlace: <> component not found in " + FoundedPartsCount->Name(), this);
        return;
    }
    MyLabel->SetText(std::to_string(foundedCount) + "/" + std::to_string(maxCount));
}

void advInventoryItemPlace::SetFoundedPartsCountVisible(bool bVisible) {
    // Recorded even without a counter object. SetEnabled reads it to decide whether the counter
    // follows the image.
    FoundedPartsCountVisible = bVisible;
    if (!FoundedPartsCount) return;
    SetObjActive(FoundedPartsCount, bVisible);
    if (bVisible && FoundedPartsCount->Parent()) FoundedPartsCount->SetAsLastSibling();
}

void advInventoryItemPlace::ShowItemName() {
    const Ref<advInventoryItem> item = InventoryItemVisual ? InventoryItemVisual->InventoryItem : nullptr;
    if (!item || item->DisplayNameID.empty()) return;
    if (const Ref<advInventoryItemLabel> label = advInventoryItemLabel::Get()) {
        label->ShowItemName(item->DisplayNameID);
        return;
    }
    if (!DisplayName) return;
    SetObjActive(DisplayName, true);
    ShowTerm(DisplayName, item->DisplayNameID);
    // A separate text object gets the term as well; the comparison spares a second pass when both
    // fields name the same object.
    if (DisplayNameText && DisplayNameText != DisplayName) ShowTerm(DisplayNameText, item->DisplayNameID);
}

void advInventoryItemPlace::ShowItemName(float seconds) {
    if (!IsActiveAndEnabled()) return;
    // A new request replaces the running one, whose end would otherwise hide the name too early.
    // With calls of 2 seconds at time 0 and again at time 1, the name goes at about 3.1 and not at
    // 2.1, the 0.1 being the delay before it appears.
    _showItemNameCoroutine.Stop();
    _showItemNameCoroutine = StartRoutine(ShowItemNameRoutine(seconds));
}

Routine advInventoryItemPlace::ShowItemNameRoutine(float seconds) {
    co_await Seconds(0.1f);
    ShowItemName();
    co_await Seconds(seconds);
    // HideName and not HideItemName, which would stop the very routine that is running here.
    HideName();
}

void advInventoryItemPlace::HideItemName() {
    _showItemNameCoroutine.Stop();
    HideName();
}

void advInventoryItemPlace::HideName() {
    if (const Ref<advInventoryItemLabel> label = advInventoryItemLabel::Get()) return label->HideItemName();
    SetObjActive(DisplayName, false);
}

bool advInventoryItemPlace::IsNameShown() const {
    // Looks at the place's own plate only, so a name on the shared label does not count as shown.
    // The scale test is needed because a hidden plate stays active.
    return DisplayName && DisplayName->IsActiveInHierarchy() && DisplayName->LocalScale().x > 0;
}

void advInventoryItemPlace::SetEnabled(bool bEnabled, bool bHide) {
    if (const Ref<UI::Image> image = Owner().GetComponent<UI::Image>()) {
        // The image disappears only when the place is disabled with bHide set; the other three
        // combinations show it.
        const bool show = bEnabled || !bHide;
        image->SetEnabled(show);
        // Goes through SetObjActive and not SetFoundedPartsCountVisible, so that the recorded flag
        // survives hiding and enabling the place brings the counter back.
        if (FoundedPartsCountVisible) SetObjActive(FoundedPartsCount, show);
    }
    // Clicks follow bEnabled alone: a place disabled without bHide is still seen but its click
    // object is off.
    if (const Ref<ClickableObject> click = GetClickItem()) click->SetEnabled(bEnabled);
}

bool advInventoryItemPlace::ZoneOver(Ref<GestureObjectBase> /*object*/, bool /*over*/) { return true; }

// Only a take by tap gets the feedback; a finger dragging the item shows where it goes by itself.
void advInventoryItemPlace::OnDragStart(Ref<DragableObject> dragable) {
    if (!dragable) return;
    const Ref<TouchScreen_ClickClickEffect> effect = TouchScreen_ClickClickEffect::Get();
    // mIsDrag marks a take by tap that has not ended yet, and is set even when there is no effect
    // to play. A further drag start while it is set plays the end effect if DragAfterClick is set,
    // and leaves the flag for OnDragEnd to clear.
    if (dragable->IsClickClick() && !mIsDrag) {
        mIsDrag = true;
        if (effect) effect->EffectAtDragStart(Ref<advInventoryItemPlace>(this));
    } else if (mIsDrag && dragable->DragAfterClick && effect) {
        effect->EffectAtDragEnd(Ref<advInventoryItemPlace>(this));
    }
}

void advInventoryItemPlace::OnDragEnd(Ref<DragableObject> /*dragable*/) {
    // Reads and clears the flag in one step: a drag that did not begin with a tap gets no end
    // effect, and a repeated end does nothing.
    if (!std::exchange(mIsDrag, false)) return;
    if (const Ref<TouchScreen_ClickClickEffect> effect = TouchScreen_ClickClickEffect::Get()) {
        effect->EffectAtDragEnd(Ref<advInventoryItemPlace>(this));
    }
}

} // namespace Adv
