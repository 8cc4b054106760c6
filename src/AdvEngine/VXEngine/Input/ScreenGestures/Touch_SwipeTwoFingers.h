#pragma once

#include "AdvEngine/Game.h"

namespace VX {

enum class ESwipeSides { Left = 0, Right = 1, Up = 2, Down = 3 };

/// Detects a quick swipe of two fingers in one direction. Its owner steps it every frame.
class Touch_SwipeTwoFingers {
public:
    Touch_SwipeTwoFingers() = default;
    Touch_SwipeTwoFingers(float swipeTime, float swipeLength) : _swipeTime(swipeTime), _swipeLength(swipeLength) {}

    Event<ESwipeSides> OnSwipeHandler;

    /// One detection step over the touches down now.
    void Update();
    static ESwipeSides GetSwipeDirection(Vec2 drag);

private:
    /// Seconds within which both fingers must travel.
    float _swipeTime = 0.5f;
    /// Pixels each finger must travel along the swipe.
    float _swipeLength = 200;
    Vec2 _startTouchPosition1{0, 0};
    Vec2 _startTouchPosition2{0, 0};
    float _startTime = 0;
};

} // namespace VX
