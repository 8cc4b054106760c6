/*
 * Pushes loose pieces apart with impulses and keeps the dragged one in mSelected, shared by all
 * pieces. OnDragStart selects the piece and sets its mTriggerBlock; its trigger overlaps then pile
 * up in mCollisions until OnDragEnd pushes them away at triple force and starts Late, which ends
 * the selection. Solid contacts skip the list and push at once through OnCollisionPush. Both ways
 * end in AddImpulseToBody, which respects the limits read from the walls. A placed piece is made
 * kinematic, and OnFixedStep has a pushed piece check its place once it has stopped.
 */
#include "AdvEngine/Minigames/Puzzle/ItemDisplacePhysObj.h"

#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"

#include <algorithm>
#include <limits>

using namespace Engine;
using VX::DragableObject;

ENGINE_TYPE(ItemDisplacePhysObj, Engine::Component, ForcePower, Walls, WallOffset);
ENGINE_TYPE(PuzzleItemDisplacePhys, Engine::Component);

namespace {

RunStatic<Ref<ItemDisplacePhysObj>> mSelected;

bool IsPlaced(const Ref<Collider2D>& collider) {
    if (!collider) return false;
    const Ref<Minigames::PuzzlePiece> piece = collider->Owner().GetComponent<Minigames::PuzzlePiece>();
    return piece && piece->isPlaced;
}

/// How deep two boxes overlap along one axis, from each one's half-size and the distance of their centres.
float Depth(float half, float distance) { return half * (1 - std::min(1.0f, std::abs(distance) / half)); }

} // namespace

Ref<ItemDisplacePhysObj> ItemDisplacePhysObj::Selected() { return *mSelected; }

void ItemDisplacePhysObj::OnCreate() {
    mBody = Owner().GetComponent<Rigidbody2D>();
    mDrag = Owner().GetComponent<DragableObject>();
    mCollider = Owner().GetComponent<Collider2D>();
    mPuzzle = Owner().GetComponent<Minigames::PuzzlePiece>();
    ComputeLimits();
}

// Without a wall that side has no limit.
void ItemDisplacePhysObj::ComputeLimits() {
    constexpr float kFar = std::numeric_limits<float>::max();
    // Y grows upward, so top starts at the largest value and bottom at the lowest. Each wall
    // counts by its inner face: a left wall ending at x = -400 with an offset of 25 gives -375.
    // Read once at creation, so walls moved later do not change the limits.
    ScreenSize = {-kFar, kFar, kFar, -kFar};
    if (!Wall(0) || !Wall(1) || !Wall(2) || !Wall(3)) {
        Log::Error("ItemDisplacePhysObj " + Owner().Name() + ": a wall is not set", this);
    }
    if (const Ref<Collider2D> left = Wall(0)) ScreenSize[0] = left->WorldBounds().max.x + WallOffset;
    if (const Ref<Collider2D> right = Wall(1)) ScreenSize[1] = right->WorldBounds().min.x - WallOffset;
    if (const Ref<Collider2D> top = Wall(2)) ScreenSize[2] = top->WorldBounds().min.y - WallOffset;
    if (const Ref<Collider2D> bottom = Wall(3)) ScreenSize[3] = bottom->WorldBounds().max.y + WallOffset;
}

void ItemDisplacePhysObj::OnFirstFrame() {
    if (mPuzzle && mPuzzle->isPlaced) MakeKinematic();
}

void ItemDisplacePhysObj::OnEnable() { Subscribe(true); }

void ItemDisplacePhysObj::OnDisable() { Subscribe(false); }

