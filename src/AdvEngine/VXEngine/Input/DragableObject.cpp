/*
 * Carries a scene object under the pointer and then returns it, snaps it to a grid or leaves it.
 * DragStart records the place to go back to and the pointer offset, DragMove follows the pointer,
 * and the release is split into RestoreParent, DragDrop and DragEnd. DragEnd chooses between a
 * return effect, a plain return and no return, and these routes meet in DragEnded, at once or when
 * the effect reports back. While an effect plays, it holds the input method lock and the gameplay
 * lock; OnDisable unwinds whatever is still under way.
 */
#include "AdvEngine/VXEngine/Input/DragableObject.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/GestureModules.h"
#include "AdvEngine/VXEngine/Input/GestureParams.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/TouchScreen_ClickClickEffect.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Motion/TweenAnimation.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/UI/Image.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <numbers>

ENGINE_TYPE(VX::DragableObject, VX::GestureObjectBase, ReturnBack, ReturnSmoothly, ReturnBackEffect, CursorCentering,
            CursorPoint, LongTouchBeforeDrag, HideChilds, AttachToCursor, ClickRadius, DragSensitivity, direction,
            Restriction, ScrollBounds, SnapOnGrid, GridSize, cursor_, HideCursorIcon, allowClickClick,
            DisableClickClickOnTouchscreen, TakeForMove, SortingOffset, RigidBodySpeed, mAllowRigidBody);
ENGINE_ENUM(VX::DragableObject::directionStyle, None, HorizontalMove, VerticalMove);
ENGINE_ENUM(VX::DragableObject::RestrictionStyle, None, Horizontal, Vertical);

namespace VX {

namespace {

RunStatic<std::vector<Ref<DragableObject>>> dragables;
RunStatic<std::vector<Ref<IDropHandler>>> dropBroadcast;

constexpr float kReturnSeconds = 0.2f;
constexpr float kAlignSeconds = 0.1f;

// Compares the squared length, so 1e-10 here means a vector shorter than 0.00001.
bool IsZero(Vec3 value) { return glm::dot(value, value) < 1e-10f; }

bool IsTouchActive() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsTouchActive();
}

void LockInputMethod(bool locked) {
    if (const Ref<vxInputManager> input = vxInputManager::Instance()) input->LockChangeState = locked;
}

/// The tap-to-take feedback, when the scene has one.
Ref<TouchScreen_ClickClickEffect> ClickClickFeedback() { return TouchScreen_ClickClickEffect::Get(); }

} // namespace

// Entries whose object is gone are dropped first. The caller gets a copy, so creating or
// destroying draggables while walking it does not disturb the walk.
std::vector<Ref<DragableObject>> DragableObject::mDragableList() {
    std::erase_if(*dragables, [](const Ref<DragableObject>& object) { return !object; });
    return *dragables;
}

std::vector<Ref<IDropHandler>>& DragableObject::OnDropBroadcast() { return *dropBroadcast; }

// Life.

void DragableObject::OnCreate() {
    dragables->push_back(this);
    const float offset = GestureManager::GetPlatformModule().GetDragOffsetInScreen();
    // The same distance on both axes: a platform offset of 40 gives (-40, 40) pixels.
    DragOffsetInScreen = Vec3(-offset, offset, 0);
}

void DragableObject::OnEnable() {
    // Looked up only while empty, so a body assigned beforehand is kept.
    if (!mRigidBody) mRigidBody = Owner().GetComponent<Rigidbody2D>();
    GestureObjectBase::OnEnable();
}

