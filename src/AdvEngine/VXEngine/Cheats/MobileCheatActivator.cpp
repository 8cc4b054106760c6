#include "AdvEngine/VXEngine/Cheats/MobileCheatActivator.h"

namespace VX {

MobileCheatActivator::MobileCheatActivator() : ScreenGestureBase(/*once=*/true) { AddWorker(0, PathPoints(), BoxSize); }

// Along the top from the left, then back along the bottom.
const std::vector<Vec2>& MobileCheatActivator::PathPoints() {
    static const std::vector<Vec2> points{{10, 12}, {50, 12}, {90, 12}, {90, 88}, {50, 88}, {10, 88}};
    return points;
}

} // namespace VX
