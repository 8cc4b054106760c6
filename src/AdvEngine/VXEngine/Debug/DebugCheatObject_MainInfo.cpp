#include "AdvEngine/VXEngine/Debug/DebugCheatObject_MainInfo.h"

#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"

ENGINE_TYPE(VX::DebugCheatObject_MainInfo, Engine::Component);

namespace VX {

void DebugCheatObject_MainInfo::OnOverlay() {
    InputSimulateRecord::UpdateInput(true);
    InputSimulateRecord::GuiDraw();
}

} // namespace VX
