/*
 * Keeps an item of an exchange board tied to the place it stands on and saves that place by name.
 * Taps, drags and drops arrive from the input components and leave as events; whether a click or
 * drop is accepted is decided by the listeners' answers, not here. Each change of place goes
 * through SetPlace, which keeps the item's link and the place's link in step. PrevPlace holds the
 * place at the last take or selection, and the end of a drag is judged against it.
 */
#include "AdvEngine/Minigames/Swap/SwapObject.h"

#include "AdvEngine/Minigames/Swap/SwapObjectPlace.h"
#include "AdvEngine/Minigames/Swap/SwapObjectsController.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/ExtentionMetods/TransformExtentions.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/SpriteRenderer.h"

#include <algorithm>

ENGINE_TYPE(Minigames::SwapObject, Engine::Component, SaveOnPlace, AlignPoint, RotateByPlace, AllowClickClick);

namespace Minigames {
namespace {

// Saved in place of a name when the item stands nowhere, so that LoadPlace can tell this from an
// item never saved.
constexpr const char* kNoPlace = "_null_";

} // namespace

void SwapObject::OnCreate() {
    SceneObject& self = Owner();
    MyClickable = self.GetComponent<ClickableObject>();
    MyDragable = self.GetComponent<DragableObject>();
    if (MyDragable) MyDragable->DisableClickClickOnTouchscreen = true;
    _isFixed = !MyClickable && !MyDragable;
    FindController();
}

void SwapObject::OnFirstFrame() {
    LoadPlace();
    if (MyDragable) MyDragable->allowClickClick = AllowClickClick;
}

// Each registration here has its counterpart in OnDisable; one without it would be doubled when
// the item is switched on again.
void SwapObject::OnEnable() {
    if (MyDragable) {
        MyDragable->OnDragStart.Add(this, &SwapObject::HandleTake);
        MyDragable->OnDragEnd.Add(this, &SwapObject::HandleDragEnd);
        MyDragable->OnDrop.push_back(this);
    }
    if (MyClickable) MyClickable->OnClickedHandlers.push_back(this);
    SwapObjectsController::OnItemSwaped.Add(this, &SwapObject::HandleSwapEnd);
}

void SwapObject::OnDisable() {
    if (MyDragable) {
        MyDragable->OnDragStart.Remove(this, &SwapObject::HandleTake);
        MyDragable->OnDragEnd.Remove(this, &SwapObject::HandleDragEnd);
        std::erase(MyDragable->OnDrop, Ref<IDropHandler>(this));
    }
    if (MyClickable) std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
    SwapObjectsController::OnItemSwaped.Remove(this, &SwapObject::HandleSwapEnd);
}

const std::string& SwapObject::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

// Searches again on later calls until a controller is found. The swap controller is looked for on
// that controller's object and may stay null.
void SwapObject::FindController() {
    if (mController) return;
    mController = Owner().GetComponentInParents<MinigameController>(Inactive::Include);
    if (mController) mSwapController = mController->Owner().GetComponent<SwapObjectsController>();
}

// Place.

void SwapObject::SetPlace(Ref<SwapObjectPlace> value) {
    // A place that the item leaves must not go on naming it, or it would act as occupied.
    const Ref<SwapObjectPlace> old = _place;
    // The old place is cleared only while it still names this item. Say A stands on 1 and B on 2:
    // A.SetPlace(2) empties 1 and makes 2 name A; B.SetPlace(1) then finds A on 2 and leaves it
    // there. Without the last test A's new place would be emptied.
    if (old && old != value && old->Item == Ref<SwapObject>(this)) {
        old->Item = nullptr;
        old->OnItemChanged();
    }
    _place = value;
    // With a null value the item only loses its place: parent, position and rotation stay as they
    // are.
    if (value) {
        SceneObject& self = Owner();
        // Taken before the new parent is set: keeping the local pose lets the place's rotation
        // turn the item, and the world rotation could not be put back afterwards.
        const Quat worldRotation = self.Rotation();
        value->Item = this;
        value->OnItemChanged();
        self.SetParent(&value->Owner(), Keep::LocalPose);
        if (AlignPoint && value->AlignPoint) {
            // Shifts the item by the gap between the two points. With the item at x 10, its point
            // at 12 and the place's point at 50, the item goes to 48.
            self.SetPosition(self.Position() + value->AlignPoint->Position() - AlignPoint->Position());
        } else {
            self.SetPosition(value->Owner().Position());
        }
        if (!RotateByPlace) self.SetRotation(worldRotation);
    }
    OnPlaceChanged();
}

void SwapObject::OnPlaceChanged() {
    OnPlaceChangedEvent.Raise();
    CheckCompleted();
}

bool SwapObject::CheckCompleted() {
    _IsCompleted = false;
    return false;
}

// The key includes the controller's object name, so the controller is looked up first; saving and
// loading must build the same key.
std::string SwapObject::PlaceKey() {
    FindController();
    return PlaceVarName(mController ? mController->Owner().Name() : std::string(), Owner().Name());
}

void SwapObject::SavePlace() {
    if (!SaveOnPlace) return;
    // A saved place is read before the first write, so an authored place never overwrites it.
    if (!bPlaceSaveIsLoaded) LoadPlace();
    Profile::SaveLocalVar(PlaceKey(), _place ? _place->Owner().Name() : std::string(kNoPlace), SceneName());
}

void SwapObject::LoadPlace() {
    FindController();
    // Set before SetPlace raises its events, so a listener that answers by saving does not start a
    // second load.
    bPlaceSaveIsLoaded = true;
    const std::string key = PlaceKey();
    if (!SaveOnPlace || !Profile::IsLocalVarExist(key, SceneName())) return;
    const std::string saved = Profile::LoadLocalVar<std::string>(key, SceneName());
    if (saved == kNoPlace) {
        SetPlace(nullptr);
        return;
    }
    // The place is found by its object name below the controller, or below the root without one,
    // so place names should be unique there. If the object found carries no place, the item stays
    // where it was.
    const Ref<SceneObject> top = mController ? Ref<SceneObject>(&mController->Owner()) : Owner().Root();
    const Ref<SceneObject> found = TransformExtentions::FindRecursively(top, saved);
    const Ref<SwapObjectPlace> place = found ? found->GetComponent<SwapObjectPlace>() : nullptr;
    if (!place) {
        Log::Error(Owner().Name() + ": the saved place \"" + saved + "\" is not on the board", this);
        return;
    }
    SetPlace(place);
}

void SwapObject::ResetPlace() {
    // Deleted first, so that a load started by SavePlace cannot bring the old place back. Without
    // an InitPlace the item keeps its present place, and that one is saved.
    Profile::DeleteLocalVar(PlaceKey(), SceneName());
    if (InitPlace) SetPlace(InitPlace);
    SavePlace();
}

// Switches.

void SwapObject::SetIsLocked(bool locked) {
    _IsLocked = locked;
    // The lock holds back dragging only; the clickable is left as it is.
    if (MyDragable) MyDragable->SetEnabled(!locked);
}

void SwapObject::SetItemEnabled(bool bEnabled) {
    _IsActive = bEnabled;
    if (MyClickable) MyClickable->SetEnabled(bEnabled);
    if (MyDragable) MyDragable->SetEnabled(bEnabled);
    SetEnabled(bEnabled);
}

void SwapObject::SetIsActive(bool active) {
    SetItemEnabled(active);
    OnItemActivate.Raise();
}

// Selection.

void SwapObject::SetSelected(bool selected) {
    const bool was = _IsSelected;
    _IsSelected = selected;
    PrevPlace = _place;
    // The effect multiplies alpha, so it must run only on a real change; selecting twice would
    // otherwise dim the item twice.
    if (was != selected) ItemSelectEffect();
    if (selected) {
        // Only the first of two taps takes the item: the second one is an exchange.
        const Ref<SwapObject> current = mSwapController ? mSwapController->SelectedItem() : nullptr;
        if (!current || current == Ref<SwapObject>(this)) RaiseTake(/*bDrag=*/false);
        OnItemSelected.Raise(this);
        OnObjectSelected();
        return;
    }
    OnItemUnselected.Raise(this);
    OnObjectUnselected();
}

void SwapObject::ItemSelectEffect() {
    // The factors cancel out, so no original alpha is stored: 0.8 becomes 0.4 on selection and 0.8
    // again after it.
    const float factor = _IsSelected ? 0.5f : 2.0f;
    for (const Ref<SpriteRenderer>& sprite : Owner().GetComponentsInChildren<SpriteRenderer>(Inactive::Include))
        sprite->SetAlpha(sprite->Alpha() * factor);
}

// Events.

void SwapObject::SwapEvent() {
    OnObjectSwapStart.Raise(this, _place);
    OnObjectSwapStartBroadcast.Raise(this, _place);
}

void SwapObject::RaiseTake(bool bDrag) {
    OnObjectTake.Raise(this, _place);
    OnObjectTakeAdvanced.Raise(this, _place, bDrag);
    OnObjectTakeBroadcast.Raise(this, _place);
}

Ref<vxEffect> SwapObject::ShowEffect(Ref<vxEffect> effectTemplate) {
    if (!effectTemplate) return nullptr;
    return vxEffect::InstantiateEffect(effectTemplate, &Owner(), /*bSetPosition=*/true, /*bWorldPositionStays=*/true);
}

// The item's own listeners are asked first; the broadcast is raised only if they leave the click
// unconsumed.
bool SwapObject::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    if (OnItemClick.Raise(this)) return true;
    return OnItemClickBroadcast.Raise(this);
}

