#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Animator;
}

namespace QV1 {

/// Opens the memory board's doors through its own animator; the scene decides when.
class mgAtomicMemoryBoardOpen : public Component {
public:
    Ref<Engine::Animator> anim;
    int idBoardOpen = 0;

    void PlayOpenAnimation();

protected:
    void OnCreate() override;
};

} // namespace QV1