// Unregistering first ends a captured drag through the manager, so no finger, cursor hiding or raised sorting
// outlives the object; what is left is a return still under way.
void DragableObject::OnDisable() {
    GestureObjectBase::OnDisable();
    DragStarted = false;
    if (isReturning_) {
        isReturning_ = false;
        // The tween is finished without callbacks, so its own handler will not clear isReturning_;
        // that is why the flag is cleared by hand above.
        Tweens::Complete(Ref<SceneObject>(&Owner()), /*withCallbacks=*/false);
        Owner().SetLocalPosition(back_position);
    }
    // Must be read before the exchange below empties returnEffect_, because the input method lock
    // is released according to it.
    const bool effectPlaying = returnEffect_ || isBackEffectPlaying_;
    // A return effect stops where it is: it would go on moving the item once it is enabled again.
    if (const Ref<vxEffect> effect = std::exchange(returnEffect_, nullptr)) {
        for (const Ref<TweenAnimation>& tween : effect->tweens) {
            if (tween) tween->Kill();
        }
        effect->StopEffect();
        effect->DestroyAll();
    }
    // DragEnd has run but DragEnded was still waiting for the effect. Finishing it here shows
    // hidden children again and lets the OnDragEnded listeners hear of the end.
    if (isDragEnding_) {
        Owner().SetLocalPosition(back_position);
        isDragEnding_ = false;
        DragEnded();
    }
    isBackEffectPlaying_ = false;
    // The input method lock is one plain flag with no owner, so it is cleared only when an effect
    // of this object was playing. The gameplay lock needs no such test, since SetGameplayLocked
    // ignores a call that changes nothing.
    if (effectPlaying) LockInputMethod(false);
    SetGameplayLocked(false);
    DestroyCursor();
}

void DragableObject::OnDestroy() { std::erase(*dragables, Ref<DragableObject>(this)); }

void DragableObject::OnFrame() {
    if (IsOffsetChange) GlideOffset();
}

// The offset between finger and object grows smoothly toward the screen offset.
void DragableObject::GlideOffset() {
    OffsetDelta.z = 0;
    // Moves a share of what is left, ten times the frame time: at 0.02 s a remaining 50 gives a
    // step of 10 and leaves 40, so the glide slows as it closes in.
    const Vec3 step = OffsetDelta * Time::Delta() * 10.0f;
    const Vec3 before = OffsetDelta;
    DragOffset += step;
    OffsetDelta -= step;
    for (int axis = 0; axis < 3; ++axis) {
        // A changed sign means the step went past the goal; that axis stops instead of swinging
        // back.
        if (OffsetDelta[axis] * before[axis] < 0) OffsetDelta[axis] = 0;
    }
    if (IsZero(OffsetDelta)) IsOffsetChange = false;
}

Ref<Camera> DragableObject::GetCamera() {
    // A failed search is not remembered, so the next call tries again.
    if (!CurrentCamera) CurrentCamera = CameraUtilities::FindObjectRenderCamera(&Owner());
    return CurrentCamera;
}

Vec3 DragableObject::PointerWorld(Vec3 position) {
    const Ref<Camera> camera = GetCamera();
    // Without a camera the result is the world origin, which looks like a real point; DragStart,
    // MoveObject and MoveCursor therefore check GetCamera first.
    return camera ? camera->ScreenToWorld(Vec3(position.x, position.y, 0)) : Vec3(0);
}

// Starts.

bool DragableObject::CheckRestriction(Vec2 startPosition, Vec2 position) const {
    if (Restriction == RestrictionStyle::None) return true;
    // The sign is dropped, so up and down count alike, as 0 to 180 degrees. A move of (10, 30) is
    // about 71.6 degrees and passes Horizontal, while (0, 30) is 90 and fails. The two ranges
    // overlap, so a 45 degree diagonal passes both.
    const float angle = std::abs(AngleInDeg(startPosition, position));
    if (Restriction == RestrictionStyle::Horizontal) return angle < 72.5f || angle > 107.5f;
    return angle >= 17.5f && angle <= 162.5f;
}

