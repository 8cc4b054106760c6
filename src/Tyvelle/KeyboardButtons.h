#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine::UI {
class TextField;
}

namespace VX {

class GamepadButtonBase;

/// On each key: tells who listens that the pointer entered or left it.
class KeyboardButtonEventsHandler : public Component, public UI::PointerEnterHandler, public UI::PointerExitHandler {
public:
    static inline StaticEvent<Ref<SceneObject>, bool> OnOverBroadcast;

    void OnPointerEnter(UI::PointerEventData& event) override;
    void OnPointerExit(UI::PointerEventData& event) override;
};

/// A key of the on-screen keyboard: its click, however it comes (pointer, gamepad, interface submit), reaches the
/// keyboard once, as its object.
class KeyboardKey : public ButtonHandler {
public:
    void OnButtonClick() override;
};

/// Shows the one shared keyboard, made from its template, at the top of this button's screen for its input object.
class ShowKeyboardButton : public ButtonHandler {
public:
    Ref<SceneObject> KeyboardPrefab;
    Ref<SceneObject> InputObject;
    bool ShowOnAwake = false;
    bool ClearTextOnShow = false;

    static Ref<SceneObject> GetVirtualKeyboard() { return *VirtualKeyboard; }
    void OnButtonClick() override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static inline RunStatic<Ref<SceneObject>> VirtualKeyboard;

    Routine DelayedCreation();
    Routine RemoveAfterClose();
    void Reparent();
    void HandleOnCloseKeyboard();

    Ref<UI::TextField> mInput;
};

/// The game's show button: like ShowKeyboardButton, but the keyboard removes itself on "DONE", the text is kept, and
/// the keyboard's gamepad control is handed this button's gamepad button.
class qvButtonShowKeyboard : public ButtonHandler {
public:
    Ref<GamepadButtonBase> GamepadButton;
    Ref<SceneObject> KeyboardPrefab;
    Ref<SceneObject> InputObject;
    bool ShowOnAwake = false;

    static Ref<SceneObject> GetVirtualKeyboard() { return *VirtualKeyboard; }
    void OnButtonClick() override;

protected:
    void OnCreate() override;

private:
    static inline RunStatic<Ref<SceneObject>> VirtualKeyboard;

    Routine DelayedCreation();
    void Show();
    void Reparent();
    void HandOverGamepadButton();
};

/// Removes the keyboard (the object tagged "VirtualKeyboard").
class qvButtonCloseKeyboard : public ButtonHandler {
public:
    static constexpr const char* KeyboardTag = "VirtualKeyboard";
    void OnButtonClick() override;
};

} // namespace VX
