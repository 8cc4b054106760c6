/*
 * Starts the fade right after the base step, which would stop it if it came second.
 */
#include "AdvEngine/VXEngine/Effects/FadeinObject.h"

ENGINE_TYPE(VX::FadeinObject, VX::FadeObjectBase);

namespace VX {

void FadeinObject::OnFirstFrame() {
    FadeObjectBase::OnFirstFrame();
    StartEffect();
}

} // namespace VX
