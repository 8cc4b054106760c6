#pragma once

#include "AdvEngine/Game.h"

#include <memory>

namespace VX {

/// What the platform makes of a finger: how far round a touch objects count as touched, and how far from the finger a
/// carried object sits. Both in screen pixels.
class GestureBaseModule {
public:
    virtual ~GestureBaseModule() = default;
    virtual float GetDragOffsetInScreen() { return 0; }
    virtual float GetTouchRadius() { return 0; }

protected:
    /// Width / 1280 on a screen wider than tall, else height / 720.
    static float ScreenScale();
};

/// Phones and tablets: the radius shrinks on big screens, the carried object sits clear of the finger.
class GestureAndroidModule : public GestureBaseModule {
public:
    float GetDragOffsetInScreen() override;
    float GetTouchRadius() override;
    /// 1 up to a 4-inch diagonal, falling to 0.5 at 10 inches; computed once.
    float GetDPIRation();
    /// Dots per inch of the display; 0 when unknown.
    static float Dpi();

    float fDPIRation = -1;
};

class GesturePCModule : public GestureBaseModule {
public:
    float GetTouchRadius() override;
};

class GestureSwitchModule : public GestureBaseModule {
public:
    float GetDragOffsetInScreen() override { return 70; }
    float GetTouchRadius() override;
};

/// The one module of the run.
class GestureModuleFactory {
public:
    static GestureBaseModule& Create();
};

} // namespace VX
