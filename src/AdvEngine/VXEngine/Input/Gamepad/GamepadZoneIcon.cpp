/*
 * Places a mark for a hovered zone, keeps a moving one at the input position and gives it a copy
 * of the selected inventory item. Create copies the template and sets its camera and position
 * before returning; OnFirstFrame then picks up the current selection and subscribes to the events
 * that later swap the item or destroy the mark. The item copy has a camera of its own, so
 * UpdatePosition converts its place from the mark's camera to that one. OnCreate and OnDestroy
 * maintain the shared list of live marks.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Gamepad.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIcon_PressEffect.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>

// Only these five fields are registered with the type; the others are filled while the mark lives.
ENGINE_TYPE(VX::GamepadZoneIcon, Engine::Component, UseItemIcon, InventoryItemPlace, IsStatic, ShowWhenCursorHided,
            RootParent);

namespace VX {

namespace {

RunStatic<std::vector<Ref<GamepadZoneIcon>>> liveIcons;

/// Cancels a scale the icon would inherit; a zero scale is left alone.
float Cancel(float own, float inherited) { return inherited != 0 ? own / inherited : own; }

/// On screens narrower than wide the mark would stretch with the room's fitting; this keeps its proportion.
float NarrowScreenFactor() {
    if (vxApplication::IsWideScreen()) return 1;
    // On a 1024 by 768 screen that does not count as wide, the ratio is 0.75 and the factor 0.5625
    // / 0.75 = 0.75. A width of 0 is raised to 1 so that it is never the divisor.
    const float ratio = static_cast<float>(Screen::Height()) / static_cast<float>(std::max(Screen::Width(), 1));
    return 0.5625f / ratio;
}

// Goes by way of screen coordinates, so the result appears through `to` at the same spot of the
// screen where `world` appears through `from`.
Vec3 CarryBetweenCameras(const Ref<Camera>& from, const Ref<Camera>& to, Vec3 world) {
    return to->ScreenToWorld(from->WorldToScreen(world));
}

} // namespace

Ref<GamepadZoneIcon> GamepadZoneIcon::Create(Ref<SceneObject> iconTemplate, Ref<SceneObject> parent,
                                             Vec3 worldPosition) {
    if (!iconTemplate || !parent) return nullptr;
    // The template must carry the component itself, because RootParent is read from it before a
    // copy exists.
    const Ref<GamepadZoneIcon> model = iconTemplate->GetComponent<GamepadZoneIcon>();
    if (!model) return nullptr;
    const Ref<SceneObject> top = parent->Root();
    const Ref<SceneObject> holder = model->RootParent ? top : parent;
    const Vec3 ownScale = iconTemplate->LocalScale();
    const Ref<SceneObject> copy =
        Instantiate(iconTemplate, Placement{.parent = holder, .position = iconTemplate->LocalPosition()});
    const Ref<GamepadZoneIcon> icon = copy ? copy->GetComponent<GamepadZoneIcon>() : nullptr;
    if (!icon) return nullptr;
    // The scale of the tree's top is divided out: a template scale of 1 under a top scaled by 2
    // becomes 0.5, so the two cancel.
    const Vec3 inherited = top->WorldScale();
    copy->SetLocalScale({Cancel(ownScale.x, inherited.x), Cancel(ownScale.y, inherited.y) * NarrowScreenFactor(),
                         Cancel(ownScale.z, inherited.z)});
    // UpdatePosition needs the camera and the transform, and it is called below without waiting
    // for OnFirstFrame to set them.
    icon->MyCamera = CameraUtilities::FindObjectRenderCamera(copy);
    icon->MyTransform = copy;
    if (!icon->IsStatic) {
        icon->UpdatePosition();
        return icon;
    }
    // Unless both cameras are found, the position is used as given.
    const Ref<Camera> parentCamera = CameraUtilities::FindObjectRenderCamera(parent);
    copy->SetPosition(icon->MyCamera && parentCamera ? CarryBetweenCameras(parentCamera, icon->MyCamera, worldPosition)
                                                     : worldPosition);
    return icon;
}

const std::vector<Ref<GamepadZoneIcon>>& GamepadZoneIcon::GetGamepadZoneIcon() { return *liveIcons; }

void GamepadZoneIcon::OnCreate() { liveIcons->push_back(this); }

void GamepadZoneIcon::OnFirstFrame() {
    MyTransform = &Owner();
    MyCamera = CameraUtilities::FindObjectRenderCamera(&Owner());
    // The event reports only later selections, so one made before the mark appeared has to be
    // fetched here.
    ShowInventoryItem(SelectedItem());
    if (!ShowWhenCursorHided && PlayerCursor::CheckHide()) Owner().SetActive(false);
    Adv::advInventoryVisual_Gamepad::OnItemSelected.Add(this, &GamepadZoneIcon::OnInventoryItemSelected);
    GamepadManager::OnActivate.Add(this, &GamepadZoneIcon::OnInputMapActivate);
    PlayerCursor::OnCursorHide.Add(this, &GamepadZoneIcon::OnCursorHide);
}

void GamepadZoneIcon::OnDestroy() {
    // The copy is parented to the inventory item, not to the mark, so it would stay behind if it
    // were not destroyed here.
    if (InventoryItem) Destroy(InventoryItem);
    Adv::advInventoryVisual_Gamepad::OnItemSelected.Remove(this, &GamepadZoneIcon::OnInventoryItemSelected);
    GamepadManager::OnActivate.Remove(this, &GamepadZoneIcon::OnInputMapActivate);
    PlayerCursor::OnCursorHide.Remove(this, &GamepadZoneIcon::OnCursorHide);
    std::erase(*liveIcons, Ref<GamepadZoneIcon>(this));
}

void GamepadZoneIcon::OnLateFrame() {
    if (!IsStatic) UpdatePosition();
}

void GamepadZoneIcon::UpdatePosition() {
    if (MyCamera && MyTransform) {
        const Ref<vxInputManager> input = vxInputManager::Instance();
        Vec3 pointer = input ? input->GetMousePosition() : Vec3(0);
        pointer.z = 0;
        Vec3 world = MyCamera->ScreenToWorld(pointer);
        // Keeps the mark on the plane z = 0, whatever depth the camera conversion returns.
        world.z = 0;
        MyTransform->SetPosition(world);
    }
    // Runs after the mark has moved, so a place attached to the mark is read at its new position
    // and the copy does not trail a frame behind.
    if (ItemCamera && InventoryItem && InventoryItemPlace && MyCamera)
        InventoryItem->SetPosition(CarryBetweenCameras(MyCamera, ItemCamera, InventoryItemPlace->Position()));
}

// The gamepad strip's selection, when the strip in use is the gamepad's.
Ref<Adv::advInventoryItemVisual> GamepadZoneIcon::SelectedItem() const {
    const Ref<Adv::advInventoryVisual_Base> visual = Adv::advInventoryVisual_Base::GetAdvInventoryVisual();
    const Ref<Adv::advInventoryVisual_Gamepad> strip = visual ? visual.As<Adv::advInventoryVisual_Gamepad>() : nullptr;
    return strip ? strip->SelectedItem() : nullptr;
}

// Several selections in one frame show only the last.
void GamepadZoneIcon::OnInventoryItemSelected(Ref<Adv::advInventoryItemVisual> item) {
    ItemToShow = item;
    if (!DelayedShowStarted && Owner().IsActiveInHierarchy()) StartRoutine(DelayedShow());
}

// Reads ItemToShow after the wait rather than taking the item as an argument; that is how a
// selection arriving in between replaces the earlier one.
Routine GamepadZoneIcon::DelayedShow() {
    DelayedShowStarted = true;
    co_await NextFrame();
    ShowInventoryItem(ItemToShow);
    DelayedShowStarted = false;
}

void GamepadZoneIcon::ShowInventoryItem(Ref<Adv::advInventoryItemVisual> item) {
    if (!InventoryItemPlace && !UseItemIcon) return;
    // Works without an InventoryItemPlace too: a null item switches the icon off, any other
    // switches it on.
    if (UseItemIcon) UseItemIcon->SetActive(item != nullptr);
    if (!InventoryItemPlace || !item) return;
    if (InventoryItem) Destroy(InventoryItem);
    // Made inactive, so that the copy's drag never registers before it is taken off.
    const Ref<SceneObject> copy =
        Instantiate(Ref<SceneObject>(&item->Owner()),
                    Placement{.parent = &item->Owner(), .setUp = [](SceneObject& made) { made.SetActive(false); }});
    if (!copy) return;
    // Anchors at 0 and 1 tie the copy's edges to those of its parent, and the zero offsets set
    // after activation make it fill the parent exactly: inside a 100 by 80 rectangle it is 100 by
    // 80.
    if (const Ref<UI::RectTransform> rect = copy->GetComponent<UI::RectTransform>()) {
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetPivot({0.5f, 0.5f});
    }
    // The copy hangs under the item, so the scale of the place is not inherited and has to be
    // copied.
    copy->SetLocalScale(InventoryItemPlace->LocalScale());
    // Removal must be immediate: the drag components have to be gone before SetActive(true) below.
    for (const Ref<DragableObject>& drag : copy->GetComponents<DragableObject>()) DestroyNow(drag);
    InventoryItem = copy;
    ItemCamera = CameraUtilities::FindObjectRenderCamera(copy);
    copy->SetActive(true);
    if (const Ref<UI::RectTransform> rect = copy->GetComponent<UI::RectTransform>()) {
        rect->SetOffsetMin({0, 0});
        rect->SetOffsetMax({0, 0});
    }
    // Puts the new copy in its place now instead of leaving it over the original item until the
    // next update.
    UpdatePosition();
}

void GamepadZoneIcon::OnInputMapActivate(bool active) {
    if (!active) Destroy(&Owner());
}

void GamepadZoneIcon::OnCursorHide(bool /*hidden*/) {
    if (!ShowWhenCursorHided) Destroy(&Owner());
}

// Plays only those press effects whose DropItemEffect equals the argument, so one mark can hold
// separate effects for a click and for a drop.
void GamepadZoneIcon::StartEffects(bool dropEffects) {
    for (const Ref<GamepadIcon_PressEffect>& effect : Owner().GetComponentsInChildren<GamepadIcon_PressEffect>()) {
        if (effect->DropItemEffect == dropEffects) effect->StartEffect();
    }
}

void GamepadZoneIcon::OnButtonClick() { StartEffects(/*dropEffects=*/false); }

void GamepadZoneIcon::OnButtonDropClick() { StartEffects(/*dropEffects=*/true); }

} // namespace VX
