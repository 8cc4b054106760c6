/*
 * Gathers lines in a list shared for the run and joins them once, on the first frame, into a text
 * created on its own object.
 */
#include "AdvEngine/VXEngine/Debug/vxDebugLog.h"

#include "AdvEngine/VXEngine/Interface/vxText.h"

ENGINE_TYPE(VX::vxDebugLog, Engine::Component);

namespace VX {

void vxDebugLog::Log(std::string text) { strings->push_back(std::move(text)); }

void vxDebugLog::OnFirstFrame() {
    std::string shown;
    for (const std::string& line : *strings) shown += line + "\n";
    vxText::Create(&Owner())->SetText(shown);
}

} // namespace VX
