/*
 * Decides which gears turn and where a gear may be put. Drops, swaps, activations and skips queue
 * DelayedStartPass, which a frame later calls StartGearsRotation; a drag's start calls it
 * directly. That clears the reach marks, has WalkTrain pass a snapshot of the wheels to GearsRules
 * and copy the answer back, then starts or stops the wheels and tests for the win. A gear being
 * dragged is marked as not walked, and nothing is walked while RotationEnabled is off. CanDrop and
 * CanActivate check axle kinds and the room between wheels.
 */
#include "AdvEngine/Minigames/Gears/GearsController.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/Minigames/Gears/Gear.h"
#include "AdvEngine/Minigames/Gears/GearPlace.h"
#include "AdvEngine/Minigames/Gears/GearsRules.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::GearsController, Minigames::SwapObjectsController, MainGear, TargetGear, RotationSpeed,
            SoundGearTake, SoundGearPut, SoundStartRotation, ChangeGearScaleWhileDrag, Precision, ManualRotation,
            SetRotationEnabled);
ENGINE_TYPE(Minigames::GearsPlacement, Minigames::SwapObjectsPlacement);

namespace Minigames {
namespace {

constexpr float kSkipSeconds = 1.0f;
/// An inventory picture of a gear, while dragged.
constexpr float kDraggedPictureScale = 1.5f;

// Null for an empty slot or an item that is no gear, which the loops over Items then skip.
Ref<Gear> GearOf(const Ref<SwapObject>& item) { return item ? item.As<Gear>() : nullptr; }

/// The gear and the wheel on its axle, where it has one.
std::vector<Ref<Gear>> WithCompanion(const Ref<Gear>& gear) {
    // The owner comes first. Starting a companion clears its owner's ForRotation, so an owner
    // handled second would look unreached and be stopped.
    std::vector<Ref<Gear>> wheels{gear};
    if (gear->AddGear) wheels.push_back(gear->AddGear);
    return wheels;
}

} // namespace

void GearsController::OnEnable() {
    SwapObjectsController::OnEnable();
    Subscribe(true);
}

void GearsController::OnDisable() {
    SwapObjectsController::OnDisable();
    Subscribe(false);
}

void GearsController::Subscribe(bool subscribe) {
    if (subscribe) {
        // The broadcasts are static, so drags of objects that are not gears arrive too.
        DragableObject::OnDragStartBroadcast.Add(this, &GearsController::HandleDragStart);
        DragableObject::OnDragEndBroadcast.Add(this, &GearsController::HandleDragEnd);
        SwapObjectsController::OnItemSwaped.Add(this, &GearsController::HandleItemSwaped);
    } else {
        DragableObject::OnDragStartBroadcast.Remove(this, &GearsController::HandleDragStart);
        DragableObject::OnDragEndBroadcast.Remove(this, &GearsController::HandleDragEnd);
        SwapObjectsController::OnItemSwaped.Remove(this, &GearsController::HandleItemSwaped);
    }
    for (const Ref<SwapObject>& item : Items) {
        if (!item) continue;
        if (subscribe) {
            item->OnItemActivate.Add(this, &GearsController::HandleOnGearActivate);
        } else {
            item->OnItemActivate.Remove(this, &GearsController::HandleOnGearActivate);
        }
    }
}

// The state machine.

void GearsController::SetMinigameActive(bool bActive) {
    SwapObjectsController::SetMinigameActive(bActive);
    // Set afresh at each change of activity: a manual drive waits for SetRotationEnabled(true).
    RotationEnabled = !ManualRotation;
    StopOwnRoutines();
    StartOwnRoutine(DelayedStartPass());
}

// Reads IsRotation, since ForRotation is cleared once a gear starts. Without a target the board is
// not completed.
bool GearsController::CheckCompleted() const { return TargetGear && TargetGear->IsRotation; }

void GearsController::CheckWinState() {
    if (IsActive()) SetWinState(CheckCompleted());
}

void GearsController::SetRotationEnabled(bool enabled) {
    if (!ManualRotation) {
        Log::Error(
            Owner().Name() +
                ": GearsController: SetRotationEnabled: ManualRotation is not selected, cant start(stop) rotation!",
            this);
        return;
    }
    RotationEnabled = enabled;
    if (enabled) {
        // Acts at once, unlike the walks that wait a frame.
        StartGearsRotation();
    } else {
        StopGearsRotation(/*force=*/true);
    }
}

Wait GearsController::OnSkip() {
    for (const Ref<SwapObject>& item : Items) {
        const Ref<Gear> gear = GearOf(item);
        if (!gear) continue;
        gear->Owner().SetActive(true);
        if (!gear->TargetPlace) continue;
        gear->SetPlace(gear->TargetPlace);
        // Saved too, so that the solved layout is the one loaded later.
        gear->SavePlace();
    }
    // A gear that was not to be moved may stand on a peg that another was sent to: it goes to a free one.
    SeparateSharedPlaces();
    // Drops a walk still pending from before the skip; the new one sees the gears on their target
    // pegs.
    StopOwnRoutines();
    StartOwnRoutine(DelayedStartPass());
    if (SkipEffect) return PlayEffect(SkipEffect);
    return Seconds(kSkipSeconds);
}

// The drive.

void GearsController::StopGearsRotation(bool force) {
    for (const Ref<SwapObject>& item : Items) {
        const Ref<Gear> gear = GearOf(item);
        if (!gear) continue;
        for (const Ref<Gear>& wheel : WithCompanion(gear)) {
            // Without force just the marks go and turning wheels keep turning, so a train that has
            // not grown runs on without a jump.
            wheel->ForRotation = false;
            if (force) wheel->StopRotation();
        }
    }
}

void GearsController::StartGearsRotation() {
    if (!RotationEnabled) return;
    // The old marks must go before the walk, because WalkTrain feeds ForRotation in as the
    // starting reach.
    StopGearsRotation(/*force=*/false);
    // Read before the walk, which rebuilds the list.
    const size_t before = gearsIsRotation.size();
    if (!MainGear) {
        Log::Error(fmt::format("GearsController:: MainGear not selected! Scene = {}. Controller = {}.",
                               Owner().Root()->Name(), Owner().Name()),
                   this);
        return;
    }
    if (WalkTrain()) {
        // Going from 3 wheels to 4 restarts all reached wheels from their pegs' first angles, so
        // they begin together. Going from 4 to 3 leaves the turning ones alone.
        const bool grew = gearsIsRotation.size() > before;
        for (const Ref<SwapObject>& item : Items) {
            const Ref<Gear> gear = GearOf(item);
            if (!gear) continue;
            for (const Ref<Gear>& wheel : WithCompanion(gear)) StartOrStop(wheel, grew);
        }
    } else {
        StopGearsRotation(/*force=*/true);
    }
    // Comes last, when the target's IsRotation is settled.
    CheckWinState();
}

void GearsController::StartOrStop(const Ref<Gear>& gear, bool grew) {
    if (!gear->ForRotation) {
        gear->StopRotation();
        return;
    }
    // A reached wheel that stands still is started whether or not the train grew.
    if (gear->IsRotation && !grew) return;
    gear->StartRotation(gear->RotationSpeed);
    Play(SoundStartRotation);
}

// Copies the gears into plain wheels that refer to each other by index, runs the rules on them and
// writes reach and speed back. MainGear must be set: its index is used unchecked, and the caller
// has tested it.
bool GearsController::WalkTrain() {
    // The wheels in list order, then the wheels on their axles and the driving gear where the list lacks them.
    std::vector<Ref<Gear>> gears;
    std::vector<GearsRules::Wheel> wheels;
    // Gives -1 for a null gear as well, since add never lists one.
    const auto indexOf = [&gears](const Ref<Gear>& gear) -> int32_t {
        const auto found = std::ranges::find(gears, gear);
        return found == gears.end() ? -1 : static_cast<int32_t>(found - gears.begin());
    };
    const auto add = [&](const Ref<Gear>& gear, bool walked) {
        // The first entry wins, so a gear from Items keeps its walked flag when it is offered
        // again as a companion or owner.
        if (!gear || indexOf(gear) >= 0) return;
        gears.push_back(gear);
        // The belt roles hang on the start of the object's name, so "Gear_30" counts as "Gear_3"
        // too, and renaming a gear can change the drive.
        const std::string& name = gear->Owner().Name();
        // Centres are in the controller's own space, so moving or scaling the whole board does not
        // change which wheels mesh.
        wheels.push_back({.centre = Local(gear->Centre()),
                          .radius = gear->Radius(),
                          .layer = gear->layer,
                          .beltDriver = name.starts_with("Gear_3"),
                          .beltDriven = name.starts_with("Gear_9"),
                          .walked = walked,
                          .reached = gear->ForRotation,
                          .speed = gear->RotationSpeed});
    };
    for (const Ref<SwapObject>& item : Items) {
        const Ref<Gear> gear = GearOf(item);
        if (!gear) continue;
        // An inactive, locked or dragged gear is still listed, so that indexes to it resolve, but
        // with walked off.
        add(gear, gear->Owner().IsActiveInHierarchy() && !gear->IsLocked() && gear != gearIsDrag);
    }
    add(MainGear, false);
    // The list grows inside the loop, so it goes by index and reads the size each time; companions
    // of added gears are picked up as well.
    for (size_t i = 0; i < gears.size(); ++i) {
        add(gears[i]->AddGear, false);
        add(gears[i]->MainGear, false);
    }
    // A second pass, because a companion or owner can be listed after the gear that refers to it.
    for (size_t i = 0; i < gears.size(); ++i) {
        wheels[i].companion = indexOf(gears[i]->AddGear);
        wheels[i].owner = indexOf(gears[i]->MainGear);
    }

    const int32_t main = indexOf(MainGear);
    wheels[main].reached = true;
    // The driving gear runs at the controller's speed, which replaces its own.
    wheels[main].speed = RotationSpeed;
    std::vector<int32_t> train{main};
    const bool turns = GearsRules::CheckDrivenGears(wheels, main, Precision, train);

    // Written back for unreached wheels too, and even when the walk returns false; the caller then
    // stops them all.
    for (size_t i = 0; i < gears.size(); ++i) {
        gears[i]->ForRotation = wheels[i].reached;
        gears[i]->RotationSpeed = wheels[i].speed;
    }
    // Kept for its size, which the next StartGearsRotation compares to see whether the train grew.
    gearsIsRotation.clear();
    for (const int32_t wheel : train) gearsIsRotation.push_back(gears[wheel]);
    return turns;
}

Vec3 GearsController::Local(Vec3 world) const { return Owner().InverseTransformPoint(world); }

// Where a gear may go.

bool GearsController::FitsOnPlace(Ref<Gear> gear, Ref<GearPlace> place) const {
    if (gear->AxisKind != place->AxisKind) return false;
    // Measured where the peg would hold the gear, not where the gear is now.
    const Vec3 centre = Local(place->AlignPoint ? place->AlignPoint->Position() : place->Owner().Position());
    const Ref<Gear> companion = gear->AddGear;
    const Ref<SwapObject> occupant = place->Item;
    const auto fit = [this](const Ref<Gear>& a, Vec3 at, const Ref<Gear>& b, Vec3 bAt) {
        // A missing wheel always fits, which spares the calls below a test for companions.
        return !a || !b ||
               GearsRules::CheckGearsBySize(at, a->Radius(), a->layer, bAt, b->Radius(), b->layer, Precision);
    };
    for (const Ref<SwapObject>& item : Items) {
        const Ref<Gear> other = GearOf(item);
        if (!other || !other->IsActive() || !other->Owner().IsActiveInHierarchy()) continue;
        // The gear's own wheels and the peg's present occupant are no obstacle; whether the
        // occupant may leave is up to the callers.
        if (other == gear || other == companion || Ref<SwapObject>(other) == occupant) continue;
        const Vec3 otherAt = Local(other->Centre());
        // Both wheels of this axle are tested against both of the other. The two on one axle share
        // a centre and differ in radius and layer.
        if (!fit(gear, centre, other, otherAt) || !fit(gear, centre, other->AddGear, otherAt) ||
            !fit(companion, centre, other, otherAt) || !fit(companion, centre, other->AddGear, otherAt)) {
            return false;
        }
    }
    return true;
}

bool GearsController::CanDrop(Ref<SwapObject> item, Ref<SwapObjectPlace> place) {
    if (!SwapObjectsController::CanDrop(item, place)) return false;
    const Ref<Gear> gear = GearOf(item);
    const Ref<GearPlace> peg = place.As<GearPlace>();
    if (!gear || !peg) return true;
    if (!FitsOnPlace(gear, peg)) return false;
    const Ref<Gear> occupant = GearOf(peg->Item);
    const Ref<GearPlace> from = gear->Place().As<GearPlace>();
    // An empty peg, or a gear that comes from no gear peg, means no exchange to test.
    if (!occupant || !from) return true;
    // In a swap the occupant goes to the peg the gear came from, so it must fit there as well.
    return !occupant->IsFixedGear() && FitsOnPlace(occupant, from);
}

bool GearsController::CanActivate(Ref<SwapObject> item, Ref<SwapObjectPlace> place, bool AllowRemoveItems) {
    if (!SwapObjectsController::CanActivate(item, place, AllowRemoveItems)) return false;
    const Ref<Gear> gear = GearOf(item);
    const Ref<GearPlace> peg = place.As<GearPlace>();
    if (gear && peg && !FitsOnPlace(gear, peg)) return false;
    const Ref<Gear> occupant = GearOf(place->Item);
    // Here the occupant only has to be movable; no fit on another peg is tested.
    return !occupant || !occupant->IsFixedGear();
}

// What sets a walk going.

void GearsController::HandleDragStart(Ref<DragableObject> drag) {
    // Set before the walk, so that the train stops at the lifted gear straight away.
    gearIsDrag = drag ? drag->Owner().GetComponent<Gear>() : nullptr;
    StartGearsRotation();
    if (drag && ChangeGearScaleWhileDrag && drag->Owner().GetComponent<advInventoryItemVisual>())
        StartOwnRoutine(ScaleLater(&drag->Owner(), /*enlarge=*/true));
    Play(SoundGearTake);
}

void GearsController::HandleDragEnd(Ref<DragableObject> drag) {
    ResetRotationsWhenStopped();
    // Cleared before the new walk, so that the dropped gear counts again.
    gearIsDrag = nullptr;
    // Also cancels an enlargement still waiting from the drag's start. The shrink has to be queued
    // after this, or it would be stopped too.
    StopOwnRoutines();
    StartOwnRoutine(DelayedStartPass());
    if (drag && ChangeGearScaleWhileDrag && drag->Owner().GetComponent<advInventoryItemVisual>())
        StartOwnRoutine(ScaleLater(&drag->Owner(), /*enlarge=*/false));
}

void GearsController::HandleItemSwaped(Ref<SwapObject> /*item*/) {
    WalkAgainLater();
    Play(SoundGearPut);
}

void GearsController::HandleOnGearActivate() { WalkAgainLater(); }

void GearsController::WalkAgainLater() {
    ResetRotationsWhenStopped();
    // Several changes in one frame each replace the pending walk, so one is left to run.
    StopOwnRoutines();
    StartOwnRoutine(DelayedStartPass());
}

void GearsController::ResetRotationsWhenStopped() {
    // While the drive is on, a reset would snap turning pegs back to their first angles.
    if (RotationEnabled) return;
    for (const Ref<SwapObject>& item : Items) {
        if (const Ref<Gear> gear = GearOf(item)) gear->ResetRotation();
    }
}

Routine GearsController::DelayedStartPass() {
    // Lets the change that asked for the walk finish first.
    co_await NextFrame();
    StartGearsRotation();
}

Routine GearsController::ScaleLater(Ref<SceneObject> picture, bool enlarge) {
    co_await NextFrame();
    // The picture may have gone during the frame waited.
    if (!picture) co_return;
    // Enlarging multiplies, so a scale of 1 becomes 1.5; shrinking does not divide but sets 1
    // outright.
    picture->SetLocalScale(enlarge ? picture->LocalScale() * kDraggedPictureScale : Vec3(1));
}

void GearsController::StartOwnRoutine(Routine routine) {
    // A controller switched off with its object walks nothing; it walks again when it is switched on.
    if (!Owner().IsActiveInHierarchy()) return;
    // Finished routines are dropped here, so the list does not grow with each drag.
    std::erase_if(ownRoutines_, [](const Routine& running) { return running.IsDone(); });
    ownRoutines_.push_back(StartRoutine(std::move(routine)));
}

void GearsController::StopOwnRoutines() {
    // Stops waiting scale changes as well as walks.
    for (const Routine& routine : ownRoutines_) routine.Stop();
    ownRoutines_.clear();
}

void GearsController::Play(const Ref<SoundComponent>& sound) const {
    if (sound) sound->PlayMe();
}

} // namespace Minigames
