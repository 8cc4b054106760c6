#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Engine {
struct ActionEvent;
}

namespace VX {

/// A button driven by one gamepad action. By default a press fills its ring over HoldTime seconds and then clicks the
/// button on its object; a release before that cancels. Derived buttons override the press and the release.
class GamepadPressAndHoldButton : public Component {
public:
    /// The gamepad action of the current player that presses the button.
    std::string ActionName;
    float HoldTime = 0.5f;
    /// Filled as the hold goes on; optional.
    Ref<SceneObject> Ring;

    virtual void OnButtonPress(const Engine::ActionEvent& event);
    virtual void OnButtonRelease(const Engine::ActionEvent& event);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void HandlePressed(const Engine::ActionEvent& event);
    void HandleReleased(const Engine::ActionEvent& event);
    void SetRing(float fill);

    float heldFor_ = -1;
};

/// Tints a gamepad button icon while its button is pressed.
class GamepadIcon_PressEffect : public Component {
public:
    /// The owner drives the effect; the icon does not react to presses by itself.
    bool ManualControll = false;
    Rgba PressColor{0.75f, 0.65f, 0.45f, 1};

    /// Shows the pressed tint.
    void SetPressColor();
    /// Back to the normal tint.
    void EndEffect();

private:
    void OnCreate() override;

    Rgba normalColor_{1, 1, 1, 1};
};

} // namespace VX
