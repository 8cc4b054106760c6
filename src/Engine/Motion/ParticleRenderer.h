#pragma once

#include "Engine/Graphics/Renderer.h"

namespace Engine {

class Sprite;

/// Draws the particles of the ParticleSystem on its object: each one a square of its size and colour, showing the
/// sprite, or plain colour without one.
class ParticleRenderer : public Renderer {
public:
    Ref<Engine::Sprite> Sprite;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
};

} // namespace Engine
