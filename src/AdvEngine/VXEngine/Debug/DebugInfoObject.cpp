/*
 * Applies the overlay switch once on the first frame, then follows its event.
 */
#include "AdvEngine/VXEngine/Debug/DebugInfoObject.h"

#include "AdvEngine/VXEngine/Debug/DebugInfo.h"

ENGINE_TYPE(VX::DebugInfoObject, Engine::Component);

namespace VX {

void DebugInfoObject::OnFirstFrame() {
    Owner().SetActive(DebugInfo::IsDebugInfoOn());
    DebugInfo::OnDebugInfoOn.Add(this, &DebugInfoObject::HandleDebugInfoOn);
}

// The subscription lasts until destruction, not until hiding, because a hidden panel must still
// hear the event that shows it again.
void DebugInfoObject::OnDestroy() { DebugInfo::OnDebugInfoOn.Remove(this, &DebugInfoObject::HandleDebugInfoOn); }

void DebugInfoObject::HandleDebugInfoOn(bool on) { Owner().SetActive(on); }

} // namespace VX
