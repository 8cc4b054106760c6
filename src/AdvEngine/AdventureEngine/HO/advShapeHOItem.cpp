/*
 * Keeps the state of each findable object as bits in one saved integer, and shows its silhouette
 * in a slot. The stage calls UpdateState after a change, and it derives from those bits, the
 * flight flag and the paused state of the scene whether the object is visible, offscreen or
 * locked. The InGame and Finded bits are saved as soon as they change, so a resumed stage can
 * rebuild its selection from them.
 */
#include "AdvEngine/AdventureEngine/HO/advShapeHOItem.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/HO/advShapeHOController.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"

ENGINE_TYPE(Adv::advShapeHOShape, Engine::Component);
ENGINE_TYPE(Adv::advShapeHOItemBase, Engine::Component);
ENGINE_TYPE(Adv::advShapeHOItem, Adv::advShapeHOItemBase, Shape, Preselect);
ENGINE_TYPE(Adv::advShapeHOItemAction, Adv::advShapeHOItem, actionMB, avtoFind, hideInitially);
ENGINE_TYPE(Adv::advShapeHOPlace, Engine::Component);

namespace Adv {

// The state is loaded before the shape check, so an object without a silhouette still has its
// progress. The silhouette stays hidden until a slot shows it.
void advShapeHOItem::OnCreate() {
    LoadState();
    if (!Shape) {
        Log::Error(Owner().Name() + ": Shape is not selected!", this);
        return;
    }
    Shape->Owner().SetActive(false);
}

void advShapeHOItem::OnDestroy() {
    // A replay switches the temporary data off before its scenes unload: its state must not reach the real profile.
    if (Profile::TempProfileMode() == loadedInTempMode_) SaveState();
}

std::string advShapeHOItem::VarName() const { return "_ShapeHOItemState_" + Owner().Name(); }

std::string advShapeHOItem::Location() const {
    // Kept from the first use: a found object flies out of its scene into the HUD.
    if (location_.empty()) location_ = ScenesLoader::GetSceneName(&Owner());
    return location_;
}

// An object with no saved variable starts at 0, with no bit set: neither in the game nor found.
void advShapeHOItem::LoadState() {
    loadedInTempMode_ = Profile::TempProfileMode();
    State = Profile::IsLocalVarExist(VarName(), Location()) ? Profile::LoadLocalVar<int>(VarName(), Location()) : 0;
}

void advShapeHOItem::SaveState() { Profile::SaveLocalVar(VarName(), static_cast<int>(State), Location()); }

void advShapeHOItem::SetBit(int32_t bit, bool on) { State = on ? (State | bit) : (State & ~bit); }

void advShapeHOItem::SetInGame(bool on) {
    SetBit(InGame, on);
    SaveState();
}

void advShapeHOItem::SetFinded(bool on) {
    SetBit(Finded, on);
    SaveState();
}

// A found object stays visible while its flight lasts. Objects not yet handed to the player stop
// after the visibility step, so they claim no slot.
void advShapeHOItem::UpdateState(Ref<advShapeHOController> /*controller*/) {
    if (!IsInGame()) return;
    Owner().SetActive(!IsFinded() || _isEffect);
    if (!_isToFind) return;
    if (const Ref<RootObject> root = Owner().Root()->GetComponent<RootObject>()) {
        SetOffscreen(root->bPaused || !root->IsActiveAndEnabled());
    }
    if (place && place->CurrentShape() != Shape && Shape) place->ShowShape(Shape);
}

// The lock follows the zone's action and is renewed on each call, so a saved Locked bit does not
// outlast the action's execution.
void advShapeHOItemAction::UpdateState(Ref<advShapeHOController> controller) {
    if (!actionMB || !actionMB->Action()) return;
    const bool executed = actionMB->Action()->IsExecuted();
    SetLocked(!executed);
    SaveState();
    advShapeHOItem::UpdateState(controller);
    // Comes after the base update because it overrides the visibility set there, keeping a
    // hideInitially object hidden until the action has run.
    Owner().SetActive((!IsFinded() || _isEffect) && !(hideInitially && !executed));
    // Done last, as HOItemFind refuses locked or offscreen objects and needs the bits computed
    // above.
    if (controller && _isToFind && !IsFinded() && !IsLocked() && avtoFind) controller->HOItemFind(this);
}

void advShapeHOPlace::OnCreate() { MyCamera = CameraUtilities::FindObjectCamera(&Owner()); }

// The previous silhouette is hidden first, so that two never overlap in one slot.
void advShapeHOPlace::ShowShape(Ref<advShapeHOShape> shape) {
    if (currentShape && currentShape != shape) currentShape->Owner().SetActive(false);
    currentShape = shape;
    if (!shape) return;
    shape->Owner().SetActive(true);
    shape->Owner().SetPosition(Owner().Position());
}

} // namespace Adv
