/*
 * Links a toggle to the overlay's static switch: the first frame copies the switch to the toggle,
 * and a click copies it back.
 */
#include "AdvEngine/VXEngine/Debug/DebugInfoButton.h"

#include "AdvEngine/VXEngine/Debug/DebugInfo.h"
#include "Engine/UI/Toggle.h"

ENGINE_TYPE(VX::DebugInfoButton, Engine::Component, Toggle, Click);

namespace VX {

Ref<UI::Toggle> DebugInfoButton::FindToggle() const { return Toggle ? Toggle : Owner().GetComponent<UI::Toggle>(); }

void DebugInfoButton::OnFirstFrame() {
    // Set silently, so that showing the present state does not raise a change.
    if (const Ref<UI::Toggle> toggle = FindToggle()) toggle->SetIsOnWithoutNotify(DebugInfo::IsDebugInfoOn());
}

void DebugInfoButton::Click() {
    if (const Ref<UI::Toggle> toggle = FindToggle()) DebugInfo::SetIsDebugInfoOn(toggle->IsOn());
}

} // namespace VX
