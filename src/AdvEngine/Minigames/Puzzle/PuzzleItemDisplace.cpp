/*
 * Pushes loose items away from a dropped one and glides them to free spots. The end of a drag runs
 * CheckIntersect, which sets overlapped items diagonally beside the dropped one and queues those
 * without room, and those newly covered, for FineNewPos, which searches growing ellipses. Both
 * place objects at once through MoveTo, ahead of the next overlap test, and answer the moves,
 * which Glide then replays as animation. The colliders in colliderItem share their indexes with
 * dragItem.
 */
#include "AdvEngine/Minigames/Puzzle/PuzzleItemDisplace.h"

#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Physics/Collider2D.h"

#include <algorithm>
#include <cmath>

using namespace Engine;
using VX::DragableObject;

ENGINE_TYPE(PuzzleItemDisplace, Engine::Component, dragItem, yOffset, screenSizeOffset, useBox2dCollider, ScreenBounds);

namespace {

Vec2 HalfSize(const Ref<Collider2D>& collider) { return Vec2(collider->WorldBounds().Extents()); }
Vec2 Center(const Ref<Collider2D>& collider) { return Vec2(collider->WorldBounds().Center()); }
bool IsFlat(Vec2 halfSize) { return halfSize.x == 0 || halfSize.y == 0; }
// Zero gives -1; CheckIntersect leaves out level centres before it asks for a sign.
float Sign(float value) { return value > 0 ? 1.0f : -1.0f; }

// An item without a PuzzlePiece counts as loose.
bool IsPlaced(const Ref<Collider2D>& collider) {
    const Ref<Minigames::PuzzlePiece> piece = collider->Owner().GetComponent<Minigames::PuzzlePiece>();
    return piece && piece->isPlaced;
}

} // namespace

void PuzzleItemDisplace::OnEnable() {
    // Read once per enabling, so a camera that moves or zooms later is not followed.
    if (const Ref<Camera> camera = Camera::Main()) screenPoint = Vec2(camera->ViewportToWorld(Vec3(1, 1, 0)));
    colliderItem.clear();
    for (const Ref<DragableObject>& drag : dragItem) {
        // A missing drag or collider still takes a slot as null, because GetDragByCollider uses
        // the index found here to look into dragItem.
        colliderItem.push_back(drag ? ColliderOf(drag) : nullptr);
        if (!drag) continue;
        if (!colliderItem.back()) Log::Error("Dragitem boxCollider null " + drag->Owner().Name(), this);
        drag->OnDragEnd.Add(this, &PuzzleItemDisplace::OnDragEnd);
    }
    hasScreenBounds_ = static_cast<bool>(ScreenBounds);
    if (!hasScreenBounds_) return;
    ScreenBoundsMin = ScreenBounds->WorldBounds().min;
    ScreenBoundsMax = ScreenBounds->WorldBounds().max;
}

void PuzzleItemDisplace::OnDisable() {
    for (const Ref<DragableObject>& drag : dragItem) {
        if (drag) drag->OnDragEnd.Remove(this, &PuzzleItemDisplace::OnDragEnd);
    }
}

Ref<Collider2D> PuzzleItemDisplace::ColliderOf(const Ref<DragableObject>& drag) const {
    if (useBox2dCollider) return drag->Owner().GetComponent<BoxCollider2D>();
    return drag->Owner().GetComponent<Collider2D>();
}

void PuzzleItemDisplace::OnDragEnd(Ref<DragableObject> drag) {
    const Ref<Collider2D> dropped = ColliderOf(drag);
    if (!dropped) return;
    // The whole list is worked out before the first glide starts: Glide puts objects back where
    // they came from, which would upset overlap tests still to come.
    for (const MoveToPosition& move : CheckIntersect(dropped)) Glide(move);
}

