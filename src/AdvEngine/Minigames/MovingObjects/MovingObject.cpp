/*
 * Runs a draggable piece: it finds the components on its object, passes their drag events on as
 * piece events, and keeps position and sorting in Profile under the object's name and scene.
 * OnCreate records the authored position before OnFirstFrame loads the saved one, so a reset has a
 * place to fall back to. A drop enters through DropHandler, which asks OnDragDrop and saves the
 * position only if the drop counted. SaveSort and LoadSort also hand the top sorting order on as
 * the touch priority.
 */
#include "AdvEngine/Minigames/MovingObjects/MovingObject.h"

#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Renderer.h"

#include <algorithm>

ENGINE_TYPE(Minigames::MovingObject, Engine::Component, SortingWithChilds, mRends, mCur_rend, mClick_obj, mDrag_obj,
            mDrop_zone, mRotate_obj, ObjectMovedEffect, DragOffsetEnabled, SaveEnabled);

namespace Minigames {

void MovingObject::OnCreate() {
    GetComponents();
    InitLocalPosition = Owner().LocalPosition();
}

void MovingObject::OnFirstFrame() {
    LoadPos();
    // Uses the authored orders first, because LoadSort returns early when nothing is saved and
    // would leave the priority unset.
    SetTouchPriority(GetMaxSortingOrder());
    LoadSort();
    if (mDrag_obj) {
        mDrag_obj->DisableClickClickOnTouchscreen = true;
        // The piece may already be in the list; a second entry would let one drop be handled
        // twice.
        if (std::ranges::find(mDrag_obj->OnDrop, Ref<IDropHandler>(this)) == mDrag_obj->OnDrop.end()) {
            mDrag_obj->OnDrop.push_back(this);
        }
        mDrag_obj->OnDragMove.Add(this, &MovingObject::OnDragMove);
        mDrag_obj->OnDragBeforeStart.Add(this, &MovingObject::OnDragBeforeStart);
        mDrag_obj->OnDragStart.Add(this, &MovingObject::OnDragStart);
        if (!DragOffsetEnabled) mDrag_obj->DragOffsetInScreen = Vec3(0);
    }
}

void MovingObject::OnDestroy() {
    if (mDrag_obj) std::erase(mDrag_obj->OnDrop, Ref<IDropHandler>(this));
}

void MovingObject::GetComponents() {
    if (mComponentsGeted) return;
    // Set before the search and not cleared here, so components added to the object later are not
    // picked up.
    mComponentsGeted = true;
    SceneObject& self = Owner();
    if (!mCur_rend) mCur_rend = self.GetComponent<Renderer>();
    if (!mCur_rend) SortingWithChilds = true;
    // Inactive children are included so that they shift with the band and still fit into it when
    // they are shown later.
    if (mRends.empty()) mRends = self.GetComponentsInChildren<Renderer>(Inactive::Include);
    if (!mClick_obj) mClick_obj = self.GetComponent<ClickableObject>();
    if (!mDrag_obj) mDrag_obj = self.GetComponent<DragableObject>();
    if (!mDrop_zone) mDrop_zone = self.GetComponent<DropZone>();
    if (!mRotate_obj) mRotate_obj = self.GetComponent<RotateObject>();
}

const std::string& MovingObject::SceneName() {
    // Looked up on first use and kept; an empty result is looked up again on the next call.
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

Ref<ClickableObject> MovingObject::GetClickObj() {
    GetComponents();
    return mClick_obj;
}

Ref<DragableObject> MovingObject::GetDragObj() {
    GetComponents();
    return mDrag_obj;
}

Ref<RotateObject> MovingObject::GetRotateObj() {
    GetComponents();
    return mRotate_obj;
}

std::string MovingObject::Key(std::string_view suffix) const { return Owner().Name() + std::string(suffix); }

// Sorting.

bool MovingObject::SortsAlone() const { return mCur_rend && !SortingWithChilds; }

int32_t MovingObject::GetSortingOrdersCount() {
    GetComponents();
    // Counts renderers, not distinct orders: a band with orders 3, 3 and 5 takes 3.
    return SortsAlone() ? 1 : static_cast<int32_t>(mRends.size());
}

int32_t MovingObject::GetMaxSortingOrder() {
    GetComponents();
    if (SortsAlone()) return mCur_rend->SortingOrder();
    std::optional<int32_t> top;
    for (const Ref<Renderer>& renderer : mRends) {
        // The first renderer found supplies the starting value, so a band wholly below zero comes
        // out right: -5 and -2 give -2, not 0.
        if (renderer) top = std::max(top.value_or(renderer->SortingOrder()), renderer->SortingOrder());
    }
    return top.value_or(0);
}

void MovingObject::SetSortingOrder(int32_t max) {
    GetComponents();
    if (SortsAlone()) {
        mCur_rend->SetSortingOrder(max);
        return;
    }
    // One shift for the whole band keeps its gaps: orders 3, 4 and 7 with max 20 shift by 13 to
    // 16, 17 and 20.
    const int32_t shift = max - GetMaxSortingOrder();
    for (const Ref<Renderer>& renderer : mRends) {
        if (renderer) renderer->SetSortingOrder(renderer->SortingOrder() + shift);
    }
}

void MovingObject::SetTouchPriority(int32_t priority) {
    const Ref<GestureObjectBase> kinds[] = {mClick_obj, mDrag_obj, mDrop_zone, mRotate_obj};
    for (const Ref<GestureObjectBase>& kind : kinds) {
        if (kind) kind->SetPriority(priority);
    }
}

void MovingObject::SaveSort() {
    const int32_t top = GetMaxSortingOrder();
    Profile::SaveLocalVar(Key("_sort"), top, SceneName());
    SetTouchPriority(top);
}

void MovingObject::LoadSort() {
    // With nothing saved, the authored orders and the priority set from them stay.
    if (!Profile::IsLocalVarExist(Key("_sort"), SceneName())) return;
    const int32_t top = Profile::LoadLocalVar<int32_t>(Key("_sort"), SceneName());
    SetSortingOrder(top);
    SetTouchPriority(top);
}

// Switches and colour.

void MovingObject::SetMovingEnabled(bool bEnabled) {
    // Going through GetDragObj makes this work even before OnCreate has run, as the getter finds
    // the components itself.
    if (const Ref<DragableObject> drag = GetDragObj()) drag->SetEnabled(bEnabled);
}

void MovingObject::SetActive(bool p) {
    SetEnabled(p);
    SetMovingEnabled(p);
}

Rgba MovingObject::GetObjectColor() {
    GetComponents();
    // Only the piece's own renderer is asked; a piece drawn by its children alone reports white.
    return mCur_rend ? mCur_rend->Color() : Rgba{1, 1, 1, 1};
}

void MovingObject::SetObjectColor(Rgba objColor) {
    GetComponents();
    if (mCur_rend) mCur_rend->SetColor(objColor);
}

// Drags and drops.

void MovingObject::OnDragBeforeStart(Ref<DragableObject> /*drag*/) {
    OnObjectBeforeTake.Raise(this);
    OnObjectBeforeTakeBroadcast.Raise(this);
}

void MovingObject::OnDragStart(Ref<DragableObject> /*drag*/) {
    OnObjectTake.Raise(this);
    OnObjectTakeBroadcast.Raise(this);
}

void MovingObject::OnDragMove(Ref<DragableObject> /*drag*/) { OnObjectMove.Raise(this); }

bool MovingObject::DropHandler(Ref<DragableObject> obj, Ref<DropZone> zone) {
    const bool accepted = OnDragDrop(obj, zone);
    // Saved after OnDragDrop, so a position snapped by one of its handlers is the one stored.
    if (accepted) SavePos();
    return accepted;
}

bool MovingObject::OnDragDrop(Ref<DragableObject> obj, Ref<DropZone> /*zone*/) {
    // Before the return test, so that a handler that snaps the piece can let the drop count.
    OnObjectBeforeMove.Raise(this);
    // A piece that is to return has not moved: no effect plays, no moved event is raised, and the
    // false answer keeps DropHandler from saving.
    if (obj && obj->ReturnBackOnce) return false;
    PlayEffectOnce(ObjectMovedEffect);
    OnObjectMoved.Raise(this);
    OnObjectMovedBroadcast.Raise(this);
    return true;
}

void MovingObject::PlayEffectOnce(Ref<vxEffect> effectTemplate) {
    if (!effectTemplate) return;
    // Each call makes its own instance, so destroying it at the end leaves the template ready for
    // the next drop.
    const Ref<vxEffect> effect =
        vxEffect::InstantiateEffect(effectTemplate, &Owner(), /*bSetPosition=*/true, /*bWorldPositionStays=*/true);
    if (!effect) return;
    effect->WaitForAnimationContinues(Callback<>(effect, [effect] { Destroy(&effect->Owner()); }));
}

// Saved position.

void MovingObject::SavePos() {
    if (!SaveEnabled) return;
    const Vec3 position = Owner().LocalPosition();
    // Only x and y are stored; depth is not remembered.
    Profile::SaveLocalVar(Key("_X"), position.x, SceneName());
    Profile::SaveLocalVar(Key("_Y"), position.y, SceneName());
}

void MovingObject::LoadPos() {
    // Testing "_X" is enough, since SavePos writes both keys together.
    if (!SaveEnabled || !Profile::IsLocalVarExist(Key("_X"), SceneName())) return;
    Owner().SetLocalPosition2D(
        {Profile::LoadLocalVar<float>(Key("_X"), SceneName()), Profile::LoadLocalVar<float>(Key("_Y"), SceneName())});
}

// Does not look at SaveEnabled, so a reset position is stored even for a piece whose ordinary
// position is not.
void MovingObject::SaveActivateLocalPosition() {
    const Vec3 position = Owner().LocalPosition();
    Profile::SaveLocalVar(Key("_actX"), position.x, SceneName());
    Profile::SaveLocalVar(Key("_actY"), position.y, SceneName());
}

bool MovingObject::LoadActivatePosition() {
    if (!Profile::IsLocalVarExist(Key("_actX"), SceneName())) return false;
    Owner().SetLocalPosition2D({Profile::LoadLocalVar<float>(Key("_actX"), SceneName()),
                                Profile::LoadLocalVar<float>(Key("_actY"), SceneName())});
    return true;
}

void MovingObject::ResetPos() {
    if (!LoadActivatePosition()) Owner().SetLocalPosition(InitLocalPosition);
    // Makes the reset position the one that the next LoadPos finds, unless SaveEnabled is off.
    SavePos();
}

// The base reset covers the position only; sorting orders stay as they are.
void MovingObject::Reset() { ResetPos(); }

} // namespace Minigames
