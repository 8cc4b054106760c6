#include "AdvEngine/VXEngine/Debug/DebugInfo.h"

ENGINE_TYPE(VX::DebugInfo, Engine::Component);

namespace VX {

void DebugInfo::AddPs4Log(const std::string& text, const std::string& colour) { Log::Info("[" + colour + "] " + text); }

} // namespace VX