void ItemDisplacePhysObj::Subscribe(bool subscribe) {
    if (subscribe) {
        if (mPuzzle) mPuzzle->OnPuzzlePiecePlaced.Add(this, &ItemDisplacePhysObj::HandleOnPuzzlePiecePlaced);
        if (mDrag) mDrag->OnDragStart.Add(this, &ItemDisplacePhysObj::OnDragStart);
        if (mDrag) mDrag->OnDragEnd.Add(this, &ItemDisplacePhysObj::OnDragEnd);
        if (!mCollider) return;
        mCollider->OnCollisionBegin.Add(this, &ItemDisplacePhysObj::OnCollisionPush);
        mCollider->OnCollisionStay.Add(this, &ItemDisplacePhysObj::OnCollisionPush);
        mCollider->OnTriggerBegin.Add(this, &ItemDisplacePhysObj::OnTriggerBegin);
        mCollider->OnTriggerStay.Add(this, &ItemDisplacePhysObj::OnTriggerStay);
        mCollider->OnTriggerEnd.Add(this, &ItemDisplacePhysObj::OnTriggerEnd);
        return;
    }
    if (mPuzzle) mPuzzle->OnPuzzlePiecePlaced.Remove(this, &ItemDisplacePhysObj::HandleOnPuzzlePiecePlaced);
    if (mDrag) mDrag->OnDragStart.Remove(this, &ItemDisplacePhysObj::OnDragStart);
    if (mDrag) mDrag->OnDragEnd.Remove(this, &ItemDisplacePhysObj::OnDragEnd);
    if (!mCollider) return;
    mCollider->OnCollisionBegin.Remove(this, &ItemDisplacePhysObj::OnCollisionPush);
    mCollider->OnCollisionStay.Remove(this, &ItemDisplacePhysObj::OnCollisionPush);
    mCollider->OnTriggerBegin.Remove(this, &ItemDisplacePhysObj::OnTriggerBegin);
    mCollider->OnTriggerStay.Remove(this, &ItemDisplacePhysObj::OnTriggerStay);
    mCollider->OnTriggerEnd.Remove(this, &ItemDisplacePhysObj::OnTriggerEnd);
}

void ItemDisplacePhysObj::AddImpulseToBody(Ref<Collider2D> to, Ref<Collider2D> from) {
    const Ref<Rigidbody2D> toBody = to->AttachedBody();
    const Ref<Rigidbody2D> fromBody = from->AttachedBody();
    if (!toBody || !fromBody) return;
    const Vec2 toHalf = Vec2(to->WorldBounds().Extents());
    const Vec2 fromHalf = Vec2(from->WorldBounds().Extents());
    const Vec2 toPosition = toBody->Owner().Position2D();
    const Vec2 apart = toPosition - fromBody->Owner().Position2D();
    const float length = glm::length(apart);
    // Pieces on the same spot have no direction between them; a zero vector avoids the division
    // and leaves them unpushed.
    const Vec2 direction = length > 1e-5f ? apart / length : Vec2(0, 0);
    // Each Depth term is the half-size minus the distance, at least 0: half-sizes 50 and 30 with
    // centres 40 apart give 10 + 0 = 10.
    const Vec2 depth(Depth(toHalf.x, apart.x) + Depth(fromHalf.x, apart.x),
                     Depth(toHalf.y, apart.y) + Depth(fromHalf.y, apart.y));
    Vec2 push = direction * glm::length(depth) * ForcePower;
    const Vec2 next = toPosition + push;
    // Estimated by adding the push to the position: at x = 480 with the right limit at 500, a push
    // of 30 would reach 510 and turns into -30. Each axis flips by itself.
    if (next.x >= ScreenSize[1] || next.x <= ScreenSize[0]) push.x = -push.x;
    if (next.y >= ScreenSize[2] || next.y <= ScreenSize[3]) push.y = -push.y;
    if (push != Vec2(0, 0)) toBody->AddRelativeForce(push, ForceMode::Impulse);
}

void ItemDisplacePhysObj::OnCollisionPush(Ref<Collider2D> other) {
    const Ref<ItemDisplacePhysObj> selected = *mSelected;
    // The selected piece is not pushed by the pieces it touches; it only pushes them.
    if (selected && other == selected->mCollider) return;
    if (mCollider->AttachedBody() && other->AttachedBody()) AddImpulseToBody(other, mCollider);
}

// While dragged, the piece only gathers what it passes over; the push comes at the drop.
void ItemDisplacePhysObj::OnTriggerBegin(Ref<Collider2D> other) {
    if (mTriggerBlock) {
        mCollisions.push_back(other);
        return;
    }
    OnTriggerPush(other);
}

void ItemDisplacePhysObj::OnTriggerStay(Ref<Collider2D> other) {
    if (!mTriggerBlock) OnTriggerPush(other);
}

void ItemDisplacePhysObj::OnTriggerPush(Ref<Collider2D> other) {
    // The push goes out from the selected piece, whichever piece got the event, and uses the
    // selected one's ForcePower.
    const Ref<ItemDisplacePhysObj> selected = *mSelected;
    if (!selected || !selected->mCollider || !selected->mCollider->AttachedBody()) return;
    if (!other->AttachedBody() || !other->Owner().IsActiveInHierarchy() || other == selected->mCollider) return;
    selected->AddImpulseToBody(other, selected->mCollider);
}

