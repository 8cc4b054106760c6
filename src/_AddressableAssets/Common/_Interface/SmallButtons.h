#pragma once

#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Interface/ButtonClickable.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "Engine/UI/EventHandlers.h"

namespace VX {
class Collection;
}

namespace QV1 {

/// Plays the credits and comes back to the main menu with the options open.
class qvButton_Credits : public VX::ButtonHandler {
public:
    static constexpr const char* CreditsScene = "Main_Credits";

    void OnButtonClick() override;
};

/// The figurines' notification switch; its state is the button's own.
class qvCheckboxFigurinesNotification : public VX::ButtonHandler {
public:
    Ref<VX::Collection> FigurinesCollection;

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

/// A button of three pictures: normal, pointed at, pressed. Its click is its subclasses' business.
class qvButton : public VX::ButtonHandler, public UI::PointerDownHandler, public UI::PointerUpHandler {
public:
    Ref<SceneObject> NormalState;
    Ref<SceneObject> ActiveState;
    Ref<SceneObject> PressedState;

    bool OnButtonOver(bool over);
    void OnButtonEnterPointer() override { OnButtonOver(true); }
    void OnButtonExitPointer() override { OnButtonOver(false); }
    void OnPointerDown(UI::PointerEventData& event) override;
    void OnPointerUp(UI::PointerEventData& event) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void ShowState(Ref<SceneObject> shown);
    /// True for a button that starts with the pictures it was authored with, not the normal one.
    virtual bool KeepsAuthoredState() const { return false; }

private:
    Routine ReleasePress();
};

/// Closes the close-up it belongs to (or only hides it, with Hide), also from a tap on the close-up's clickable.
class qvButtonClose : public qvButton, public VX::IClickableObjectClickHandler {
public:
    bool Hide = false;
    Ref<VX::ClickableObject> clickObj;

    void OnButtonClick() override;
    bool ClickedHandler(Ref<VX::ClickableObject> clickable) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool KeepsAuthoredState() const override { return true; }
};

} // namespace QV1

namespace RH2 {
using namespace QV1;

/// A close-up's own close button in the scene; it waits while the pointer is hidden.
class ButtonCloseZoom : public VX::ButtonClickable {
public:
    bool Hide = false;

protected:
    void OnClick() override;
};

} // namespace RH2