bool DragableObject::DragStart(Vec3 position, Vec3 startPosition, bool clickClick, bool manual) {
    const bool running = DragStarted;
    WasDropOnZone = nullptr;
    if (running) {
        // A second start is accepted only when the running drag began with a tap and the new one
        // did not. clickClick_ still describes the running drag here; it is overwritten near the
        // end of this method.
        DragAfterClick = clickClick_ && !clickClick;
        if (!DragAfterClick) {
            Log::Error(Owner().Name() + ": Attempt to drag a second time!", this);
            return false;
        }
    } else {
        DragAfterClick = false;
    }
    // A tap or a manual start has no direction to judge, so only touch drags are tested.
    if (!clickClick && !manual && !CheckRestriction(Vec2(startPosition), Vec2(position))) return false;
    const Ref<Camera> camera = GetCamera();
    if (!camera) return false;
    // Raised before back_position is stored, so on a fresh start a listener that moves the object
    // also changes where it will return to.
    OnDragBeforeStart.Raise(this);

    DragStartTime = static_cast<float>(Time::RealNow());
    DragStartScreenPos = camera->WorldToScreen(Owner().Position());
    DragStarted = true;
    IsSwipe = false;
    // Copies for this one drag: DragEnd decides by them, so a listener can change the outcome once
    // without touching the authored settings.
    ReturnBackOnce = ReturnBack;
    ReturnBackEffectOnce = static_cast<bool>(ReturnBackEffect);
    // A touch drag taking over a tap-to-take keeps where the first start came from.
    if (!DragAfterClick) back_position = Owner().LocalPosition();

    const Vec3 world = PointerWorld(position);
    if (CursorCentering) {
        DragOffset = Vec3(0);
        Owner().SetPosition(Vec3(world.x, world.y, 0));
    } else {
        // Kept so that the first move does not make the object jump. With the object at (5, 3) and
        // the pointer at (4, 1) the offset is (1, 2), and MoveObject adds it back to the pointer's
        // point.
        DragOffset = Owner().Position() - Vec3(world.x, world.y, 0);
        IsOffsetChange = !IsZero(DragOffsetInScreen);
        OffsetDelta = Vec3(0);
        if (IsOffsetChange) {
            const Vec3 offsetWorld = PointerWorld(position + DragOffsetInScreen);
            // What the offset still has to gain, paid out by GlideOffset frame by frame.
            // Continuing the example, if the shifted pointer lands at (3, 2), the delta is (-2,
            // -1) and the offset ends at (-1, 1), which is the shifted point minus the pointer.
            OffsetDelta = Vec3(offsetWorld.x, offsetWorld.y, 0) - Owner().Position();
        }
    }

    // A takeover skips this block because the first start already did it; running it again could
    // record the cursor object as the parent to go back to.
    if (!DragAfterClick) {
        back_parent = nullptr;
        if (AttachToCursor) {
            if (!cursor) {
                cursor = SceneObject::Create("Cursor_" + Owner().Name(), GestureManager::IfExists()
                                                                             ? Ref(&GestureManager::IfExists()->Owner())
                                                                             : nullptr);
                cursor->SetLayer(Owner().Layer());
            }
            // The cursor object goes to the pointer before the item is attached. The item keeps
            // its world pose, so from then on it rides at its present distance from the pointer.
            MoveCursor(position);
            back_parent = Owner().Parent();
            Owner().SetParent(cursor, Keep::WorldPose);
        }
        ChangeSort(SortingOffset);
        if (HideChilds) SetChildsVisible(false);
    } else if (AttachToCursor) {
        MoveCursor(position);
    }

    // Set before the events, so listeners asking IsClickClick get the kind of the new start.
    clickClick_ = clickClick;
    OnDragStartBroadcast.Raise(this);
    OnDragStart.Raise(this);
    OnDragStartAdvanced.Raise(this, Vec2(startPosition));
    if (const Ref<TouchScreen_ClickClickEffect> feedback = ClickClickFeedback()) {
        if (clickClick) feedback->EffectAtDragStart(this);
        if (DragAfterClick) feedback->EffectAtDragEnd(this);
    }
    return true;
}

// Moves.

void DragableObject::DragMove(Vec3 position) {
    if (AttachToCursor) {
        MoveCursor(position);
    } else {
        MoveObject(position);
    }
    OnDragMoveBroadcast.Raise(this);
    OnDragMove.Raise(this);
}

void DragableObject::MoveObject(Vec3 position) {
    if (!GetCamera()) return;
    const Vec3 world = PointerWorld(position);
    const Vec3 current = Owner().Position();
    Vec3 target;
    switch (direction) {
    // One axis follows the pointer and the other keeps its present value.
    case directionStyle::VerticalMove: target = Vec3(current.x, world.y + DragOffset.y, 0); break;
    case directionStyle::HorizontalMove: target = Vec3(world.x + DragOffset.x, current.y, 0); break;
    case directionStyle::None:
        if (mRigidBody && mAllowRigidBody) {
            const Vec2 towards =
                Vec2(world.x + DragOffset.x, world.y + DragOffset.y) - mRigidBody->Owner().Position2D();
            // The body is pushed toward the pointer rather than placed. Closer than a tenth of
            // RigidBodySpeed, 10 units at a speed of 100, it gets no push, which also keeps
            // normalize away from a zero vector. DragSensitivity plays no part on this path.
            if (glm::length(towards) > RigidBodySpeed / 10) {
                mRigidBody->AddForce(glm::normalize(towards) * RigidBodySpeed, ForceMode::Impulse);
            }
            return;
        }
        target = Vec3(world.x + DragOffset.x, world.y + DragOffset.y, DragOffset.z);
        break;
    }
    // Measured from where the object is now: at 0.5, an object at 2 with its target at 6 goes to
    // 4, and a further move to the same target takes it to 5.
    if (DragSensitivity != 1) target = current + (target - current) * DragSensitivity;
    Owner().SetPosition(target);
}

