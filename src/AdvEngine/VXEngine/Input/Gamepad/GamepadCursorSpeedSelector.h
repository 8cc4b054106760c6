#pragma once

#include "AdvEngine/Game.h"

namespace Engine::UI {
class Scrollbar;
}

namespace VX {

/// The options' cursor-speed scrollbar: 0 to 1 is the gamepad cursor's slowest to fastest speed, saved at once.
class GamepadCursorSpeedSelector : public Component {
public:
    /// Its own object's scrollbar.
    Ref<UI::Scrollbar> scroll;

    /// Bound to the scrollbar's value change.
    void ChangeCursorSpeed(float value);

private:
    void OnCreate() override;
};

} // namespace VX
