/*
 * Compares where two fingers were when a touch last began with where they are when one of them
 * lifts, and raises the event if both went the same way, far enough and in time. Steps with any
 * other number of touches do nothing.
 */
#include "AdvEngine/VXEngine/Input/ScreenGestures/Touch_SwipeTwoFingers.h"

#include "Engine/Input/Touches.h"

#include <glm/geometric.hpp>

namespace VX {

namespace {

Vec2 Normalised(Vec2 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec2(0);
}

float LongerSide(Vec2 vector) { return std::max(std::abs(vector.x), std::abs(vector.y)); }

} // namespace

ESwipeSides Touch_SwipeTwoFingers::GetSwipeDirection(Vec2 drag) {
    // A tie counts as vertical: (30, 30) is Up. A zero drag reads as Down, and the length test in
    // Update rejects it.
    if (std::abs(drag.x) > std::abs(drag.y)) return drag.x > 0 ? ESwipeSides::Right : ESwipeSides::Left;
    return drag.y > 0 ? ESwipeSides::Up : ESwipeSides::Down;
}

void Touch_SwipeTwoFingers::Update() {
    if (Touches::Count() != 2) return;
    const Touch first = Touches::At(0);
    const Touch second = Touches::At(1);
    // Either finger landing restarts both, so what the first finger travelled alone does not
    // count.
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
        _startTouchPosition1 = first.position;
        _startTouchPosition2 = second.position;
        _startTime = static_cast<float>(Time::Now());
        return;
    }
    const bool ended = first.phase == TouchPhase::Ended || second.phase == TouchPhase::Ended;
    if (!ended || static_cast<float>(Time::Now()) - _startTime >= _swipeTime) return;
    const Vec2 dragFirst = first.position - _startTouchPosition1;
    const Vec2 dragSecond = second.position - _startTouchPosition2;
    const ESwipeSides side = GetSwipeDirection(Normalised(dragFirst));
    if (side != GetSwipeDirection(Normalised(dragSecond))) return;
    if (LongerSide(dragFirst) > _swipeLength && LongerSide(dragSecond) > _swipeLength) OnSwipeHandler.Raise(side);
}

} // namespace VX
