#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
}

namespace Adv {

/// A light that follows the pointer.
class advFonarik : public Engine::Component {
public:
    /// None: the main camera.
    Ref<Engine::Camera> MyCamera;

private:
    void OnFrame() override;
};

} // namespace Adv
