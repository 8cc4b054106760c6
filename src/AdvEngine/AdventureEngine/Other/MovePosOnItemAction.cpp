/*
 * Listens to the shared drop event while enabled and reacts only to drops that belong to the
 * action on its own object. A matching drop is turned into a world position for the piece's
 * camera, the piece is moved there, and the piece then checks and stores its new place.
 */
#include "AdvEngine/AdventureEngine/Other/MovePosOnItemAction.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/Graphics/Camera.h"

ENGINE_TYPE(Adv::MovePosOnItemAction, Engine::Component, ObjectForMove);

namespace Adv {

void MovePosOnItemAction::OnCreate() { mAction = Owner().GetComponent<advActionMB>(); }

void MovePosOnItemAction::OnEnable() { advActionMB::OnDropZone.Add(this, &MovePosOnItemAction::OnDrop); }

void MovePosOnItemAction::OnDisable() { advActionMB::OnDropZone.Remove(this, &MovePosOnItemAction::OnDrop); }

void MovePosOnItemAction::OnDrop(Ref<advInventoryItemVisual> visual, Ref<advAction> action) {
    if (!visual || !action || !mAction || !mAction->Action() || !ObjectForMove) return;
    // The event is static and so reports drops on other zones too; both the action and the item
    // must match this zone's own.
    if (!SameAction(action, mAction->Action())) return;
    if (mAction->Action()->UseItem() != visual->InventoryItem) return;

    SceneObject& piece = ObjectForMove->Owner();
    const Vec2 target = DropPosition(visual);
    // Depth is kept, so the drop moves the piece only in x and y. The move comes before the place
    // check, which has to see the new position.
    piece.SetPosition({target.x, target.y, piece.Position().z});
    if (!ObjectForMove->CheckPlaceBeforeMove()) ObjectForMove->SavePos();
    ObjectForMove->SaveActivateLocalPosition();
}

Vec2 MovePosOnItemAction::DropPosition(Ref<advInventoryItemVisual> visual) const {
    const Ref<Camera> pieceCamera = CameraUtilities::FindObjectCamera(&ObjectForMove->Owner());
    const Ref<DragableObject> drag = visual->GetDrag();
    const Ref<Camera> dragCamera = drag ? drag->GetCamera() : nullptr;
    const Vec3 viewPosition = visual->Owner().Position();
    // Two cameras can show the same world point at different screen points, so the position goes
    // through the screen: out by the item's camera, back in by the piece's.
    if (pieceCamera && dragCamera && pieceCamera != dragCamera) {
        return Vec2(pieceCamera->ScreenToWorld(dragCamera->WorldToScreen(viewPosition)));
    }
    const Ref<vxInputManager> input = vxInputManager::Instance();
    // With a gamepad the pointer's screen position decides, not the view's own position.
    if (pieceCamera && input && input->IsGamepadActive()) {
        return Vec2(pieceCamera->ScreenToWorld(input->GetMousePosition()));
    }
    return Vec2(viewPosition);
}

} // namespace Adv
