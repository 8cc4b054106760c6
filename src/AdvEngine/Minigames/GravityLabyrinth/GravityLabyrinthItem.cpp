#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthItem.h"

#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthController.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthPoint.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthRules.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "Engine/Physics/Collider2D.h"

#include <algorithm>
#include <vector>

ENGINE_TYPE(Minigames::GravityLabyrinthItem, Engine::Component, InitialPoint, TargetPoint, Controller, Speed, MoveSound,
            WinOffset, WinMoveSound);

namespace Minigames {

void GravityLabyrinthItem::OnCreate() {
    MyCollider = Owner().GetComponent<Collider2D>();
    if (!MyCollider) return;
    const Vec3 size = MyCollider->WorldBounds().Size();
    halfSize = std::max(size.x, size.y) / 2;
}

bool GravityLabyrinthItem::IsInTargetPosition() const { return !TargetPoint || CurrentPoint == TargetPoint; }

void GravityLabyrinthItem::HoldGameplayLock(bool hold) {
    if (hold == holdsLock_) return;
    holdsLock_ = hold;
    if (const Ref<GameManager> game = GameManager::Instance()) game->SetGameplayLocked(hold, &Owner(), false);
}

// Finding the way down.

Ref<GravityLabyrinthPoint> GravityLabyrinthItem::StepDown(Ref<GravityLabyrinthPoint> from, bool mustBeFree) {
    if (!from) {
        Log::Error(Owner().Name() + ": GravityLabyrinthItem: currPoint is not selected!", this);
        return nullptr;
    }
    // Unset entries are left out; the controller reports them once.
    std::vector<Ref<GravityLabyrinthPoint>> neighbours;
    std::vector<GravityLabyrinthRules::Neighbour> seen;
    for (const Ref<GravityLabyrinthPoint>& point : from->NeighboringPoints) {
        if (!point) continue;
        neighbours.push_back(point);
        seen.push_back({point->Owner().Position().y, point->IsFree()});
    }
    const std::optional<size_t> below =
        GravityLabyrinthRules::StepDown(from->Owner().Position().y, seen, halfSize, mustBeFree);
    return below ? neighbours[*below] : nullptr;
}

Ref<GravityLabyrinthPoint> GravityLabyrinthItem::GetDownPoint(Ref<GravityLabyrinthPoint> point) {
    return StepDown(point, /*mustBeFree=*/false);
}

Ref<GravityLabyrinthPoint> GravityLabyrinthItem::GetFreeDownPoint() {
    if (IsFalling()) return nullptr;
    if (!CurrentPoint) {
        Log::Error(Owner().Name() + ": GravityLabyrinthItem: Current point is not selected!", this);
        return nullptr;
    }
    // Every step goes strictly lower, so the walk ends.
    Ref<GravityLabyrinthPoint> lowest;
    for (Ref<GravityLabyrinthPoint> next = StepDown(CurrentPoint, true); next; next = StepDown(next, true)) {
        lowest = next;
    }
    return lowest;
}

// Falling.

void GravityLabyrinthItem::FallStart(Ref<GravityLabyrinthPoint> point) {
    FallToPoint = point;
    point->MoveToPointItem = this;
    if (CurrentPoint && CurrentPoint->CurrentItem == Ref<GravityLabyrinthItem>(this))
        CurrentPoint->CurrentItem = nullptr;
    CurrentPoint = nullptr;
    if (!MoveSound) return;
    MoveSound->StopMe();
    MoveSound->PlayMe();
}

bool GravityLabyrinthItem::Fall(float seconds) {
    Vec3 at = Owner().Position();
    at.y -= Speed * seconds;
    Owner().SetPosition(at);
    return at.y <= FallToPoint->Owner().Position().y;
}

void GravityLabyrinthItem::FallEnd() {
    if (!FallToPoint) return;
    CurrentPoint = FallToPoint;
    FallToPoint = nullptr;
    CurrentPoint->CurrentItem = this;
    if (CurrentPoint->MoveToPointItem == Ref<GravityLabyrinthItem>(this)) CurrentPoint->MoveToPointItem = nullptr;
    AlignByPoint();
    if (MoveSound) MoveSound->StopMe();
}

// Lying still.

void GravityLabyrinthItem::AlignByPoint() {
    if (CurrentPoint) Owner().SetPosition(CurrentPoint->Owner().Position());
}

void GravityLabyrinthItem::Align() {
    if (!CurrentPoint) return;
    const Ref<GravityLabyrinthPoint> down = GetDownPoint(CurrentPoint);
    if (!down) return;
    const Ref<GravityLabyrinthItem> below = down->CurrentItem ? down->CurrentItem : down->MoveToPointItem;
    if (!below) return;
    Vec3 at = Owner().Position();
    at.y = down->Owner().Position().y + below->halfSize + halfSize;
    Owner().SetPosition(at);
}

} // namespace Minigames
