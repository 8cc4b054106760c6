#pragma once

#include "AdvEngine/VXEngine/Input/ScreenGestures/ScreenGestureBase.h"

namespace VX {

/// Told when the player has traced the developer path; the main menu is one.
class IMobileCheatActivatorHandler {
public:
    virtual ~IMobileCheatActivatorHandler() = default;
    virtual void OnMobileCheatActivate() = 0;
};

/// The once-only path that opens developer access on touch devices: one finger through six points of the screen.
class MobileCheatActivator : public ScreenGestureBase {
public:
    MobileCheatActivator();
    static const std::vector<Vec2>& PathPoints();
    static constexpr float BoxSize = 20;
};

} // namespace VX