std::vector<PuzzleItemDisplace::MoveToPosition> PuzzleItemDisplace::CheckIntersect(Ref<Collider2D> dropped) {
    std::vector<MoveToPosition> moves;
    std::vector<Ref<Collider2D>> queue;
    // A piece that has just snapped onto its place lies against its placed neighbours: they do not send it back.
    const bool droppedPlaced = IsPlaced(dropped);
    const Vec2 droppedCenter = Center(dropped);
    const Vec2 droppedHalf = HalfSize(dropped);
    for (const Ref<Collider2D>& other : GetAllOverlaps(dropped)) {
        if (!other->IsActiveAndEnabled()) continue;
        if (IsPlaced(other)) {
            if (droppedPlaced) continue;
            // A loose item on a placed piece is sent back. The break ends only this loop; moves
            // and queue entries gathered before it are still carried out.
            if (const Ref<DragableObject> drag = GetDragByCollider(dropped)) drag->ReturnBackOnce = true;
            break;
        }
        const Vec2 half = HalfSize(other);
        const Vec2 apart = Center(other) - droppedCenter;
        // With centres level on an axis there is no side to push towards, and a flat box has no
        // size to clear, so such items go to the search instead.
        if (apart.x == 0 || apart.y == 0 || IsFlat(droppedHalf) || IsFlat(half)) {
            queue.push_back(other);
            continue;
        }
        // The boxes end up touching at a corner. Dropped at (400, 300) with half size (50, 40),
        // other at (430, 280) with half size (30, 30): apart is (30, -20), the signs are (1, -1),
        // and the new centre is (400 + 80, 300 - 70) = (480, 230).
        const Vec2 beside = droppedCenter + Vec2(Sign(apart.x), Sign(apart.y)) * (droppedHalf + half);
        if (!CheckIfPointInScreen(beside, half)) {
            queue.push_back(other);
            continue;
        }
        moves.push_back(MoveTo(other, beside));
        // Pushed onto a placed piece, which must not move, the item itself has to look for another
        // spot.
        if (OverlapsPlaced(other)) {
            queue.push_back(other);
            continue;
        }
        // Otherwise the item keeps its new spot and those it now covers are queued to make way.
        std::ranges::copy(GetAllOverlaps(other), std::back_inserter(queue));
    }
    std::ranges::copy(FineNewPos(queue, dropped), std::back_inserter(moves));
    return moves;
}

// Gives each queued item the first free spot on the smallest ring that has one. Items are handled
// in order and moved at once, so a later one must avoid the spots taken before it.
std::vector<PuzzleItemDisplace::MoveToPosition>
PuzzleItemDisplace::FineNewPos(const std::vector<Ref<Collider2D>>& colliders, Ref<Collider2D> dropped) {
    std::vector<MoveToPosition> moves;
    for (const Ref<Collider2D>& collider : colliders) {
        // The queue may hold the dropped item, since a pushed neighbour can still touch it; that
        // one stays where the player left it.
        if (!collider->IsActiveAndEnabled() || IsPlaced(collider) || collider == dropped) continue;
        const Vec2 half = HalfSize(collider);
        if (IsFlat(half)) break;
        const Bounds bounds = collider->WorldBounds();
        // The farthest screen edge, counted in half sizes of the item. For a box from x 100 to 160
        // on a screen 1280 wide, the right side gives 1120 / 30, about 37.3; the largest of the
        // four sides bounds the search.
        const float limit = std::max(std::max(bounds.min.x, screenPoint.x - bounds.max.x) / half.x,
                                     std::max(bounds.min.y, screenPoint.y - bounds.max.y) / half.y);
        std::optional<MoveToPosition> found;
        for (float radius = 1; radius < limit && !found; radius += 0.25f) {
            const isBound place = CheckOverlapsCircle(collider, radius);
            if (place.isNoOverlap()) found = MoveTo(collider, Vec2(place.GetBound().Center()));
        }
        // With no free spot on any ring the item stays where it is.
        if (!found) {
            Log::Error("error", this);
            continue;
        }
        moves.push_back(*found);
    }
    return moves;
}

