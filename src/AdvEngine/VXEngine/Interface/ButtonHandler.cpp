/*
 * Passes the events of the ButtonBase on the same object to virtual methods, and passes requests
 * and colour queries back to it. The button is looked up once, in OnCreate, and the event bindings
 * last until OnDestroy, so disabling the component does not remove them here. A subclass therefore
 * reacts by overriding a virtual method and needs no bindings of its own.
 */
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"

ENGINE_TYPE(VX::ButtonHandler, Engine::Component);

namespace VX {

void ButtonHandler::OnCreate() {
    mButtonBase = Owner().GetComponent<ButtonBase>();
    // Without a ButtonBase no event is bound, and the setters below do nothing.
    if (!mButtonBase) return;
    mButtonBase->OnClickEvent.Add(this, &ButtonHandler::HandleClick);
    mButtonBase->OnToggleEvent.Add(this, &ButtonHandler::HandleToggle);
    mButtonBase->OnZoneOver.Add(this, &ButtonHandler::HandleZoneOver);
    mButtonBase->OnSelectButton.Add(this, &ButtonHandler::HandleSelect);
}

void ButtonHandler::OnDestroy() {
    if (!mButtonBase) return;
    // Mirrors the bindings in OnCreate; an event added there needs its removal here, or the button
    // would keep a binding to a destroyed handler.
    mButtonBase->OnClickEvent.Remove(this, &ButtonHandler::HandleClick);
    mButtonBase->OnToggleEvent.Remove(this, &ButtonHandler::HandleToggle);
    mButtonBase->OnZoneOver.Remove(this, &ButtonHandler::HandleZoneOver);
    mButtonBase->OnSelectButton.Remove(this, &ButtonHandler::HandleSelect);
}

void ButtonHandler::HandleZoneOver(Ref<ButtonBase> /*button*/, bool over) {
    if (over) {
        OnButtonEnterPointer();
    } else {
        OnButtonExitPointer();
    }
}

void ButtonHandler::HandleSelect(Ref<ButtonBase> /*button*/, bool selected) { OnButtonSelect(selected); }

void ButtonHandler::SetButtonEnabled(bool enable, bool /*resetState*/) {
    // The button is given false whatever the caller passed as its reset argument.
    if (mButtonBase) mButtonBase->SetButtonEnabled(enable, false);
}

void ButtonHandler::SetTogglesState(bool isOn) {
    if (mButtonBase) mButtonBase->SetTogglesState(isOn);
}

void ButtonHandler::SetButtonColor(Rgba colour) {
    if (mButtonBase) mButtonBase->SetButtonColor(colour);
}

// Opaque white stands in when there is no button, here and in the two getters below.
Rgba ButtonHandler::GetNormalColor() const { return mButtonBase ? mButtonBase->GetNormalColor() : Rgba{1, 1, 1, 1}; }

Rgba ButtonHandler::GetPressedColor() const { return mButtonBase ? mButtonBase->GetPressedColor() : Rgba{1, 1, 1, 1}; }

Rgba ButtonHandler::GetDisabledColor() const {
    return mButtonBase ? mButtonBase->GetDisabledColor() : Rgba{1, 1, 1, 1};
}

Rgba ButtonHandler::GetHighligtedColor() const { return mButtonBase->GetHighligtedColor(); }

void ButtonHandler::Click() { mButtonBase->Click(); }

} // namespace VX