void ItemDisplacePhysObj::OnTriggerEnd(Ref<Collider2D> other) {
    if (!mTriggerBlock) return;
    if (const auto found = std::ranges::find(mCollisions, other); found != mCollisions.end()) mCollisions.erase(found);
}

void ItemDisplacePhysObj::Unselect() {
    // Acts on the selected piece, which need not be this one, and leaves mSelected for the caller
    // to clear. Stopping its routines cancels a waiting Late, which would otherwise clear the
    // selection of a drag begun in the meantime.
    const Ref<ItemDisplacePhysObj> selected = *mSelected;
    if (!selected) return;
    selected->StopAllRoutines();
    if (selected->mDrag) selected->mDrag->SetAllowRigidBody(true);
    if (selected->mCollider) selected->mCollider->SetTrigger(false);
    selected->mTriggerBlock = false;
}

void ItemDisplacePhysObj::OnDragStart(Ref<DragableObject> drag) {
    // Goes first: when the same piece is taken again, Unselect would reset the mTriggerBlock set
    // below.
    Unselect();
    mTriggerBlock = true;
    mSelected = Ref<ItemDisplacePhysObj>(this);
    // Taken by a tap, the piece floats over the others and only gathers them; held by a finger, it shoves them.
    if (drag->IsClickClick()) {
        drag->SetAllowRigidBody(false);
        if (mCollider) mCollider->SetTrigger(true);
        return;
    }
    drag->SetAllowRigidBody(true);
}

bool ItemDisplacePhysObj::TouchesPlacedPiece() const { return std::ranges::any_of(mCollisions, IsPlaced); }

void ItemDisplacePhysObj::OnDragEnd(Ref<DragableObject> drag) {
    // A piece that has just snapped onto its place lies against its placed neighbours: they do not send it back.
    const bool placed = mPuzzle && mPuzzle->isPlaced;
    // Over a placed piece the drop does not count. The selection, mTriggerBlock and mCollisions
    // stay as they are, so no piece is pushed and OnTriggerEnd keeps taking out what this one
    // leaves.
    if (!placed && TouchesPlacedPiece()) {
        drag->ReturnBackOnce = true;
        return;
    }
    mTriggerBlock = false;
    const float power = ForcePower;
    // Raised only for this loop, since OnTriggerPush reads it through the selected piece: 2
    // becomes 6 and then 2 again.
    ForcePower *= 3;
    for (const Ref<Collider2D>& other : std::vector(mCollisions)) {
        if (other) OnTriggerPush(other);
    }
    ForcePower = power;
    mCollisions.clear();
    if (placed) {
        // Unselect finds the piece through mSelected, so it runs before that is cleared.
        Unselect();
        mSelected = nullptr;
        MakeKinematic();
        return;
    }
    StartRoutine(Late(drag));
}

Routine ItemDisplacePhysObj::Late(Ref<DragableObject> drag) {
    // A piece put down after a tap is still a trigger for this second, and with mTriggerBlock off
    // OnTriggerStay goes on pushing what it overlaps at normal force. Unselect then makes it
    // solid.
    co_await Seconds(1);
    drag->SetAllowRigidBody(true);
    if (*mSelected == Ref<ItemDisplacePhysObj>(this)) {
        Unselect();
    } else if (drag->IsClickClick() && mCollider) {
        mCollider->SetTrigger(false);
    }
    mSelected = nullptr;
}

void ItemDisplacePhysObj::HandleOnPuzzlePiecePlaced(Ref<Minigames::PuzzlePiece> /*piece*/, bool /*atStart*/) {
    // Cancels a Late still waiting from the drop.
    StopAllRoutines();
    MakeKinematic();
}

void ItemDisplacePhysObj::MakeKinematic() {
    if (mBody) mBody->SetKinematic(true);
}

// A pushed piece that comes to rest on its place snaps there.
void ItemDisplacePhysObj::OnFixedStep() {
    if (!mBody) return;
    // Compared with exact zero, so a body that still creeps counts as moving. Velocities 0, 3, 1,
    // 0, 0 set mMoved on the second step and check the place once, on the fourth.
    const bool still = mBody->Velocity() == Vec2(0, 0);
    if (!mMoved) {
        mMoved = !still;
        return;
    }
    if (!still) return;
    mMoved = false;
    if (mPuzzle) mPuzzle->CheckPlaceBeforeMove();
}
