/*
 * Spawns particles at the owner's position, then moves, ages and removes them in one vector.
 * Enabled systems register in a per-run list, which the motion step walks, handing each its scaled
 * or unscaled frame time. Advance first emits what that time has earned, then moves every
 * particle, new ones included, and lastly drops the expired.
 */
#include "Engine/Motion/ParticleSystem.h"

#include "Engine/Core/Declare.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Scenes/SceneObject.h"

ENGINE_TYPE(Engine::ParticleSystem, Engine::Component, Duration, Loop, PlayOnAwake, UnscaledTime, Rate, Burst,
            MaxParticles, Lifetime, StartSpeed, Direction, Spread, StartSize, EndSize, StartColor, EndColor, Gravity,
            Play, Stop, Clear);

namespace Engine {

/// The enabled particle systems of the run, advanced by the motion step.
struct ParticleSystems {
    std::vector<Ref<ParticleSystem>> enabled;
    /// The copy walked each frame, reused: a system enabled or disabled meanwhile changes only `enabled`.
    std::vector<Ref<ParticleSystem>> walked;

    static void AdvanceAll() {
        ParticleSystems* state = all.IfCreated();
        if (!state) return;
        std::erase_if(state->enabled, [](const Ref<ParticleSystem>& system) { return !system; });
        state->walked.assign(state->enabled.begin(), state->enabled.end());
        for (const Ref<ParticleSystem>& system : state->walked) {
            if (!system || !system->IsActiveAndEnabled()) continue;
            Guard(system, [&] { system->Advance(system->UnscaledTime ? Time::UnscaledDelta() : Time::Delta()); });
        }
    }

    static inline RunStatic<ParticleSystems> all;
};

ENGINE_SYSTEM(SystemStep::Motion, 630, &ParticleSystems::AdvanceAll);

void ParticleSystem::OnEnable() {
    ParticleSystems::all->enabled.emplace_back(this);
    // The flag is kept across disabling, so enabling again does not replay the burst; emission
    // goes on from where it was.
    if (PlayOnAwake && !std::exchange(startedOnce_, true)) Play();
}

void ParticleSystem::OnDisable() { std::erase(ParticleSystems::all->enabled, Ref<ParticleSystem>(this)); }

void ParticleSystem::Play() {
    emitting_ = true;
    cycleSeconds_ = 0;
    owed_ = 0;
    Emit(Burst);
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() { particles_.clear(); }

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (emitting_ || !particles_.empty()) return true;
    if (!withChildren) return false;
    for (const Ref<ParticleSystem>& child : GetComponentsInChildren<ParticleSystem>()) {
        if (child != this && child->IsAlive(false)) return true;
    }
    return false;
}

void ParticleSystem::Emit(int count) {
    // The cap is tested before each spawn and the surplus is dropped, not owed: with 995 live and
    // a limit of 1000, Emit(10) adds 5.
    for (int i = 0; i < count && ParticleCount() < MaxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    const SceneObject& owner = Owner();
    const float turn = Random::Range(-Spread / 2, Spread / 2);
    // The random turn, -15 to 15 degrees for a Spread of 30, comes before the owner's rotation, so
    // the fan turns with the object.
    const Vec3 heading = owner.Rotation() * (FromEuler({0, 0, turn}) * Normalized(Direction));
    particles_.push_back({.position = owner.Position(),
                          .velocity = heading * StartSpeed,
                          .lifetime = std::max(Lifetime, 1e-3f),
                          .size = StartSize,
                          .color = StartColor});
}

void ParticleSystem::Advance(float seconds) {
    if (seconds <= 0) return;
    if (emitting_) {
        cycleSeconds_ += seconds;
        // Fractions carry over between frames: at Rate 10 and 0.016 s a frame owes 0.16, so six
        // frames emit nothing and the seventh reaches 1.12, emits one and keeps 0.12.
        owed_ += Rate * seconds;
        const int due = static_cast<int>(owed_);
        owed_ -= static_cast<float>(due);
        Emit(due);
        if (Time::HasElapsed(cycleSeconds_, Duration)) {
            if (Loop) {
                // The overshoot starts the next cycle, so 5.02 s of a 5 s cycle leaves 0.02. A
                // step longer than several cycles still gives one burst.
                cycleSeconds_ = Duration > 0 ? Repeat(cycleSeconds_, Duration) : 0;
                Emit(Burst);
            } else {
                emitting_ = false;
            }
        }
    }
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += Gravity * seconds;
        // Uses the velocity gravity has just changed, so the order of these two lines affects the
        // path.
        particle.position += particle.velocity * seconds;
        const float life = Clamp01(particle.age / particle.lifetime);
        // Size and colour are worked out anew from the system's current settings, so a change made
        // to them through Particles() lasts until the next Advance.
        particle.size = std::lerp(StartSize, EndSize, life);
        particle.color = Lerp(StartColor, EndColor, life);
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

} // namespace Engine