void DragableObject::MoveCursor(Vec3 position) {
    if (!cursor || !GetCamera()) return;
    const Vec3 world = PointerWorld(position);
    cursor->SetPosition(Vec3(world.x, world.y, 0));
}

// Ends.

void DragableObject::RestoreParent() {
    // ChangeSort ignores a lowering that has no raise before it, so a repeated call does not push
    // the orders down twice.
    ChangeSort(-SortingOffset);
    if (back_parent && Owner().Parent() != back_parent) Owner().SetParent(back_parent, Keep::WorldPose);
}

void DragableObject::ContinueDrag() {
    // Undoes RestoreParent: raised again and, when there is a cursor object to ride on, attached
    // to it without a visible jump.
    ChangeSort(SortingOffset);
    if (back_parent && cursor) Owner().SetParent(cursor, Keep::WorldPose);
}

bool DragableObject::DragDrop(Ref<DropZone> zone) {
    bool accepted = AskDropHandlers(OnDropBroadcast(), Ref<DragableObject>(this), zone);
    // The object's own handlers are asked only when no broadcast handler accepted.
    if (!accepted) accepted = AskDropHandlers(OnDrop, Ref<DragableObject>(this), zone);
    // Written after the handlers have run, so during their calls it does not name this zone yet.
    WasDropOnZone = zone;
    return accepted;
}

void DragableObject::CheckSwipe() {
    IsSwipe = false;
    const Ref<Camera> camera = GetCamera();
    const Ref<GestureManager> manager = GestureManager::IfExists();
    const Ref<GestureParams> params = manager ? manager->Params : nullptr;
    if (!camera || !params) return;
    // Measures how far the object itself has moved on the screen, not the pointer, so axis limits
    // and sensitivity count too.
    const float moved = glm::distance(Vec2(camera->WorldToScreen(Owner().Position())), Vec2(DragStartScreenPos));
    const double held = Time::RealNow() - DragStartTime;
    // The threshold is in milliseconds: 300 allows a hold of up to 0.3 seconds.
    IsSwipe = moved > params->GetSwipeDistance() && held <= params->SwipeTimeTreshold / 1000.0;
}

void DragableObject::DragEnd() {
    // Judged before the events so that their listeners can read IsSwipe.
    CheckSwipe();
    OnDragEndBroadcast.Raise(this);
    OnDragEnd.Raise(this);

    if (!ReturnBackOnce) {
        DragEnded();
    } else if (ReturnBackEffectOnce && ReturnBackEffect && IsActiveAndEnabled()) {
        // Finishes tweens still running on the object so that they do not compete with the effect
        // for its position.
        Tweens::Complete(Ref<SceneObject>(&Owner()));
        returnEffect_ = ReturnBackEffect->ApplyForObject(&Owner());
        if (returnEffect_) {
            LockInputMethod(true);
            SetGameplayLocked(true);
            // Set before the callback is handed over: ReturnEffectFinished calls DragEnded only
            // while this is true, and OnDisable uses it to see that an end is still owed.
            isDragEnding_ = true;
            returnEffect_->WaitForAnimationContinues(Callback<>(this, &DragableObject::ReturnEffectFinished));
        } else {
            BackPosition();
            DragEnded();
        }
    } else {
        BackPosition();
        // Does not wait for a smooth return: the drag counts as ended while that tween may still
        // be running, which IsReturning tells.
        DragEnded();
    }
    DestroyCursor();
    if (clickClick_) {
        if (const Ref<TouchScreen_ClickClickEffect> feedback = ClickClickFeedback()) feedback->EffectAtDragEnd(this);
    }
}

void DragableObject::ReleaseEffectLocks() {
    LockInputMethod(false);
    SetGameplayLocked(false);
}

