/*
 * Runs a board on which dragged nodes must end with no rope crossing another. Node events lead to
 * HandleMove and HandleMoveEnd, which run CheckIntersection; that rewrites the IsIntersection
 * flags of the listed ropes, and CheckWinState only reads them. A crossing test must therefore
 * come before a win test, as it does at activation and at a drop.
 */
#include "AdvEngine/Minigames/Ropes/RopeController.h"

#include "AdvEngine/Minigames/Ropes/Rope.h"
#include "AdvEngine/Minigames/Ropes/RopeItem.h"
#include "AdvEngine/Minigames/Ropes/RopeRules.h"
#include "Engine/Physics/Collider2D.h"

#include <fmt/format.h>

ENGINE_TYPE(Minigames::RopeController, Minigames::MinigameController, Items, CheckIntersectionStep, MoveRect,
            PrevPosition);

namespace Minigames {

void RopeController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    ReportBadBoard();
}

void RopeController::OnDestroy() {
    // The nodes' events hold handlers bound to this object, so they are removed before the base
    // class is torn down.
    for (const Ref<RopeItem>& item : Items) Unsubscribe(item);
    MinigameController::OnDestroy();
}

void RopeController::ReportBadBoard() {
    for (size_t i = 0; i < Items.size(); ++i) {
        const Ref<RopeItem>& item = Items[i];
        if (!item) {
            Log::Error(fmt::format("RopeController {}: node {} is not set", Owner().Name(), i), this);
            continue;
        }
        // A rope listed by both of its nodes is reported once from each.
        for (const Ref<Rope>& rope : item->Ropes) {
            if (!rope) {
                Log::Error(fmt::format("RopeController {}: node {} lists a rope that is not set", Owner().Name(),
                                       item->Owner().Name()),
                           this);
            } else if (!HasEnds(rope)) {
                Log::Error(fmt::format("RopeController {}: rope {} lacks a node and is left out", Owner().Name(),
                                       rope->Owner().Name()),
                           this);
            } else if (rope->Item1 == rope->Item2) {
                Log::Error(fmt::format("RopeController {}: rope {} is tied twice to {} and has no length",
                                       Owner().Name(), rope->Owner().Name(), item->Owner().Name()),
                           this);
            }
        }
    }
}

bool RopeController::HasEnds(const Ref<Rope>& rope) { return rope && rope->Item1 && rope->Item2; }

void RopeController::Unsubscribe(const Ref<RopeItem>& item) {
    if (!item) return;
    item->OnMoveStart.Remove(this, &RopeController::HandleMoveStart);
    item->OnMove.Remove(this, &RopeController::HandleMove);
    item->OnMoveEnd.Remove(this, &RopeController::HandleMoveEnd);
}

void RopeController::SetMinigameActive(bool bActive) {
    for (const Ref<RopeItem>& item : Items) {
        if (!item) continue;
        item->SetEnabled(bActive);
        // Once each, however often the board is started again.
        Unsubscribe(item);
        // Subscribed even when bActive is false: a disabled node no longer hears its drag, so
        // these handlers stay silent.
        item->OnMoveStart.Add(this, &RopeController::HandleMoveStart);
        item->OnMove.Add(this, &RopeController::HandleMove);
        item->OnMoveEnd.Add(this, &RopeController::HandleMoveEnd);
    }
    CheckIntersection();
    CheckWinState();
}

void RopeController::HandleMoveStart(Ref<RopeItem> item) {
    // The first move event is thus measured from the world origin, so a node farther from it than
    // the step is tested at once.
    PrevPosition = Vec3(0);
    OnItemMoveStart(item);
}

void RopeController::HandleMove(Ref<RopeItem> item) {
    // Confined first, so that the crossing test sees the position the node really keeps.
    CheckMoveBounds(item);
    const Vec3 position = item->Owner().Position();
    if (glm::distance(position, PrevPosition) > CheckIntersectionStep) TestWhileMoving(item);
    // Updated at every event, so the distance is per event and does not add up: with a step of
    // 0.1, events 0.05 apart run no test until the drop.
    PrevPosition = position;
}

void RopeController::HandleMoveEnd(Ref<RopeItem> item) {
    // Tested whatever the distance, because CheckWinState below relies on flags that match the
    // final position.
    TestWhileMoving(item);
    PrevPosition = item->Owner().Position();
    CheckWinState();
}

