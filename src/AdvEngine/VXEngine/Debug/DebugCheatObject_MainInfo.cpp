#include "AdvEngine/VXEngine/Debug/DebugCheatObject_MainInfo.h"

#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"

ENGINE_TYPE(VX::DebugCheatObject_MainInfo, Engine::Component);

namespace VX {

// While a recording runs the key's check draws the panel itself.
void DebugCheatObject_MainInfo::OnOverlay() {
    InputSimulateRecord::UpdateInput(true);
    if (!InputSimulateRecord::CurrentRecord()) InputSimulateRecord::GuiDraw();
}

} // namespace VX
