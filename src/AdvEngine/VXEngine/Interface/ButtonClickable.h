#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"

namespace VX {

/// A three-state sprite button on a clickable object of a scene, such as the close button of a zoom: normal, hovered
/// (Active) and pressed, each shown by its own object.
class ButtonClickable : public Component, public IClickableObjectClickHandler, public IZoneOverHandler {
public:
    enum class ButtonState : int32_t { Normal = 0, Active = 1, Pressed = 2 };

    bool AlwaysClickAllow = false;
    Ref<SceneObject> NormalState;
    Ref<SceneObject> ActiveState;
    Ref<SceneObject> PressedState;
    float PressTime = 0.01f;
    Event<> OnButtonClick;

    Ref<ClickableObject> GetClickableObject();
    void SetState(ButtonState state, float pressTime = -1);
    ButtonState State() const { return CurrentState; }
    bool IsButtonEnabled();
    void Click();
    virtual void SetButtonEnabled(bool enable, bool reset);

    bool ZoneOver(Ref<GestureObjectBase> object, bool over) override;
    bool ClickedHandler(Ref<ClickableObject> object) override;
    void OnTouchStart(Vec2 startPosition, Vec2 position, int finger);
    void OnTouchUp(Vec2 startPosition, Vec2 position, int finger);

protected:
    virtual void OnClick();
    virtual void OnStateChanged() {}
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HitsAt(Vec2 position);

    Ref<ClickableObject> MyClickable;
    ButtonState CurrentState = ButtonState::Normal;
    float ClickTimeCounter = 0;
};

} // namespace VX
