#include "AdvEngine/VXEngine/Interface/GestureButton.h"

ENGINE_TYPE(VX::GestureButton, Engine::Component);

namespace VX {

void GestureButton::OnPointerEnter(UI::PointerEventData& /*event*/) { OnZoneOverEvent.Raise(&Owner(), true); }

void GestureButton::OnPointerExit(UI::PointerEventData& /*event*/) { OnZoneOverEvent.Raise(&Owner(), false); }

} // namespace VX
