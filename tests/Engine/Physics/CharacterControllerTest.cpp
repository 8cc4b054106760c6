/*
 * Moves a character directly and a body through velocity and forces, then checks where they end
 * up. The controller's move shows within the call, whereas the body's flight needs stepped time.
 * Tests change the body's fields between steps to see which settings let gravity act.
 */
#include "support/GameTest.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/Rigidbody.h"

using namespace Engine;

namespace {

/// A player moved by its controller, firing a thrown body that does not fall.
class ThrownBodies : public GameTest {
protected:
    void SetUp() override {
        // Without gravity the body's velocity comes only from the pushes, and a mass of 2 tells
        // the modes that divide by mass from those that do not.
        LoadScene(R"({"children": {
          "Player": {"position": [10, 20, 0], "CharacterController": {}},
          "Bullet": {"Rigidbody": {"UseGravity": false, "Mass": 2}}}})");
        player = Find<CharacterController>("Test/Player");
        bullet = Find<Rigidbody>("Test/Bullet");
    }

    Ref<CharacterController> player;
    Ref<Rigidbody> bullet;
};

TEST_F(ThrownBodies, ControllerMovesAtOnceAndBodyFliesAtItsVelocity) {
    player->Move({3, -1, 0.5f});
    EXPECT_EQ(player->Owner().Position(), Vec3(13, 19, 0.5f));

    bullet->AddForce({15, 0, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(bullet->Velocity, Vec3(15, 0, 0));
    StepSeconds(1);
    // Within one fixed step of a second's flight.
    EXPECT_NEAR(bullet->Owner().Position().x, 15, 15 * Time::kFixedStep + 1e-3);
    EXPECT_EQ(bullet->Owner().Position().y, 0);
}

TEST_F(ThrownBodies, PushesFollowTheirModeAndMass) {
    // An impulse changes the velocity inside the call, divided by the mass: 10 / 2 = 5.
    bullet->AddForce({10, 0, 0}, ForceMode::Impulse);
    EXPECT_EQ(bullet->Velocity, Vec3(5, 0, 0));

    bullet->Velocity = {};
    bullet->AddForce({10, 0, 0}, ForceMode::Force);
    // A force waits for the next fixed step, so nothing shows yet.
    EXPECT_EQ(bullet->Velocity, Vec3());
    StepSeconds(0.5);
    // A force acts over one step only, and is not kept for the next.
    EXPECT_NEAR(bullet->Velocity.x, 10 / 2.0f * Time::kFixedStep, 1e-6);
}

TEST_F(ThrownBodies, GravityPullsUnlessKinematicOrDisabled) {
    bullet->UseGravity = true;
    StepSeconds(0.5);
    EXPECT_LT(bullet->Velocity.y, -400);
    EXPECT_LT(bullet->Owner().Position().y, -100);

    bullet->IsKinematic = true;
    const Vec3 held = bullet->Owner().Position();
    StepSeconds(0.2);
    EXPECT_EQ(bullet->Owner().Position(), held);

    bullet->IsKinematic = false;
    // Disabled before any step runs, since the body is no longer kinematic and gravity would pull
    // it off the held position.
    bullet->SetEnabled(false);
    StepSeconds(0.2);
    EXPECT_EQ(bullet->Owner().Position(), held);
}

} // namespace
