#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace Engine {
struct Gesture;
struct Touch;
} // namespace Engine

namespace VX {

/// The bridge from the engine's touch gestures: tells whether a new press came from the mouse or from a finger.
class TouchManager : public SingletonMB<TouchManager> {
public:
    /// A press that is not the mouse's.
    Event<> OnPressedTouch;
    /// A press of the mouse.
    Event<> OnPressedMouse;

    static int GetTouchCount();
    static const Touch& GetTouch(int index);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleTouchStart(const Gesture& gesture);
};

} // namespace VX
