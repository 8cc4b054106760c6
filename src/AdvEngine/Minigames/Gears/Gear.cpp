/*
 * Turns a gear by turning the peg it stands on. StartRotation marks the axle's owner as turning
 * and binds it to its peg; GearRotate then advances that peg's align point each physics step until
 * StopRotation lets the peg go. The gear's own align point is kept upright against that turn.
 */
#include "AdvEngine/Minigames/Gears/Gear.h"

#include "AdvEngine/Minigames/Gears/GearPlace.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(Minigames::Gear, Minigames::SwapObject, AxisKind, isFixed_, Shadow, TargetPlace, AddGear, layer);
ENGINE_TYPE(Minigames::GearRotate, Engine::Component, gear);

namespace Minigames {
namespace {

/// Companions owning each other would never end: no chain of axles is this long.
constexpr int kLongestAxleChain = 16;

} // namespace

void Gear::OnCreate() {
    SwapObject::OnCreate();
    if (!AlignPoint)
        Log::Error(Owner().Name() + ":Gear::Awake: Align point is not selected! Select gear center!", this);
    MyCollider = Owner().GetComponent<CircleCollider2D>();
    if (!MyCollider) Log::Error(Owner().Name() + ": the gear has no circle collider, so no radius to mesh with", this);
    Owner().AddComponent<GearRotate>()->gear = this;
    if (!AddGear) return;
    // The companion belongs to this gear's axle, so it neither saves a place nor has a skip target
    // of its own.
    AddGear->MainGear = this;
    AddGear->SaveOnPlace = false;
    AddGear->TargetPlace = nullptr;
}

float Gear::Radius() const { return MyCollider ? MyCollider->Radius() : 0.0f; }

Vec3 Gear::Centre() const { return AlignPoint ? AlignPoint->Position() : Owner().Position(); }

void Gear::LoadPlace() {
    if (isFixed_) return;
    SwapObject::LoadPlace();
}

void Gear::OnPlaceChanged() {
    // A gear moved while turning goes on with its new peg; a stopped one takes its peg in
    // ResetRotation.
    if (IsRotation) _currentPlace = Place().As<GearPlace>();
    StraightenAlignPoint();
    SwapObject::OnPlaceChanged();
}

void Gear::StraightenAlignPoint() {
    // World angles here, so the peg's turn is cancelled; the shadow is zeroed locally.
    if (AlignPoint) AlignPoint->SetEulerAngles(Vec3(0));
    if (Shadow) Shadow->SetLocalEulerAngles(Vec3(0));
}

void Gear::StartRotation(float speed) {
    Ref<Gear> top = this;
    // A companion passes the start up to its owner; the limit ends the climb if gears own each
    // other in a ring.
    for (int i = 0; i < kLongestAxleChain && top->MainGear; ++i) top = top->MainGear;
    top->IsRotation = true;
    top->ForRotation = false;
    top->RotationSpeed = speed;
    top->ResetRotation();
}

void Gear::ResetRotation() {
    const Ref<GearPlace> peg = Place().As<GearPlace>();
    if (!peg) return;
    _currentPlace = peg;
    if (peg->AlignPoint) {
        const Vec3 angles = peg->AlignPoint->LocalEulerAngles();
        // Only z goes back, to the angle recorded at creation; x and y are kept.
        peg->AlignPoint->SetLocalEulerAngles({angles.x, angles.y, peg->InitialRotationZ});
    }
    StraightenAlignPoint();
}

void Gear::StopRotation() {
    IsRotation = false;
    _currentPlace = nullptr;
}

void GearRotate::OnFixedStep() {
    if (!gear || !gear->IsRotation) return;
    const Ref<GearPlace> peg = gear->_currentPlace;
    if (!peg || !peg->AlignPoint) {
        Log::Error(gear->Owner().Name() + ": CurrentPlace or CurrentPlace.AlignPoint is null!", this);
        return;
    }
    // Half a turn a second with a 0.02 second step gives 0.5 * 360 * 0.02 = 3.6 degrees.
    const float turn = gear->RotationSpeed * 360.0f * Time::Delta();
    peg->AlignPoint->SetLocalAngle(peg->AlignPoint->LocalAngle() + turn);
    // Comes after the peg has turned, to undo what the align point took from it.
    if (gear->AlignPoint) gear->AlignPoint->SetEulerAngles(Vec3(0));
    if (gear->Shadow) gear->Shadow->SetLocalAngle(gear->Shadow->LocalAngle() + turn);
}

} // namespace Minigames
