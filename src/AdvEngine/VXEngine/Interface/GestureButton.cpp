/*
 * Reports the pointer entering or leaving the object as one zone-over event, true for entering and
 * false for leaving. The pointer handlers and the event-trigger handlers raise it alike.
 */
#include "AdvEngine/VXEngine/Interface/GestureButton.h"

#include "Engine/UI/EventTrigger.h"

ENGINE_TYPE(VX::GestureButton, Engine::Component);

namespace VX {

void GestureButton::OnPointerEnter(UI::PointerEventData& /*event*/) { OnZoneOverEvent.Raise(&Owner(), true); }

void GestureButton::OnPointerExit(UI::PointerEventData& /*event*/) { OnZoneOverEvent.Raise(&Owner(), false); }

// Reuses a trigger already on the object, or adds one if there is none.
void GestureButton::InitEventTrigger() {
    const Ref<UI::EventTrigger> trigger = Owner().GetOrAddComponent<UI::EventTrigger>();
    trigger->Add(UI::EventTriggerType::PointerEnter).Add(this, &GestureButton::OnPoinerEnter);
    trigger->Add(UI::EventTriggerType::PointerExit).Add(this, &GestureButton::OnPoinerExit);
}

void GestureButton::OnPoinerEnter(UI::EventData& /*event*/) { OnZoneOverEvent.Raise(&Owner(), true); }

void GestureButton::OnPoinerExit(UI::EventData& /*event*/) { OnZoneOverEvent.Raise(&Owner(), false); }

} // namespace VX