bool SwapObject::DropHandler(Ref<DragableObject> obj, Ref<DropZone> zone) {
    const Ref<SwapObjectPlace> place = zone ? zone->Owner().GetComponent<SwapObjectPlace>() : nullptr;
    if (!place) return false;
    // Nothing is moved here: a listener that accepts the drop has to set the new place. If both
    // events refuse, the drag component keeps its return setting.
    if (!OnObjectTryDrop.Raise(this, place) && !OnObjectTryDropBroadcast.Raise(this, place)) return false;
    if (obj) obj->ReturnBackOnce = false;
    return true;
}

void SwapObject::HandleTake(Ref<DragableObject> /*drag*/) {
    _dragStartPos = Owner().Position();
    PrevPlace = _place;
    _isTaked = true;
    // A drag takes over from a selection by tap, so the controller is asked to drop the selection
    // before the take is announced.
    if (_IsSelected && mSwapController) mSwapController->ItemUnselect(this);
    RaiseTake(/*bDrag=*/true);
}

void SwapObject::HandleDragEnd(Ref<DragableObject> /*drag*/) {
    _isTaked = false;
    // A place that differs from the one noted at the take means an exchange; the same place means
    // the item came back.
    if (_place != PrevPlace) {
        SwapEvent();
        return;
    }
    OnObjectReturn.Raise(this, _place);
    OnObjectReturnBroadcast.Raise(this, _place);
}

void SwapObject::HandleSwapEnd(Ref<SwapObject> item) {
    // The controller's event is shared by the whole class and reaches every enabled item, so each
    // one picks out its own.
    if (item != Ref<SwapObject>(this)) return;
    OnObjectSwapEnd.Raise(this, _place);
    OnObjectSwapEndBroadcast.Raise(this, _place);
}

} // namespace Minigames
