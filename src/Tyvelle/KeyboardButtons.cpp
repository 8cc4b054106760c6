/*
 * Connects buttons to the on-screen keyboard: show buttons create it or bring it back, keys pass
 * their clicks to the board component above them, and a close button removes it by tag. Both show
 * classes build the keyboard one frame late from a template and keep it in a static of their own
 * class, so a second button of that class moves the existing keyboard instead of making another.
 * ShowKeyboardButton also listens for the close broadcast and then destroys the keyboard and
 * empties its static.
 */
#include "Tyvelle/KeyboardButtons.h"

#include "AdvEngine/VXEngine/Debug/DebugInfo.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadKeyboard.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Scenes/Scenes.h"
#include "Engine/UI/TextField.h"
#include "Tyvelle/Tyvelle.h"
#include "Tyvelle/TyvelleASCII.h"

ENGINE_TYPE(VX::KeyboardButtonEventsHandler, Engine::Component);
ENGINE_TYPE(VX::KeyboardKey, VX::ButtonHandler);
ENGINE_TYPE(VX::ShowKeyboardButton, VX::ButtonHandler, KeyboardPrefab, InputObject, ShowOnAwake, ClearTextOnShow);
ENGINE_TYPE(VX::qvButtonShowKeyboard, VX::ButtonHandler, GamepadButton, KeyboardPrefab, InputObject, ShowOnAwake);
ENGINE_TYPE(VX::qvButtonCloseKeyboard, VX::ButtonHandler);

namespace VX {

namespace {

constexpr const char* WhiteLog = "ffffff";

/// Puts the shared keyboard at the top of the button's screen and binds it to the input object.
void AttachKeyboard(const Ref<SceneObject>& keyboard, SceneObject& button, const Ref<SceneObject>& input) {
    keyboard->SetParent(button.Root(), Keep::WorldPose);
    // The search includes inactive objects, so a keyboard that is still hidden gets its input
    // object too.
    if (const Ref<Tyvelle> tyvelle = keyboard->GetComponentInChildren<Tyvelle>(Inactive::Include)) {
        tyvelle->SetinputObject(input);
    }
}

/// A copy of the template, or none after handing the failure to the console log.
Ref<SceneObject> MakeKeyboard(const Ref<SceneObject>& keyboardTemplate) {
    if (!keyboardTemplate) {
        DebugInfo::AddPs4Log("KeyboardPrefab == null!", WhiteLog);
        return nullptr;
    }
    const Ref<SceneObject> copy = Instantiate(keyboardTemplate);
    if (!copy) DebugInfo::AddPs4Log("Instantiate virtual keyboard error!", WhiteLog);
    return copy;
}

} // namespace

void KeyboardButtonEventsHandler::OnPointerEnter(UI::PointerEventData& /*event*/) {
    OnOverBroadcast.Raise(&Owner(), true);
}

void KeyboardButtonEventsHandler::OnPointerExit(UI::PointerEventData& /*event*/) {
    OnOverBroadcast.Raise(&Owner(), false);
}

void KeyboardKey::OnButtonClick() {
    // Searches upwards, inactive parents included; a key that sits under no TyvelleASCII does
    // nothing.
    if (const Ref<TyvelleASCII> keyboard = Owner().GetComponentInParents<TyvelleASCII>(Inactive::Include)) {
        keyboard->OnKeyDown(&Owner());
    }
}

void ShowKeyboardButton::OnCreate() {
    if (InputObject) mInput = InputObject->GetComponent<UI::TextField>();
    Tyvelle::OnCloseKeyboardBroadcast.Add(this, &ShowKeyboardButton::HandleOnCloseKeyboard);
    if (ShowOnAwake) StartRoutine(DelayedCreation());
    ButtonHandler::OnCreate();
}

void ShowKeyboardButton::OnDestroy() {
    // The event is static and outlives this button, so the listener has to be taken off here.
    Tyvelle::OnCloseKeyboardBroadcast.Remove(this, &ShowKeyboardButton::HandleOnCloseKeyboard);
    ButtonHandler::OnDestroy();
}

void ShowKeyboardButton::OnButtonClick() {
    Log::Info(">>>>>>>>>>> #0 ShowKeyboard()");
    if (!*VirtualKeyboard) {
        StartRoutine(DelayedCreation());
    } else {
        (*VirtualKeyboard)->SetActive(true);
        Reparent();
    }
    if (!InputObject) return;
    mInput = InputObject->GetComponent<UI::TextField>();
    // The text is emptied at once, even when the keyboard itself only appears on the next frame.
    if (mInput && ClearTextOnShow) mInput->SetText("");
}

Routine ShowKeyboardButton::DelayedCreation() {
    co_await NextFrame();
    // Tested again after the wait: two clicks within one frame start two routines, and the second
    // must find the keyboard the first one made.
    if (!*VirtualKeyboard) *VirtualKeyboard = MakeKeyboard(KeyboardPrefab);
    if (!*VirtualKeyboard) co_return;
    (*VirtualKeyboard)->SetActive(true);
    Reparent();
}

void ShowKeyboardButton::Reparent() { AttachKeyboard(*VirtualKeyboard, Owner(), InputObject); }

void ShowKeyboardButton::HandleOnCloseKeyboard() {
    // Every living ShowKeyboardButton hears the broadcast, but one that is inactive in the
    // hierarchy leaves the removal alone.
    if (*VirtualKeyboard && Owner().IsActiveInHierarchy()) StartRoutine(RemoveAfterClose());
}

Routine ShowKeyboardButton::RemoveAfterClose() {
    // The broadcast is raised while the DONE key's click is still being handled inside the
    // keyboard. DestroyNow without this wait would remove the objects that are running the call.
    co_await NextFrame();
    DestroyNow(*VirtualKeyboard);
    *VirtualKeyboard = nullptr;
}

void qvButtonShowKeyboard::OnCreate() {
    if (ShowOnAwake) StartRoutine(DelayedCreation());
    ButtonHandler::OnCreate();
}

void qvButtonShowKeyboard::OnButtonClick() {
    if (!*VirtualKeyboard) {
        StartRoutine(DelayedCreation());
        return;
    }
    Show();
}

Routine qvButtonShowKeyboard::DelayedCreation() {
    co_await NextFrame();
    if (!*VirtualKeyboard) *VirtualKeyboard = MakeKeyboard(KeyboardPrefab);
    if (*VirtualKeyboard) Show();
}

void qvButtonShowKeyboard::Show() {
    (*VirtualKeyboard)->SetActive(true);
    Reparent();
}

void qvButtonShowKeyboard::Reparent() {
    AttachKeyboard(*VirtualKeyboard, Owner(), InputObject);
    HandOverGamepadButton();
}

void qvButtonShowKeyboard::HandOverGamepadButton() {
    if (!*VirtualKeyboard) return;
    const Ref<GamepadKeyboard> pad = (*VirtualKeyboard)->GetComponentInChildren<GamepadKeyboard>(Inactive::Include);
    if (!pad) return;
    // A show button without a gamepad button leaves the pad's present ControlButton in place.
    if (GamepadButton) pad->ControlButton = GamepadButton;
    // Opening the keyboard gives it back to the pad, after a mouse or a closing action had let go of it.
    pad->Owner().SetActive(true);
}

void qvButtonCloseKeyboard::OnButtonClick() {
    // The lookup goes by tag, so this button needs no link to the show button that opened the
    // keyboard.
    if (const Ref<SceneObject> keyboard = Scenes::FindWithTag(KeyboardTag)) Destroy(keyboard);
}

} // namespace VX
