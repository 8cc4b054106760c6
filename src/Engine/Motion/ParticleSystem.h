#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Rgba.h"
#include "Engine/Scenes/Component.h"

#include <span>
#include <vector>

namespace Engine {

/// One live particle, in world space.
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Rgba color;
};

/// Emits and moves particles, after OnFrame and before routines resume.
class ParticleSystem : public Component {
public:
    /// Seconds of emission; with Loop it starts again.
    float Duration = 5;
    bool Loop = true;
    bool PlayOnAwake = true;
    bool UnscaledTime = false;
    /// Particles per second.
    float Rate = 10;
    /// Emitted at once when a cycle starts.
    int Burst = 0;
    int MaxParticles = 1000;
    float Lifetime = 1;
    /// World units per second, in a direction within `Spread` degrees of `Direction`.
    float StartSpeed = 100;
    Vec3 Direction{0, 1, 0};
    float Spread = 30;
    float StartSize = 16;
    float EndSize = 16;
    Rgba StartColor;
    Rgba EndColor;
    /// World units per second squared.
    Vec3 Gravity;

    void Play();
    /// Without `clear`, live particles finish their lives.
    void Stop(bool clear = false);
    void Clear();
    bool IsPlaying() const { return emitting_; }
    /// Emitting or with live particles; with `withChildren`, or any such system below it.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    /// Live particles, to read or change; the count stays.
    std::span<Particle> Particles() { return particles_; }
    std::span<const Particle> Particles() const { return particles_; }
    void Emit(int count);

    /// Moves time on by hand, as the motion step does every frame.
    void Advance(float seconds);

private:
    friend struct ParticleSystems;

    void OnEnable() override;
    void OnDisable() override;
    void Spawn();

    bool emitting_ = false;
    bool startedOnce_ = false;
    float cycleSeconds_ = 0;
    float owed_ = 0;
    std::vector<Particle> particles_;
};

} // namespace Engine
