/*
 * Turns the live particles of the ParticleSystem on the same object into quads, and into the box
 * that encloses them. Both methods look the system up on every call and read it through a const
 * view, so they keep no particle state and change none.
 */
#include "Engine/Motion/ParticleRenderer.h"

#include "Engine/Core/Declare.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Motion/ParticleSystem.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_TYPE(Engine::ParticleRenderer, Engine::Renderer, Sprite);

namespace Engine {

Bounds ParticleRenderer::WorldBounds() const {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    // Must come before front(), which is undefined on an empty span.
    if (!system || system->ParticleCount() == 0) return Renderer::WorldBounds();
    const std::span<const Particle> particles = std::as_const(*system).Particles();
    Bounds bounds{particles.front().position, particles.front().position};
    for (const Particle& particle : particles) {
        // A position is the centre of its square: size 16 at x = 100 covers 92 to 108.
        const Vec3 half(particle.size / 2, particle.size / 2, 0);
        bounds.Include(particle.position - half);
        bounds.Include(particle.position + half);
    }
    return bounds;
}

void ParticleRenderer::Submit(DrawList& list) const {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system) return;
    const Rect uv = Sprite ? Sprite->Uv() : Rect{0, 0, 1, 1};
    const Ref<Texture> texture = Sprite ? Sprite->Texture() : nullptr;
    for (const Particle& particle : std::as_const(*system).Particles())
        list.AddQuad(texture, Rect::FromCenter(Vec2(particle.position), Vec2(particle.size)), uv, particle.color);
}

} // namespace Engine
