#pragma once

#include "AdvEngine/VXEngine/Effects/FadeObjectBase.h"

namespace VX {

/// Plays its fade effect as soon as its object starts: a scene fading itself in.
class FadeinObject : public FadeObjectBase {
protected:
    void OnFirstFrame() override;
};

} // namespace VX
