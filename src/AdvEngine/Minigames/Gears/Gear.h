#pragma once

#include "AdvEngine/Minigames/Swap/SwapObject.h"

namespace Engine {
class CircleCollider2D;
}

namespace Minigames {

class GearPlace;

/// A wheel of the gears minigame: a swap item that rests on a peg and turns with it while the train it meshes with
/// turns. Its circle collider is its radius; its align point, an empty child at its centre, is where it is measured.
class Gear : public SwapObject {
public:
    /// The kind of axle: the gear fits only a peg of the same kind.
    int32_t AxisKind = 0;
    /// Its shadow's picture, turned with the gear.
    Ref<SceneObject> Shadow;
    /// The peg a skip puts it on.
    Ref<GearPlace> TargetPlace;
    /// A companion wheel fixed on the same axle, with a radius and a layer of its own.
    Ref<Gear> AddGear;
    /// Gears mesh, and stand in each other's way, only within one layer.
    int32_t layer = 0;
    Ref<Engine::CircleCollider2D> MyCollider;
    /// Turning now.
    bool IsRotation = false;
    /// Reached by the current drive walk.
    bool ForRotation = false;
    /// Turns a second; the sign is the direction.
    float RotationSpeed = 1;
    /// On a companion wheel: the gear that owns it.
    Ref<Gear> MainGear;

    /// Never loads a saved place, and is never swapped away.
    bool IsFixedGear() const { return isFixed_; }
    /// The peg it turns.
    Ref<GearPlace> CurrentPlace() const { return _currentPlace; }
    /// Its circle's radius as authored; 0 without one.
    float Radius() const;
    /// Where it is measured: its align point, else itself.
    Vec3 Centre() const;

    /// Starts the gear that owns the axle (this one, or the owner of a companion) at `speed`, from its peg's first
    /// angle.
    void StartRotation(float speed);
    /// Takes its peg as the one it turns, and puts the peg back to its first angle.
    void ResetRotation();
    void StopRotation();

    void OnPlaceChanged() override;
    /// A fixed gear stays where it is authored.
    void LoadPlace() override;

protected:
    void OnCreate() override;

private:
    friend class GearRotate;
    /// Takes no rotation of its own from the peg it turns with.
    void StraightenAlignPoint();

    bool isFixed_ = false;
    Ref<GearPlace> _currentPlace;
};

/// Turns its gear's peg, each physics step, while the gear turns. Every gear adds one to its object.
class GearRotate : public Engine::Component {
public:
    Ref<Gear> gear;

private:
    void OnFixedStep() override;
};

} // namespace Minigames
