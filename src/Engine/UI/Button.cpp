/*
 * Turns a left click or a submit into a raise of OnClick, provided the button is interactable at
 * that moment.
 */
#include "Engine/UI/Button.h"

ENGINE_TYPE(Engine::UI::Button, Engine::UI::Selectable, OnClick);

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData& event) {
    if (event.button != PointerButton::Left || !IsInteractableNow()) return;
    OnClick.Raise();
}

void Button::OnSubmit(EventData& /*event*/) {
    if (IsInteractableNow()) OnClick.Raise();
}

} // namespace Engine::UI