void DragableObject::ReturnEffectFinished() {
    // Runs before the locks are released and before isDragEnding_ is cleared, so OnDragEnded
    // listeners are still called under the gameplay lock.
    if (isDragEnding_) DragEnded();
    ReleaseEffectLocks();
    if (const Ref<vxEffect> effect = std::exchange(returnEffect_, nullptr)) effect->DestroyAll();
    isDragEnding_ = false;
}

void DragableObject::BackPosition() {
    isReturning_ = false;
    Tweens::Complete(Ref<SceneObject>(&Owner()));
    // back_position is local to the parent the object had at drag start, so RestoreParent has to
    // come first when it rode on a cursor object. An inactive or disabled object skips the tween
    // and jumps there.
    if (ReturnSmoothly && IsActiveAndEnabled()) {
        isReturning_ = true;
        Tweens::Move(&Owner(), back_position, kReturnSeconds, Space::Local).OnComplete(Callback<>(this, [this] {
            isReturning_ = false;
        }));
        return;
    }
    Owner().SetLocalPosition(back_position);
}

void DragableObject::DragEnded() {
    // Cleared before the events, so a listener may start a new drag without being refused as a
    // second one.
    DragStarted = false;
    if (HideChilds) SetChildsVisible(true);
    if (SnapOnGrid) DoAlignOnGrid();
    OnDragEndedBroadcast.Raise(this);
    OnDragEnded.Raise(this);
}

void DragableObject::DoAlignOnGrid() {
    Vec3 position = Owner().LocalPosition();
    // Only VerticalMove snaps along y; for None the axis is never used, because the test below
    // fails.
    const int axis = direction == directionStyle::VerticalMove ? 1 : 0;
    // No cell size, no grid: nothing moves, but whoever waits for the snap still hears of it.
    if (GridSize > 0 && direction != directionStyle::None) {
        const float start = ScrollBounds.x;
        const auto last = static_cast<int>(std::lround((ScrollBounds.y - start) / GridSize));
        // Rounds to the nearest cell inside the bounds. With bounds 0 to 100 and a cell of 30 the
        // last index is 3: position 50 gives index 2 and lands on 60, position 130 gives 4, is
        // held at 3 and lands on 90. The max keeps clamp's upper limit from falling below 0.
        const auto index =
            std::clamp(static_cast<int>(std::lround((position[axis] - start) / GridSize)), 0, std::max(last, 0));
        position[axis] = start + GridSize * static_cast<float>(index);
    }
    Tweens::Move(&Owner(), position, kAlignSeconds, Space::Local)
        .OnComplete(Callback<>(this, &DragableObject::AlignEnded));
}

void DragableObject::AlignEnded() {
    OnAlignEnd.Raise(this);
    OnAlignEndBroadcast.Raise(this);
}

// Sorting, children and the cursor object.

void DragableObject::ChangeSort(int32_t delta) {
    const bool raise = delta > 0;
    // The flag makes raising and lowering strictly alternate, so an order of 5 goes to 1005 and
    // back to 5 even if a start or an end is repeated.
    if (delta == 0 || raise == sortRaised_) return;
    sortRaised_ = raise;
    // Inactive children must be included: HideChilds may have switched them off after the raise,
    // and RestoreParent lowers the object before DragEnded shows them again.
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->SetSortingOrder(renderer->SortingOrder() + delta);
    }
    // Sibling indexes clamp, so adding and taking away would not come back: each image's own index is kept.
    if (raise) {
        raisedSiblings_.clear();
        for (const Ref<UI::Image>& image : Owner().GetComponentsInChildren<UI::Image>(Inactive::Include)) {
            SceneObject& object = image->Owner();
            raisedSiblings_.emplace_back(&object, object.SiblingIndex());
            object.SetSiblingIndex(object.SiblingIndex() + delta);
        }
        return;
    }
    // The list is emptied as it is taken, and objects destroyed during the carry are skipped.
    for (const auto& [object, index] : std::exchange(raisedSiblings_, {})) {
        if (object) object->SetSiblingIndex(index);
    }
}

