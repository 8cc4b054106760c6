/*
 * Runs once at creation: the settings go in before the sender, and the carrier object is destroyed
 * last.
 */
#include "AdvEngine/VXEngine/Loger/DebugItInspector.h"

#include "AdvEngine/VXEngine/Loger/DebugIt.h"

ENGINE_TYPE(VX::DebugItInspector, Engine::Component, settings_, deffSender_);

namespace VX {

void DebugItInspector::OnCreate() {
    DebugIt::Init(settings_);
    if (!deffSender_.empty()) DebugIt::SetDeffaultParams(deffSender_);
    Destroy(&Owner());
}

} // namespace VX