void RopeController::TestWhileMoving(Ref<RopeItem> item) {
    OnItemMoveBeforeCheckIntersection(item);
    CheckIntersection();
    OnItemMoveAfterCheckIntersecion(item);
}

void RopeController::CheckMoveBounds(Ref<RopeItem> item) {
    if (!MoveRect || !item) return;
    const Ref<Collider2D> collider = item->MyCollider2D();
    if (!collider) {
        Log::Error(item->ToString() + ": No Collider2D component", this);
        return;
    }
    const Bounds rect = MoveRect->WorldBounds();
    const Bounds node = collider->WorldBounds();
    Vec3 position = item->Owner().Position();
    for (int axis = 0; axis < 2; ++axis) {
        // The collider's box is confined, not the node's centre: with a range from 0 to 10 and a
        // box from 9.5 to 10.5, the node moves by -0.5. Depth is left alone.
        position[axis] += RopeRules::ConfinementShift(rect.min[axis], rect.max[axis], node.min[axis], node.max[axis]);
    }
    item->Owner().SetPosition(position);
}

bool RopeController::CheckIntersection() {
    // All flags are cleared in a pass of their own, since a crossing flags both ropes; clearing
    // inside the test loop would wipe flags set by earlier ropes. Ropes lacking a node are cleared
    // too.
    for (const Ref<RopeItem>& item : Items) {
        if (!item) continue;
        for (const Ref<Rope>& rope : item->Ropes) {
            if (!rope) continue;
            rope->IsIntersection = false;
            OnNonIntersection(rope);
        }
    }
    bool crossed = false;
    for (const Ref<RopeItem>& item : Items) {
        if (!item) continue;
        for (const Ref<Rope>& rope : item->Ropes) {
            // The call stands before `crossed` so that it is not short-circuited; every rope must
            // be tested for its flag to be right.
            if (HasEnds(rope)) crossed = CheckIntersection(rope) || crossed;
        }
    }
    OnIntersectionChecked();
    return crossed;
}

bool RopeController::CheckIntersection(Ref<Rope> rope) {
    bool crossed = false;
    for (const Ref<RopeItem>& item : Items) {
        if (!item) continue;
        for (const Ref<Rope>& other : item->Ropes) {
            if (other == rope || !HasEnds(other) || !IsIntersection(rope, other)) continue;
            rope->IsIntersection = true;
            other->IsIntersection = true;
            // Overrides must bear repeated calls: two crossing ropes, each listed by both of its
            // nodes, get this hook eight times each in one board test.
            OnIntersection(rope);
            OnIntersection(other);
            crossed = true;
        }
    }
    return crossed;
}

bool RopeController::IsIntersection(Ref<Rope> r1, Ref<Rope> r2) {
    // Ropes tied to one node touch there, and SegmentsCross counts touching as crossing, so
    // without this test such a board could not be solved.
    if (r1->Item1 == r2->Item1 || r1->Item1 == r2->Item2 || r1->Item2 == r2->Item1 || r1->Item2 == r2->Item2)
        return false;
    const auto at = [](const Ref<RopeItem>& item) { return Vec2(item->Owner().Position()); };
    return IsIntersection(at(r1->Item1), at(r1->Item2), at(r2->Item1), at(r2->Item2));
}

bool RopeController::IsIntersection(Vec2 a, Vec2 b, Vec2 c, Vec2 d) { return RopeRules::SegmentsCross(a, b, c, d); }

void RopeController::CheckWinState() {
    if (!IsActive()) return;
    bool crossed = false;
    for (const Ref<RopeItem>& item : Items) {
        if (!item) continue;
        for (const Ref<Rope>& rope : item->Ropes) crossed = crossed || (rope && rope->IsIntersection);
    }
    // No flagged rope means solved, which includes a board without ropes.
    SetWinState(!crossed);
}

Wait RopeController::OnWin() {
    // Nodes are switched off before the base win sequence starts, so none can be dragged during
    // it.
    for (const Ref<RopeItem>& item : Items) {
        if (item) item->SetEnabled(false);
    }
    return MinigameController::OnWin();
}

void RopeController::OnResetProgress() {
    MinigameController::OnResetProgress();
    // Only positions change here; the flags follow at the next crossing test.
    for (const Ref<RopeItem>& item : Items) {
        if (item) item->Owner().SetPosition(item->InitPosition());
    }
}

} // namespace Minigames
