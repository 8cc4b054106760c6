/*
 * Lets 2D bodies fall, collide and take pushes over stepped time, then checks where they rest and
 * what contacts were reported. A logging component beside a collider turns its contact events into
 * lines of text, so a test can compare the whole order of events at once. Expected heights are
 * added up from the sizes of the shapes, with a tolerance for the small gap kept between them.
 * Several tests change a body or collider midway and step on, so each later part starts from the
 * state the earlier one left.
 */
#include "support/GameTest.h"

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

/// Writes down the contacts of its collider, by kind and the other object's name.
class ContactLog2D : public Component {
public:
    std::vector<std::string> lines;
    int stays = 0;

private:
    // The object must already have a collider when this component is created, since the pointer is
    // used without a check. Both kinds of stay share one counter, and the end of a solid contact
    // is not written down.
    void OnCreate() override {
        Collider2D& collider = *GetComponent<Collider2D>();
        collider.OnCollisionBegin.Add(this, [this](Ref<Collider2D> other) { Note("hit", other); });
        collider.OnCollisionStay.Add(this, [this] { ++stays; });
        collider.OnTriggerBegin.Add(this, [this](Ref<Collider2D> other) { Note("enter", other); });
        collider.OnTriggerStay.Add(this, [this] { ++stays; });
        collider.OnTriggerEnd.Add(this, [this](Ref<Collider2D> other) { Note("leave", other); });
    }

    void Note(const char* kind, Ref<Collider2D> other) { lines.push_back(std::string(kind) + " " + other->Name()); }
};

} // namespace

ENGINE_TYPE(ContactLog2D, Engine::Component);

using RigidBodies = GameTest;

TEST_F(RigidBodies, FallOntoStaticCollidersAndComeToAnExactRest) {
    LoadScene(R"({"children": {
      "Floor": {"BoxCollider2D": {"Size": [1000, 20]}},
      "Crate": {"position": [0, 200, 4], "BoxCollider2D": {"Size": [50, 50]}, "Rigidbody2D": {}, "ContactLog2D": {}}}})");
    const Ref<SceneObject> crate = Find("Test/Crate");
    const Ref<Rigidbody2D> body = crate->GetComponent<Rigidbody2D>();
    // The body must be moving before the wait below, which would otherwise end at once on the
    // starting velocity of zero.
    Step();
    EXPECT_LT(body->Velocity().y, 0);
    EXPECT_TRUE(StepUntil([&] { return body->Velocity() == Vec2(0, 0); }, 10));
    // The floor's top is at 10 and the crate's half height is 25, so it rests near 35.
    EXPECT_NEAR(crate->Position().y, 35, 2) << "shapes keep a skin of a unit or so";
    EXPECT_EQ(crate->Position().z, 4);
    const Ref<ContactLog2D> log = crate->GetComponent<ContactLog2D>();
    // A single line means that the crate did not lose contact and hit the floor again while
    // settling.
    EXPECT_THAT(log->lines, ElementsAre("hit Floor"));
    EXPECT_GT(log->stays, 0);
}

TEST_F(RigidBodies, TriggersReportEnterStayAndLeave) {
    LoadScene(R"({"children": {
      "Gate": {"position": [0, 100], "BoxCollider2D": {"Size": [200, 20], "IsTrigger": true}, "ContactLog2D": {}},
      "Ball": {"position": [0, 300], "CircleCollider2D": {"Radius": 10}, "Rigidbody2D": {}}}})");
    const Ref<ContactLog2D> log = Find<ContactLog2D>("Test/Gate");
    StepSeconds(1.5);
    // The gate has no body of its own, yet its collider is told about the falling ball.
    EXPECT_THAT(log->lines, ElementsAre("enter Ball", "leave Ball"));
    EXPECT_GT(log->stays, 0);
    EXPECT_LT(Find("Test/Ball")->Position().y, 0);

    const Ref<SceneObject> ball = Find("Test/Ball");
    ball->SetPosition({0, 300, 0});
    // Clears the speed gained in the first fall, so that the second drop starts from rest.
    ball->GetComponent<Rigidbody2D>()->SetVelocity({});
    Find<Collider2D>("Test/Gate")->SetTrigger(false);
    StepSeconds(1.5);
    // The gate's top is at 110, and the ball's radius of 10 puts its centre at 120.
    EXPECT_NEAR(ball->Position().y, 120, 2) << "the gate has become solid";
    EXPECT_EQ(log->lines.back(), "hit Ball");
}

