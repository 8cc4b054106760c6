#pragma once

#include "AdvEngine/Minigames/Swap/SwapObjectsController.h"
#include "AdvEngine/Minigames/Swap/SwapObjectsPlacement.h"

namespace VX {
class DragableObject;
class SoundComponent;
} // namespace VX

namespace Minigames {

class Gear;
class GearPlace;

/// The gears minigame: gears put on pegs so that a train of meshing wheels carries the turn of the driving gear to
/// the target gear. Solved while the target turns. After every drag, swap and activation the train is walked again
/// from the driving gear, one frame later, so that a burst of changes ends in one walk.
class GearsController : public SwapObjectsController {
public:
    /// The driving gear.
    Ref<Gear> MainGear;
    /// The gear that must turn.
    Ref<Gear> TargetGear;
    /// Turns a second given to the driving gear.
    float RotationSpeed = 1;
    /// The gear being dragged now: left out of the walk.
    Ref<Gear> gearIsDrag;
    /// The wheels the last walk reached.
    std::vector<Ref<Gear>> gearsIsRotation;
    Ref<VX::SoundComponent> SoundGearTake;
    Ref<VX::SoundComponent> SoundGearPut;
    Ref<VX::SoundComponent> SoundStartRotation;
    /// Inventory pictures of gears are shown larger while dragged.
    bool ChangeGearScaleWhileDrag = true;
    /// Tolerance of the contact and overlap tests, in the controller's units.
    float Precision = 0;
    /// The train turns only when switched on by SetRotationEnabled.
    bool ManualRotation = false;
    /// Whether walks may start the train.
    bool RotationEnabled = true;

    /// For scripts and bindings, with ManualRotation on: starts (true) or stops the train.
    void SetRotationEnabled(bool enabled);
    /// The target gear turns.
    bool CheckCompleted() const;
    /// Walks the train from the driving gear, starts what it reaches and stops the rest; a jam stops every gear.
    void StartGearsRotation();
    /// Takes every reach mark off; with `force` every gear stops too.
    void StopGearsRotation(bool force);

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait OnSkip() override;
    /// A gear must fit the peg; in a swap the gear sent back must fit the peg it is sent to.
    bool CanDrop(Ref<SwapObject> item, Ref<SwapObjectPlace> place) override;
    bool CanActivate(Ref<SwapObject> item, Ref<SwapObjectPlace> place, bool AllowRemoveItems) override;
    /// An item was switched on or off: the train is walked again.
    virtual void HandleOnGearActivate();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The gear on the peg's axle fits, and neither it nor its companion overlaps another gear of its layer; the
    /// peg's present gear is left out.
    bool FitsOnPlace(Ref<Gear> gear, Ref<GearPlace> place) const;
    Vec3 Local(Vec3 world) const;
    void Subscribe(bool subscribe);
    void HandleDragStart(Ref<VX::DragableObject> drag);
    void HandleDragEnd(Ref<VX::DragableObject> drag);
    void HandleItemSwaped(Ref<SwapObject> item);
    /// What drags, swaps and activations have in common: a walk one frame later, the earlier one called off.
    void WalkAgainLater();
    void ResetRotationsWhenStopped();
    /// Walks the train as the rules do, on the gears of the list and the wheels on their axles, and marks each gear
    /// reached or not, at its speed. False when it jams.
    bool WalkTrain();
    /// Starts a reached gear that stands still (or every reached gear, when the train grew), and stops an unreached
    /// one.
    void StartOrStop(const Ref<Gear>& gear, bool grew);
    void Play(const Ref<VX::SoundComponent>& sound) const;
    Routine DelayedStartPass();
    Routine ScaleLater(Ref<SceneObject> picture, bool enlarge);
    void StartOwnRoutine(Routine routine);
    void StopOwnRoutines();

    /// Only the gears' own routines: the swap base's switching of the items must survive a drag.
    std::vector<Routine> ownRoutines_;
};

/// The gears minigame's placement, for gears put in from the inventory.
class GearsPlacement : public SwapObjectsPlacement {};

} // namespace Minigames
