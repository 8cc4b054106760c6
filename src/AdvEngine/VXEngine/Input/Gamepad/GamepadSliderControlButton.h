#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>

namespace Engine {
struct ActionEvent;
}
namespace Engine::UI {
class Scrollbar;
class Slider;
} // namespace Engine::UI

namespace VX {

class GamepadButtonIcon;

/// A button behaviour that lets the stick move an interface control: hovered or selected, the click action captures
/// it, the cursor stands still meanwhile, and the cursor's move actions change the value until the click is let go.
class GamepadSliderCapture : public ButtonHandler {
public:
    /// The controller element whose icon shows while captured.
    std::string MoveButtonName = "LeftStickAxis";
    Ref<SceneObject> IconPoint;
    /// The left and right move actions move it.
    bool Horizontal = false;
    /// The up and down move actions move it.
    bool Vertical = false;
    /// Of the whole range, per second at full deflection.
    float Speed = 2;

    void OnButtonClick() override {}
    void OnButtonEnterPointer() override;
    void OnButtonExitPointer() override;
    void OnButtonSelect(bool selected) override;

    /// Captures now.
    void ManualClick();
    void OnPressSlider(const ActionEvent& event);
    void OnReleaseSlider(const ActionEvent& event);
    void OnMoveSliderLeft(const ActionEvent& event);
    void OnMoveSliderRight(const ActionEvent& event);
    void OnMoveSlider(float delta);
    void OnSliderOver(bool over);
    void ShowButtonIcon(const std::string& buttonName);
    void HideButtonIcon();

    bool IsSliderOver() const { return mIsSliderOver; }
    bool IsSliderCaptured() const { return mIsSliderCaptured; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Ends a capture: the cursor moves again.
    void EndCapture();
    virtual bool HasElement() const = 0;
    virtual float ElementValue() const = 0;
    virtual void SetElementValue(float value) = 0;

private:
    bool mIsSliderOver = false;
    bool mIsSliderCaptured = false;
    Ref<GamepadButtonIcon> mButtonIcon;
};

/// Moves a scrollbar's value (0..1).
class GamepadSliderControlButton : public GamepadSliderCapture {
public:
    Ref<UI::Scrollbar> SliderElement;

    void UnLockCursorGamepad() { EndCapture(); }

protected:
    bool HasElement() const override;
    float ElementValue() const override;
    void SetElementValue(float value) override;
};

/// Moves an interface slider's value across its range.
class GamepadOnlySliderControlButton : public GamepadSliderCapture {
public:
    Ref<UI::Slider> SliderElement;

    void ReleaseSlider() { EndCapture(); }

protected:
    bool HasElement() const override;
    float ElementValue() const override;
    void SetElementValue(float value) override;
};

} // namespace VX