void DragableObject::SetChildsVisible(bool visible) {
    if (!visible) {
        HidedObjects.clear();
        for (const Ref<SceneObject>& child : Owner().Children()) {
            // Children that were already inactive are not recorded, so showing the rest later does
            // not switch them on.
            if (!child->IsActiveSelf()) continue;
            child->SetActive(false);
            HidedObjects.push_back(child);
        }
        return;
    }
    for (const Ref<SceneObject>& child : std::exchange(HidedObjects, {})) {
        if (child) child->SetActive(true);
    }
}

void DragableObject::DestroyCursor() {
    // The member is emptied at once, so the next drag that needs a cursor object creates a new
    // one.
    const Ref<SceneObject> old = std::exchange(cursor, nullptr);
    if (!old) return;
    // Never take the item down with its cursor.
    if (Owner().IsWithin(old)) Owner().SetParent(back_parent, Keep::WorldPose);
    Destroy(old);
}

// Outside a drag.

void DragableObject::BackItemEffect() {
    if (!IsActiveAndEnabled()) return;
    Tweens::Complete(Ref<SceneObject>(&Owner()));
    // With no effect assigned, the object goes back by tween or jump to the place stored at the
    // last drag start.
    if (!ReturnBackEffect) {
        BackPosition();
        return;
    }
    const Ref<vxEffect> effect = ReturnBackEffect->ApplyForObject(&Owner());
    if (!effect) return;
    LockInputMethod(true);
    SetGameplayLocked(true);
    // A flag apart from isDragEnding_, because no drag is ending here: BackEffectFinished releases
    // the locks without calling DragEnded.
    isBackEffectPlaying_ = true;
    returnEffect_ = effect;
    effect->WaitForAnimationContinues(Callback<>(this, &DragableObject::BackEffectFinished));
}

void DragableObject::BackEffectFinished() {
    isBackEffectPlaying_ = false;
    ReleaseEffectLocks();
    if (const Ref<vxEffect> effect = std::exchange(returnEffect_, nullptr)) effect->DestroyAll();
}

bool DragableObject::IsClickClickAllowed() const {
    return allowClickClick && !(DisableClickClickOnTouchscreen && IsTouchActive());
}

void DragableObject::SetGameplayLocked(bool locked) {
    // Repeated calls stop here, so this object takes and gives up its lock in pairs. The flag
    // changes only after the manager has been told; with no manager, a later call can try again.
    if (locked == isLockInputThisClass_) return;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    game->SetGameplayLocked(locked, &Owner());
    isLockInputThisClass_ = locked;
}

void DragableObject::ProcessZoneOver(bool over) {
    if (!over) {
        GestureObjectBase::ProcessZoneOver(over);
        return;
    }
    // The object's own cursor goes before the one OverCursor supplies.
    ShowOverCursor(cursor_ ? cursor_ : OverCursor());
}

// For scene scripts.

float DragableObject::AngleInDeg(Vec2 from, Vec2 to) {
    // Counted from the positive x axis in the range -180 to 180: from (0, 0) to (0, 5) gives 90,
    // to (0, -5) gives -90.
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
}

void DragableObject::CheckBoundsX() {
    // Two zeros mean no bounds. Otherwise x must not exceed y, as clamp requires. An object
    // already inside is not written to; one that is moved gets a local z of 0.
    if (ScrollBounds == Vec2(0)) return;
    Vec3 position = Owner().LocalPosition();
    const float clamped = std::clamp(position.x, ScrollBounds.x, ScrollBounds.y);
    if (clamped == position.x) return;
    Owner().SetLocalPosition(Vec3(clamped, position.y, 0));
}

void DragableObject::CheckBoundsY() {
    if (ScrollBounds == Vec2(0)) return;
    Vec3 position = Owner().LocalPosition();
    // ScrollBounds holds a single pair, so the same two numbers limit y here and x in
    // CheckBoundsX.
    const float clamped = std::clamp(position.y, ScrollBounds.x, ScrollBounds.y);
    if (clamped == position.y) return;
    Owner().SetLocalPosition(Vec3(position.x, clamped, 0));
}

Ref<RootObject> DragableObject::GetRootObject(Ref<DragableObject> dragable) {
    return dragable ? ScenesLoader::GetSceneRoot(&dragable->Owner()) : nullptr;
}

bool DragableObject::IsPause(Ref<RootObject> root) {
    if (!root) {
        // A missing root is logged and counts as not paused.
        Log::Error("advGestureManager: root_obj == null");
        return false;
    }
    return vxApplication::IsPause(root);
}

} // namespace VX
