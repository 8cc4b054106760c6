#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Animator;
class Material;
class ParticleSystem;
} // namespace Engine

namespace VX {

/// Puts the wind on its object: the velocity on the x speed of its particles and on its animator's "WindSpeed" and
/// speed, the gust force on the float "_Volume" of its materials.
class WindVelocityReciever : public Engine::Component {
public:
    float VelocityMultiplier = 1;
    float AnimationSpeedMultiplier = 1;
    /// The last velocity applied.
    float Velocity = 1;
    std::vector<Ref<Engine::Material>> materials;

    void ChangeVelocity(float velocity);
    void ChangeVelocityOfParticle(Engine::ParticleSystem& system);
    void ChangeVelocityOfAnimator(Engine::Animator& animator);
    void ChangeWindBlow(float force);

    /// The buffer that every receiver reads particles into; it grows, never shrinks.
    static size_t ParticleBufferSize();

private:
    void OnFirstFrame() override;

    Ref<Engine::ParticleSystem> ps;
    Ref<Engine::Animator> anim;
};

} // namespace VX
