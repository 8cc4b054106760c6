/*
 * Shows one inventory item and lets it be dragged, finding its picture and drag component on its
 * own object when they are first needed. From its first frame until it is destroyed, it is listed
 * among the drag component's zone-over handlers. Enabling it sets the pictures first and then the
 * drag, and the part count saved in the profile has the last word on dragging.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Image.h"

ENGINE_TYPE(Adv::advInventoryItemVisual, Engine::Component, InventoryItem, AdditionalSprites);

namespace Adv {

void advInventoryItemVisual::OnCreate() {
    GetSprite();
    GetDrag();
}

void advInventoryItemVisual::OnFirstFrame() {
    if (const Ref<DragableObject> drag = GetDrag())
        Lists::AddOnce(drag->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
}

void advInventoryItemVisual::OnDestroy() {
    if (dragItem_) std::erase(dragItem_->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
}

Ref<DragableObject> advInventoryItemVisual::GetDrag() {
    // An empty result is not kept, so the next call looks again. The container adds a missing drag
    // component only after this view exists, so the lookup in OnCreate can come too early.
    if (!dragItem_) dragItem_ = Owner().GetComponent<DragableObject>();
    return dragItem_;
}

Ref<UI::Image> advInventoryItemVisual::GetSprite() {
    if (!itemSprite_) itemSprite_ = Owner().GetComponent<UI::Image>();
    return itemSprite_;
}

Ref<Camera> advInventoryItemVisual::GetCamera() {
    if (!vxCamera) vxCamera = CameraUtilities::FindObjectRenderCamera(&Owner());
    return vxCamera;
}

Vec3 advInventoryItemVisual::GetInInventoryPosition() {
    const Ref<Camera> camera = GetCamera();
    return camera ? camera->WorldToScreen(Owner().Position()) : Owner().Position();
}

bool advInventoryItemVisual::IsEnabled() {
    const Ref<DragableObject> drag = GetDrag();
    return drag && drag->IsEnabled();
}

void advInventoryItemVisual::SetVisible(bool bVisible, bool bHide) {
    // Only (false, true) hides the pictures; (false, false) leaves a disabled item in sight.
    const bool show = bVisible || !bHide;
    const auto apply = [show](const Ref<UI::Image>& image) {
        if (image && image->IsEnabled() != show) image->SetEnabled(show);
    };
    apply(GetSprite());
    for (const Ref<UI::Image>& image : AdditionalSprites) apply(image);
}

void advInventoryItemVisual::SetEnabled(bool bEnabled, bool bHide) {
    SetVisible(bEnabled, bHide);
    const Ref<DragableObject> drag = GetDrag();
    if (!drag) return;
    drag->SetEnabled(bEnabled);
    // With 2 of 3 parts found the drag is switched off again while the pictures stay; at 3 of 3 it
    // stays on.
    const bool inParts = InventoryItem && InventoryItem->TotalCount() >= 2 &&
                         advInventoryManager::LoadPlayerItemTotalCount(InventoryItem) < InventoryItem->TotalCount();
    if (bEnabled && inParts) drag->SetEnabled(false);
}

bool advInventoryItemVisual::ZoneOver(Ref<GestureObjectBase> /*object*/, bool /*over*/) { return true; }

} // namespace Adv