TEST_F(RigidBodies, SwitchKindAtRunTimeAndPushAlongTheirOwnAxes) {
    LoadScene(R"({"children": {"Puck": {"rotation": 90, "CircleCollider2D": {"Radius": 10},
      "Rigidbody2D": {"GravityScale": 0, "Mass": 2}}}})");
    const Ref<SceneObject> puck = Find("Test/Puck");
    const Ref<Rigidbody2D> body = puck->GetComponent<Rigidbody2D>();
    // The puck is turned by 90 degrees, so its own x axis points up in the world. With gravity
    // scaled to 0, the push alone sets the velocity.
    body->AddRelativeForce({100, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(body->Velocity().x, 0, 1e-3);
    EXPECT_NEAR(body->Velocity().y, 50, 1e-3) << "an impulse of 100 on a mass of 2, turned a quarter";
    EXPECT_GT(puck->Position().y, 0);
    // A velocity change takes no account of the mass.
    body->AddForce({0, -30}, ForceMode::VelocityChange);
    body->AddTorque(90, ForceMode::VelocityChange);
    Step();
    // 50 - 30 = 20; dividing the change by the mass would have left 35.
    EXPECT_NEAR(body->Velocity().y, 20, 1e-3);
    EXPECT_NEAR(body->AngularVelocity(), 90, 0.5) << "less a little angular drag";

    body->SetKinematic(true);
    // With the old speed cleared and gravity switched on, the exact position below shows that
    // gravity does not move a kinematic body.
    body->SetVelocity({});
    body->SetGravityScale(1);
    puck->SetPosition({500, 500, 0});
    StepSeconds(0.5);
    EXPECT_EQ(puck->Position(), Vec3(500, 500, 0));

    body->SetKinematic(false);
    // The gravity scale set while the body was kinematic takes effect once it is dynamic again.
    StepSeconds(0.2);
    EXPECT_LT(puck->Position().y, 500);
}

TEST_F(RigidBodies, CollidersBelowABodyMoveWithItAndMovedZonesKeepTheirContacts) {
    LoadScene(R"({"children": {
      "Floor": {"BoxCollider2D": {"Size": [1000, 20]}},
      "Crate": {"position": [0, 200], "Rigidbody2D": {}, "children": {
        "Foot": {"position": [0, -40], "scale": [2, 1], "BoxCollider2D": {"Size": [10, 10]}}}},
      "Zone": {"position": [300, 0], "CircleCollider2D": {"Radius": 50, "IsTrigger": true}, "ContactLog2D": {}},
      "Buoy": {"position": [300, 0], "CircleCollider2D": {"Radius": 5}, "Rigidbody2D": {"GravityScale": 0}}}})");
    const Ref<SceneObject> crate = Find("Test/Crate");
    StepUntil([&] { return crate->GetComponent<Rigidbody2D>()->IsSleeping(); }, 10);
    // The crate has no collider itself. The foot's half height of 5 on the floor's top at 10 puts
    // the foot at 15, and the crate sits 40 above that.
    EXPECT_NEAR(crate->Position().y, 55, 2) << "it stands on its foot";
    EXPECT_NEAR(Find("Test/Crate/Foot")->Position().y, 15, 2);

    const Ref<SceneObject> zone = Find("Test/Zone");
    // Ten moves of 2 shift the zone by 20, less than its radius of 50. If a move broke and renewed
    // the contact, further leave and enter lines would follow the first.
    for (int i = 0; i < 10; ++i) {
        zone->SetPosition(zone->Position() + Vec3(2, 0, 0));
        Step();
    }
    // The zone overlaps the floor too, but neither has a body, and only Buoy is reported.
    EXPECT_THAT(zone->GetComponent<ContactLog2D>()->lines, ElementsAre("enter Buoy"));
}
