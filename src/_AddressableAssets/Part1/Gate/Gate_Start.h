#pragma once

#include "AdvEngine/Game.h"

namespace Adv {
class advActionMB;
}

namespace Engine {
class Animator;
}

namespace QV1 {

/// The gate's first location: once the act has begun, its opening animation stands at its end state.
class Gate_Start : public Component {
public:
    Ref<Adv::advActionMB> action;
    Ref<Engine::Animator> anim;

private:
    void OnFirstFrame() override;
};

} // namespace QV1
