#include "AdvEngine/VXEngine/Debug/DebugInfo.h"

#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"

ENGINE_TYPE(VX::DebugInfo, Engine::Component);

namespace VX {

void DebugInfo::AddPs4Log(const std::string& text, const std::string& colour) { Log::Info("[" + colour + "] " + text); }

void DebugInfo::OnFrame() {
    // Its drawing counts only on the overlay pass, which the debug overlay makes.
    if (initialized_) InputSimulateRecord::UpdateInput(false);
}

} // namespace VX
