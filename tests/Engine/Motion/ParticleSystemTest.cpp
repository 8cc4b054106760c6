/*
 * Checks how many particles live, when a system counts as alive, and that particles can be changed
 * from outside while they fly.
 */
#include "support/GameTest.h"

#include "Engine/Motion/ParticleSystem.h"

using namespace Engine;

using Particles = GameTest;

TEST_F(Particles, StopEmittingAndLetTheLiveOnesFinish) {
    const Ref<SceneObject> top = LoadScene(R"({"position": [100, 0], "ParticleSystem": {"Rate": 30, "Burst": 5,
      "Lifetime": 0.5, "Spread": 0, "StartSpeed": 60, "Direction": [1, 0, 0], "StartColor": "#ffffffff", "EndColor": "#ffffff00"},
      "children": {"Sparks": {"ParticleSystem": {"PlayOnAwake": false, "Lifetime": 1}}}})");
    const Ref<ParticleSystem> smoke = top->GetComponent<ParticleSystem>();
    // The burst is there as soon as the scene has loaded, before any step.
    EXPECT_EQ(smoke->ParticleCount(), 5);
    StepSeconds(1);
    // The burst has died by now, and 30 a second x 0.5 s of life leaves 15.
    EXPECT_NEAR(smoke->ParticleCount(), 15, 1) << "half a second's worth of the rate";
    const Particle& oldest = smoke->Particles().front();
    EXPECT_GT(oldest.position.x, 100);
    EXPECT_EQ(oldest.position.y, 0);
    EXPECT_LT(oldest.color.a, 1);

    smoke->Stop();
    EXPECT_TRUE(smoke->IsAlive());
    // Longer than the 0.5 s a particle lives, so those emitted just before Stop are gone as well.
    StepSeconds(0.6);
    EXPECT_FALSE(smoke->IsAlive());

    const Ref<ParticleSystem> sparks = Find<ParticleSystem>("Test/Sparks");
    sparks->Emit(3);
    // By default a system is alive while a child's particles are, and Emit works on a child that
    // never started playing.
    EXPECT_TRUE(smoke->IsAlive());
    EXPECT_FALSE(smoke->IsAlive(/*withChildren=*/false));
}

TEST_F(Particles, LiveVelocitiesCanBeRewritten) {
    const Ref<ParticleSystem> leaves = LoadScene(R"({"ParticleSystem": {"Rate": 0, "Burst": 4, "StartSpeed": 0,
      "Lifetime": 10, "Duration": 1, "Loop": false}})")
                                           ->GetComponent<ParticleSystem>();
    // Particles() gives access to the live ones, so the new speed holds: 30 units a second for 1
    // s. They outlive the 1 s cycle, which is why they remain to be cleared.
    for (Particle& leaf : leaves->Particles()) leaf.velocity.x = 30;
    StepSeconds(1);
    for (const Particle& leaf : leaves->Particles()) EXPECT_NEAR(leaf.position.x, 30, 0.01f);
    EXPECT_FALSE(leaves->IsPlaying()) << "a cycle that does not loop ends";
    leaves->Stop(/*clear=*/true);
    EXPECT_EQ(leaves->ParticleCount(), 0);
}
