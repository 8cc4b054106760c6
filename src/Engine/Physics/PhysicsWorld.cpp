/*
 * Runs a Box2D world behind the 2D rigid bodies and colliders and keeps it in line with the scene.
 * AddBody creates the world for the first body; Refit and Remove then give colliders their
 * fixtures and take them away. A collider without a live body gets a static body of its own. Each
 * Step carries scene moves into the solver, simulates, writes dynamic bodies back and then raises
 * the touch events. That order matters: handlers see the new poses, and run when the solver is no
 * longer locked.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Physics2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/Scenes/SceneObject.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <memory>
#include <numbers>

namespace Engine {
namespace {

/// The solver works in metres of about this many world units, where its tolerances suit.
constexpr float kUnitsPerMetre = 100;
constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

// 250 world units become 2.5 metres here, and FromSolver turns them back.
b2Vec2 ToSolver(Vec2 units) { return {units.x / kUnitsPerMetre, units.y / kUnitsPerMetre}; }
Vec2 FromSolver(b2Vec2 metres) { return Vec2(metres.x, metres.y) * kUnitsPerMetre; }

/// One pair of colliders in touch, from the solver's begin to its end.
struct Touch {
    Ref<Collider2D> first;
    Ref<Collider2D> second;
    bool trigger = false;
    bool began = true;
    bool ended = false;
};

// Notes touches down without raising events. The solver calls it in the middle of its step, when
// bodies and fixtures may not be created or destroyed, and a handler might do just that.
class Listener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        // A fresh touch starts with `began` set and `ended` clear. One sensor among the two
        // fixtures is enough to make it a trigger.
        touches.push_back({ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()),
                           contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()});
    }

    void EndContact(b2Contact* contact) override {
        const Ref<Collider2D> first = ColliderOf(contact->GetFixtureA());
        const Ref<Collider2D> second = ColliderOf(contact->GetFixtureB());
        for (Touch& touch : touches) {
            // Entries already ended are passed over, so a pair that parts and meets again in one
            // step keeps two separate entries.
            if (touch.first == first && touch.second == second && !touch.ended) touch.ended = true;
        }
    }

    static Ref<Collider2D> ColliderOf(b2Fixture* fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the solver keeps the collider's address as an integer.
        return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
    }

    // Holds the touches still going on as well as the new ones: ReportTouches puts the unfinished
    // ones back for the next step.
    std::vector<Touch> touches;
};

// The pose version tells whether the object has moved since the fitting, and the scale whether a
// move is enough or the shape must be rebuilt.
struct Fitted {
    Ref<Collider2D> collider;
    uint32_t pose = 0;
    Vec3 scale;
};

struct World {
    // Gravity starts at zero because Step sets it anew before each simulation.
    World() : solver(b2Vec2(0, 0)) { solver.SetContactListener(&listener); }

    b2World solver;
    Listener listener;
    std::vector<Ref<Rigidbody2D>> bodies;
    /// Colliders on static bodies of their own, with the pose they were fitted at.
    std::vector<Fitted> statics;
};

RunStatic<std::unique_ptr<World>> world;

// Asks IfCreated first so that a mere look does not create the holder. The result is null until
// AddBody has made the world.
World* Existing() { return world.IfCreated() ? world->get() : nullptr; }

float WorldAngle(const SceneObject& object) { return object.EulerAngles().z; }

/// Too small or too thin for the solver, which would reject it.
bool IsDegenerate(const std::vector<b2Vec2>& corners) {
    // The shoelace sum gives twice the signed area, so the sign is dropped and the sum halved
    // below. With Box2D's usual slop of 0.005 metres the limit is 0.0001 square metres, about one
    // square world unit. An empty list skips the loop and fails the count of three.
    float area = 0;
    for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++)
        area += corners[j].x * corners[i].y - corners[i].x * corners[j].y;
    return corners.size() < 3 || std::abs(area) / 2 < 4 * b2_linearSlop * b2_linearSlop;
}

} // namespace

// Leaves `fixture_` untouched when the shape is too small to use. Refit detaches the old fixture
// first, so null afterwards means that none was made.
void PhysicsWorld::AttachFixture(Collider2D& collider, b2Body& body, const SceneObject& frame, float density) {
    // The shape as it stands in the world, carried into the body's frame: this takes in offsets, scales and colliders
    // on objects below the body's own.
    const Collider2D::Shape& shape = collider.WorldShape();
    const Vec2 origin = frame.Position2D();
    const float angle = WorldAngle(frame);
    // Undoes the frame's position and then its turn. Scale is not undone, since solver bodies have
    // none and the shape must arrive at its world size.
    const auto toBody = [&](Vec2 world) { return ToSolver(Rotated(world - origin, -angle)); };
    b2FixtureDef definition;
    definition.isSensor = collider.IsTrigger();
    definition.density = density;
    definition.friction = 0.4f;
    // The listener and RemoveBody find their way from a fixture back to its collider through this
    // address.
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&collider);

    b2CircleShape circle;
    b2PolygonShape polygon;
    // A single point stands for a circle. An empty shape goes the other way and is refused there
    // for having too few corners.
    if (shape.points.size() == 1) {
        circle.m_p = toBody(shape.points.front());
        circle.m_radius = shape.radius / kUnitsPerMetre;
        if (circle.m_radius <= b2_linearSlop) return;
        definition.shape = &circle;
    } else {
        std::vector<b2Vec2> corners;
        const size_t count = std::min<size_t>(shape.points.size(), b2_maxPolygonVertices);
        // An outline with too many points is thinned evenly: 12 points with a limit of 8 keep
        // indices 0, 1, 3, 4, 6, 7, 9 and 10.
        for (size_t i = 0; i < count; ++i) corners.push_back(toBody(shape.points[i * shape.points.size() / count]));
        if (IsDegenerate(corners)) return;
        polygon.Set(corners.data(), static_cast<int32>(corners.size()));
        definition.shape = &polygon;
    }
    collider.fixture_ = body.CreateFixture(&definition);
}

void PhysicsWorld::DetachFixture(Collider2D& collider) {
    // The field is cleared before anything is destroyed, so a second call finds null and does
    // nothing.
    auto* fixture = static_cast<b2Fixture*>(std::exchange(collider.fixture_, nullptr));
    if (!fixture) return;
    b2Body* body = fixture->GetBody();
    // Zero user data marks a static body made for this one collider, which goes together with its
    // fixture. A rigid body carries its own address there and outlives the fixture.
    if (body->GetUserData().pointer == 0) {
        body->GetWorld()->DestroyBody(body);
    } else {
        body->DestroyFixture(fixture);
    }
}

namespace {

// Leaves the user data at zero, the mark by which DetachFixture knows that the body belongs to a
// single collider.
b2Body& MakeStaticBody(World& state, const SceneObject& object) {
    b2BodyDef definition;
    definition.type = b2_staticBody;
    definition.position = ToSolver(object.Position2D());
    definition.angle = WorldAngle(object) / kDegreesPerRadian;
    return *state.solver.CreateBody(&definition);
}

} // namespace

/// Gives the body the authored mass, whatever the sizes of its shapes.
void PhysicsWorld::ApplyMass(Rigidbody2D& rigidbody, b2Body& body) {
    // The solver first works out mass and inertia from the shapes. Inertia is then scaled by the
    // same ratio as mass: shapes weighing 2 under an authored mass of 10 get five times the
    // inertia. A computed mass of zero leaves it as it is.
    body.ResetMassData();
    b2MassData mass;
    body.GetMassData(&mass);
    const float ratio = mass.mass > 0 ? rigidbody.Mass() / mass.mass : 1;
    mass.I *= ratio;
    mass.mass = rigidbody.Mass();
    if (body.GetType() == b2_dynamicBody) body.SetMassData(&mass);
}

namespace {

void Deliver(Collider2D& collider, Event<Ref<Collider2D>>& event, Ref<Collider2D> other) {
    Guard(collider, [&] { event.Raise(other); });
}

// Tells both sides, each with the other as argument. References are resolved again for each side,
// because the first handler may have destroyed the second collider.
void Report(const Touch& touch, bool began, bool ended) {
    for (int side = 0; side < 2; ++side) {
        Collider2D* self = (side == 0 ? touch.first : touch.second).Get();
        const Ref<Collider2D> other = side == 0 ? touch.second : touch.first;
        if (!self) continue;
        if (began) Deliver(*self, touch.trigger ? self->OnTriggerBegin : self->OnCollisionBegin, other);
        if (!began && !ended) Deliver(*self, touch.trigger ? self->OnTriggerStay : self->OnCollisionStay, other);
        if (ended) Deliver(*self, touch.trigger ? self->OnTriggerEnd : self->OnCollisionEnd, other);
    }
}

void ReportTouches(World& state) {
    // The loop walks a list of its own, so nothing the listener adds while handlers run can move
    // it underneath.
    std::vector<Touch> touches = std::move(state.listener.touches);
    state.listener.touches.clear();
    for (Touch& touch : touches) {
        // A touch that begins and ends within one step still raises both events, in that order.
        // One that ends in a later step raises its stay once more before the end.
        Report(touch, touch.began, false);
        if (touch.ended) Report(touch, false, true);
        touch.began = false;
    }
    std::erase_if(touches, [](const Touch& touch) { return touch.ended || !touch.first || !touch.second; });
    // Touches that began during the reports wait for the next step.
    touches.insert(touches.end(), state.listener.touches.begin(), state.listener.touches.end());
    state.listener.touches = std::move(touches);
}

} // namespace

// Needs the world to exist; Step checks that before calling.
void PhysicsWorld::FollowTransforms() {
    World& state = *Existing();
    for (const Ref<Rigidbody2D>& ref : state.bodies) {
        Rigidbody2D* rigidbody = ref.Get();
        b2Body* body = rigidbody ? BodyOf(*rigidbody) : nullptr;
        // An equal version means nothing has moved the object since the solver last matched it, so
        // its motion goes on undisturbed.
        if (!body || rigidbody->Owner().PoseVersion() == rigidbody->pose_) continue;
        body->SetTransform(ToSolver(rigidbody->Owner().Position2D()),
                           WorldAngle(rigidbody->Owner()) / kDegreesPerRadian);
        // Setting a transform does not wake a sleeping body, and one left asleep in mid-air would
        // hang there.
        body->SetAwake(true);
        rigidbody->pose_ = rigidbody->Owner().PoseVersion();
    }
    // A static shape that only moved keeps its fixture, and so its contacts; a new scale needs a new fixture.
    for (const Fitted& fitted : std::vector(state.statics)) {
        Collider2D* collider = fitted.collider.Get();
        if (!collider || collider->Owner().PoseVersion() == fitted.pose) continue;
        const SceneObject& object = collider->Owner();
        if (object.WorldScale() != fitted.scale) {
            PhysicsWorld::Refit(*collider);
            continue;
        }
        // The fixture is there: Refit lists a collider once it has one, and Remove takes it off
        // the list before detaching.
        static_cast<b2Fixture*>(collider->fixture_)
            ->GetBody()
            ->SetTransform(ToSolver(object.Position2D()), WorldAngle(object) / kDegreesPerRadian);
    }
    // The loop above worked on a copy, so the versions are stamped on the real entries here.
    // Otherwise each moved shape would be set again on every step.
    for (Fitted& fitted : state.statics) {
        if (fitted.collider) fitted.pose = fitted.collider->Owner().PoseVersion();
    }
}

void PhysicsWorld::WriteBack() {
    World& state = *Existing();
    for (const Ref<Rigidbody2D>& ref : state.bodies) {
        Rigidbody2D* rigidbody = ref.Get();
        b2Body* body = rigidbody ? BodyOf(*rigidbody) : nullptr;
        // Sleeping bodies have not moved, and writing them anyway would change their objects for
        // nothing.
        if (!body || body->GetType() != b2_dynamicBody || !body->IsAwake()) continue;
        SceneObject& object = rigidbody->Owner();
        object.SetPosition2D(FromSolver(body->GetPosition()));
        const Vec3 angles = object.EulerAngles();
        object.SetEulerAngles({angles.x, angles.y, body->GetAngle() * kDegreesPerRadian});
        // Taken after the writes above, so the next FollowTransforms does not mistake the solver's
        // own move for one made by code.
        rigidbody->pose_ = object.PoseVersion();
    }
}

b2Body* PhysicsWorld::BodyOf(const Rigidbody2D& body) { return static_cast<b2Body*>(body.body_); }

// Starts from a clean slate, so it may be called again after any change. An inactive collider or a
// template ends up without a fixture.
void PhysicsWorld::Refit(Collider2D& collider) {
    World* state = Existing();
    if (!state) return;
    Remove(collider);
    if (!collider.IsActiveAndEnabled() || collider.Owner().IsTemplate()) return;
    const Ref<Rigidbody2D> rigidbody = collider.AttachedBody();
    // A rigid body that is not in the solver counts as none, and the collider falls through to a
    // static body.
    if (rigidbody && rigidbody->body_) {
        // The density of 1 just gives the shapes their relative weights; ApplyMass then brings the
        // total to the authored mass.
        AttachFixture(collider, *BodyOf(*rigidbody), rigidbody->Owner(), 1);
        ApplyMass(*rigidbody, *BodyOf(*rigidbody));
        return;
    }
    b2Body& body = MakeStaticBody(*state, collider.Owner());
    AttachFixture(collider, body, collider.Owner(), 0);
    // The body must go at once: later clean-up reaches a static body through its fixture, and here
    // there is none.
    if (!collider.fixture_) {
        state->solver.DestroyBody(&body);
        return;
    }
    state->statics.push_back({&collider, collider.Owner().PoseVersion(), collider.Owner().WorldScale()});
}

void PhysicsWorld::Remove(Collider2D& collider) {
    World* state = Existing();
    if (!state) return;
    std::erase_if(state->statics, [&](const Fitted& fitted) { return fitted.collider == &collider; });
    DetachFixture(collider);
}

void PhysicsWorld::AddBody(Rigidbody2D& rigidbody) {
    // The first body brings the world to life, and the colliders made before it are fitted now,
    // since their earlier Refit calls did nothing.
    if (!Existing()) {
        *world = std::make_unique<World>();
        for (const Ref<Collider2D>& collider : Colliders2D::All()) {
            if (collider->IsActiveAndEnabled()) Refit(*collider);
        }
    }
    World& state = *Existing();
    // Makes a repeated call replace the old body instead of leaving it behind in the solver.
    RemoveBody(rigidbody);
    SceneObject& object = rigidbody.Owner();
    b2BodyDef definition;
    definition.type = rigidbody.IsKinematic() ? b2_kinematicBody : b2_dynamicBody;
    definition.position = ToSolver(object.Position2D());
    definition.angle = WorldAngle(object) / kDegreesPerRadian;
    definition.gravityScale = rigidbody.GravityScale();
    definition.linearDamping = rigidbody.LinearDrag;
    definition.angularDamping = rigidbody.AngularDrag;
    definition.fixedRotation = rigidbody.FreezeRotation;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(&rigidbody);
    rigidbody.body_ = state.solver.CreateBody(&definition);
    rigidbody.pose_ = object.PoseVersion();
    state.bodies.emplace_back(&rigidbody);
    for (const Ref<Collider2D>& collider : object.GetComponentsInChildren<Collider2D>()) {
        // A collider below this object may belong to another body nearer to it, so its own answer
        // decides. This also moves colliders over from the static bodies they had until now.
        if (collider->AttachedBody() == &rigidbody) Refit(*collider);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rigidbody) {
    World* state = Existing();
    b2Body* body = BodyOf(rigidbody);
    if (!state || !body) return;
    std::vector<Ref<Collider2D>> colliders;
    for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        const Ref<Collider2D> collider = Listener::ColliderOf(fixture);
        // Destroying the body deletes its fixtures, so each collider must forget its own first, or
        // the Refit below would detach a dangling pointer.
        collider->fixture_ = nullptr;
        colliders.push_back(collider);
    }
    state->solver.DestroyBody(body);
    // Cleared before the refits, so that Refit no longer finds a body here and gives the colliders
    // static ones.
    rigidbody.body_ = nullptr;
    std::erase(state->bodies, Ref<Rigidbody2D>(&rigidbody));
    // Without the body, its colliders stand still on their own.
    for (const Ref<Collider2D>& collider : colliders) Refit(*collider);
}

void PhysicsWorld::Step() {
    World* state = Existing();
    if (!state) return;
    // Drops references to destroyed bodies before the passes below walk the list.
    std::erase_if(state->bodies, [](const Ref<Rigidbody2D>& body) { return !body; });
    FollowTransforms();
    state->solver.SetGravity(ToSolver(Physics2D::Gravity()));
    // The step length is fixed; 8 and 3 are the solver's velocity and position iterations.
    state->solver.Step(Time::kFixedStep, 8, 3);
    WriteBack();
    ReportTouches(*state);
}

ENGINE_SYSTEM(SystemStep::Physics, 500, &PhysicsWorld::Step);

} // namespace Engine