// The angles are whole radians, so the tries scatter round the ellipse rather than sweep it.
PuzzleItemDisplace::isBound PuzzleItemDisplace::CheckOverlapsCircle(Ref<Collider2D> collider, float radius) {
    const Vec2 center = Center(collider);
    const Vec2 half = HalfSize(collider);
    for (int angle = 0; angle < 360; ++angle) {
        const float a = static_cast<float>(angle);
        // The radius counts half sizes on each axis: radius 2 with half size (30, 20) shifts by
        // (60, 0) at angle 0 and by about (32.4, 33.7) at angle 1.
        const Vec2 candidate = center + Vec2(std::cos(a) * radius * half.x, std::sin(a) * radius * half.y);
        if (!CheckIfPointInScreen(candidate, half)) continue;
        const Bounds box = Bounds::FromCenter(Vec3(candidate, 0), Vec3(half * 2.0f, 0));
        // The item's own present box is tested too, so a spot must be clear of where it lies now.
        // At radius 1 a box 60 wide shifts by 30 at most and still meets itself. A true `overlap`
        // in the result means that a free spot was found.
        if (!CheckOverlaps(box)) return {true, box};
    }
    return {};
}

std::vector<Ref<Collider2D>> PuzzleItemDisplace::GetAllOverlaps(Ref<Collider2D> collider) {
    std::vector<Ref<Collider2D>> overlaps;
    const Bounds bounds = collider->WorldBounds();
    for (const Ref<Collider2D>& other : colliderItem) {
        // Disabled colliders are answered too; CheckIntersect and FineNewPos leave them out
        // themselves.
        if (other && other != collider && other->WorldBounds().Intersects(bounds)) overlaps.push_back(other);
    }
    return overlaps;
}

bool PuzzleItemDisplace::CheckOverlaps(const Bounds& bounds) {
    return std::ranges::any_of(colliderItem, [&](const Ref<Collider2D>& other) {
        return other && other->IsActiveAndEnabled() && other->WorldBounds().Intersects(bounds);
    });
}

bool PuzzleItemDisplace::OverlapsPlaced(const Ref<Collider2D>& collider) {
    return std::ranges::any_of(GetAllOverlaps(collider), IsPlaced);
}

Ref<DragableObject> PuzzleItemDisplace::GetDragByCollider(Ref<Collider2D> collider) {
    const auto found = std::ranges::find(colliderItem, collider);
    if (found == colliderItem.end()) return nullptr;
    return dragItem[found - colliderItem.begin()];
}

bool PuzzleItemDisplace::CheckIfPointInScreen(Vec2 center, Vec2 halfSize) const {
    // The left and bottom edges are taken to lie at world 0, so the view must start at the origin.
    // The whole box has to fit, and touching a margin counts as outside.
    return center.x - halfSize.x > screenSizeOffset.x && center.x + halfSize.x < screenPoint.x - screenSizeOffset.x &&
           center.y - halfSize.y > yOffset + screenSizeOffset.y &&
           center.y + halfSize.y < screenPoint.y - screenSizeOffset.y;
}

PuzzleItemDisplace::MoveToPosition PuzzleItemDisplace::MoveTo(const Ref<Collider2D>& collider, Vec2 center) {
    SceneObject& object = collider->Owner();
    // The old position is recorded before the object moves, because Glide starts from it.
    const MoveToPosition move{&object, center - collider->Offset, object.Position2D()};
    object.SetPosition(Vec3(move.moveTo, 0));
    return move;
}

// The object jumps back to where the move began and glides on from there: one moved twice glides only its second
// move.
void PuzzleItemDisplace::Glide(const MoveToPosition& move) const {
    if (NearlyEqual(move.moveTo, move.moveFrom)) return;
    move.obj->SetPosition(Vec3(move.moveFrom, 0));
    // An earlier glide still running would go on pulling the object towards its old target.
    Tweens::Kill(move.obj);
    Vec2 to = move.moveTo;
    if (hasScreenBounds_) to = glm::clamp(to, Vec2(ScreenBoundsMin), Vec2(ScreenBoundsMax));
    const float distance = glm::length(move.moveTo - move.moveFrom);
    // The time grows with the distance before clamping: 320 units on a screen 1280 wide take 640 /
    // 640 = 1 second, and short glides take at least 0.3.
    Tweens::Move(move.obj, Vec3(to, 0), std::max(0.3f, 2 * distance / (0.5f * screenPoint.x)));
}
