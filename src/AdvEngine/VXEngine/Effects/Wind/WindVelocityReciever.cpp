/*
 * Applies velocity and gust force to whatever its object has: particles, an animator, materials.
 * The particle system and animator are looked up on the first frame, and a velocity that comes
 * earlier is just stored. Particles pass through one buffer shared by all receivers, whose
 * contents matter only within a single call.
 */
#include "AdvEngine/VXEngine/Effects/Wind/WindVelocityReciever.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Motion/Animator.h"
#include "Engine/Motion/ParticleSystem.h"

ENGINE_TYPE(VX::WindVelocityReciever, Engine::Component, VelocityMultiplier, AnimationSpeedMultiplier, Velocity,
            materials);

namespace VX {
namespace {

/// How much the wind speeds up an animation, per unit of velocity.
constexpr float kAnimationSpeedPerVelocity = 0.02f;

RunStatic<std::vector<Particle>> particles(std::vector<Particle>(100));

} // namespace

size_t WindVelocityReciever::ParticleBufferSize() { return particles->size(); }

void WindVelocityReciever::OnFirstFrame() {
    ps = Owner().GetComponent<ParticleSystem>();
    anim = Owner().GetComponent<Animator>();
}

void WindVelocityReciever::ChangeVelocity(float velocity) {
    // Stored first, because both helpers below read Velocity and not the argument.
    Velocity = VelocityMultiplier * velocity;
    if (ps) ChangeVelocityOfParticle(*ps);
    if (anim) ChangeVelocityOfAnimator(*anim);
}

void WindVelocityReciever::ChangeVelocityOfParticle(ParticleSystem& system) {
    const size_t alive = static_cast<size_t>(system.ParticleCount());
    // Grows to twice the need, so that a slowly rising count does not resize each time: 150 alive
    // give room for 300.
    if (particles->size() < alive) particles->resize(alive * 2);
    const std::span<Particle> live = system.Particles();
    std::copy(live.begin(), live.end(), particles->begin());
    // Only x is replaced; the rest of each particle goes back as it was read.
    for (size_t i = 0; i < alive; ++i) (*particles)[i].velocity.x = Velocity;
    std::copy_n(particles->begin(), alive, live.begin());
}

// An animation without the parameter still speeds up in the wind.
void WindVelocityReciever::ChangeVelocityOfAnimator(Animator& animator) {
    static const int windSpeedId = Animator::StringToHash("WindSpeed");
    if (animator.HasParameter(windSpeedId)) animator.SetFloat(windSpeedId, Velocity);
    // The parameter keeps the sign, the speed does not: with a multiplier of 1, a velocity of 50
    // or -50 gives speed 2, and still air gives 1.
    animator.Speed = std::abs(Velocity * AnimationSpeedMultiplier * kAnimationSpeedPerVelocity) + 1;
}

void WindVelocityReciever::ChangeWindBlow(float force) {
    for (const Ref<Material> material : materials) {
        if (material) material->SetFloat("_Volume", force);
    }
}

} // namespace VX
