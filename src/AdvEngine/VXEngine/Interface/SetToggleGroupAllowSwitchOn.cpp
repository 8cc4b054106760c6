/*
 * Clears AllowSwitchOff once, on the first frame; an object without a toggle group is left alone.
 */
#include "AdvEngine/VXEngine/Interface/SetToggleGroupAllowSwitchOn.h"

#include "Engine/UI/Toggle.h"

ENGINE_TYPE(VX::SetToggleGroupAllowSwitchOn, Engine::Component);

namespace VX {

void SetToggleGroupAllowSwitchOn::OnFirstFrame() {
    if (const Ref<UI::ToggleGroup> group = Owner().GetComponent<UI::ToggleGroup>()) group->AllowSwitchOff = false;
}

} // namespace VX
