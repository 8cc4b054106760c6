/*
 * Settles the start orientation of a piece, judges it against a target and keeps it in the
 * profile. OnCreate restores the recorded place first, then the saved angles, or failing those a
 * fixed or random start, and ends with the completion test. OnEnable hooks the item to its
 * RotateObject, and at the end of a turn the angles are saved, CheckCompleted runs and the events
 * go out. Steps asked for from outside come in through RotateByDirection. SetPlace keeps the item
 * and its place naming each other, with the place's name recorded under PlaceKey.
 */
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"

#include "AdvEngine/Minigames/Rotation/RotationRules.h"
#include "AdvEngine/Minigames/Rotation/mgRotationController.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItemPlace.h"
#include "AdvEngine/Minigames/Swap/mgSwapItem.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/ExtentionMetods/TransformExtentions.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Motion/Tween.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

ENGINE_TYPE(Minigames::mgRotationItem, Engine::Component, TargetRotation, Precision, RandomRotation, AllowRotateAlways,
            StartRotation, SaveRotate, ItemMoveEffect, ItemPlacedEffect);

namespace Minigames {
namespace {

// Key() puts the object's name before these, so an item called Piece3 writes Piece3_RotateZ within
// its scene. Two items of one name in a scene would share their entries, and a changed suffix
// leaves existing saves unread.
constexpr std::array<const char*, 3> kAngleKeys{"_RotateX", "_RotateY", "_RotateZ"};
constexpr std::array<const char*, 3> kCurrentKeys{"_CurrentRotationX", "_CurrentRotationY", "_CurrentRotationZ"};
constexpr const char* kRandomRotatedKey = "_RandomRotated";

} // namespace

void mgRotationItem::OnCreate() {
    // Read before anything below turns the piece: ResetRotation can go back to these angles and
    // counts the accumulated turn from them.
    InitRotation = Angles();
    MyRotable = Owner().GetComponent<RotateObject>();
    FindController();
    CheckAuthoring();
    LoadPlace();
    if (!LoadRotation()) {
        if (StartRotation) {
            Owner().SetLocalEulerAngles(StartRotation->LocalEulerAngles());
        } else {
            RandomRotate();
        }
    }
    // RandomRotate ends with its own CheckCompleted, and a second pass on a completed item that
    // may not turn on would raise OnItemActivate again. The other paths, a RandomRotate that
    // returns early among them, still need the test.
    if (!_IsCompleted) CheckCompleted();
}

void mgRotationItem::OnEnable() {
    if (const Ref<RotateObject> rotable = Rotable()) {
        rotable->OnRotateBegin.Add(this, &mgRotationItem::HandleRotateBegin);
        rotable->OnRotateEnd.Add(this, &mgRotationItem::HandleRotateEnd);
    }
}

void mgRotationItem::OnDisable() {
    if (MyRotable) {
        MyRotable->OnRotateBegin.Remove(this, &mgRotationItem::HandleRotateBegin);
        MyRotable->OnRotateEnd.Remove(this, &mgRotationItem::HandleRotateEnd);
    }
}

void mgRotationItem::CheckAuthoring() {
    const Ref<RotateObject> rotable = Rotable();
    if (!rotable) {
        Log::Error("mgRotationItem " + Owner().Name() + ": there is no RotateObject on its object", this);
        return;
    }
    const Vec3 step = rotable->RotationStep;
    if (step == Vec3(0)) Log::Error("mgRotationItem " + Owner().Name() + ": its RotateObject turns no step", this);
    for (int axis = 0; axis < 3; ++axis) {
        // An axis with a step of 0 is no error here. A step of 45 fills a circle in 8 and passes;
        // one of 50 would need 7.2 and is logged, though the item carries on with it.
        if (step[axis] == 0 || RotationRules::DividesTurn(step[axis])) continue;
        Log::Error(fmt::format("mgRotationItem {}: the step of {} degrees about {} does not divide 360", Owner().Name(),
                               step[axis], "xyz"[axis]),
                   this);
    }
}

Ref<RotateObject> mgRotationItem::Rotable() {
    if (!MyRotable) MyRotable = Owner().GetComponent<RotateObject>();
    return MyRotable;
}

Ref<mgSwapItem> mgRotationItem::SwapItem() {
    if (!mSwapItem) mSwapItem = Owner().GetComponent<mgSwapItem>();
    return mSwapItem;
}

Ref<mgRotationController> mgRotationItem::FindController() {
    if (!mController) mController = Owner().GetComponentInParents<mgRotationController>(Inactive::Include);
    return mController;
}

const std::string& mgRotationItem::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

Vec3 mgRotationItem::Angles() const { return Owner().LocalEulerAngles(); }

// State.

bool mgRotationItem::CheckCompleted() {
    if (!Owner().IsActiveSelf()) {
        _IsCompleted = false;
        return false;
    }
    _IsCompleted = RotationRules::AnglesMatch(TargetRotation, Angles(), Precision);
    if (_IsCompleted && !AllowRotateAlways) SetIsActive(false);
    return _IsCompleted;
}

bool mgRotationItem::CheckOppositeAngles(Vec3 target) const {
    return RotationRules::MatchesOrOpposite(target, Angles(), Precision);
}

float mgRotationItem::WrapAngle(float angle) { return RotationRules::WrapAngle(angle); }

void mgRotationItem::SetIsActive(bool active) {
    // Stored before the raise, so that a listener asking IsActive() already gets the new state.
    _IsActive = active;
    SetRotationEnabled(active);
    SetEnabled(active);
    OnItemActivate.Raise(active);
}

void mgRotationItem::SetRotationEnabled(bool enabled) {
    if (const Ref<RotateObject> rotable = Rotable()) rotable->SetEnabled(enabled);
}

// Turns.

void mgRotationItem::RotateByDirection(int32_t direction) {
    const Ref<RotateObject> rotable = Rotable();
    // The lock takes effect here: SetIsActive(false) disables the RotateObject, and steps from the
    // place's buttons or the gamepad are then dropped.
    if (rotable && rotable->IsEnabled()) rotable->RotateByDirection(direction);
}

void mgRotationItem::HandleRotateBegin(Ref<RotateObject> /*rotable*/) {
    ShowEffectOnce(ItemMoveEffect);
    OnRotateBegin.Raise(this);
    OnRotateBeginBroadcast.Raise(this);
}

void mgRotationItem::HandleRotateEnd(Ref<RotateObject> /*rotable*/) {
    if (SaveRotate) SaveRotation(Angles());
    if (CheckCompleted()) ShowEffectOnce(ItemPlacedEffect);
    OnRotateEnd.Raise(this);
    OnRotateEndBroadcast.Raise(this);
}

void mgRotationItem::RotateToTargetAngle(float seconds) {
    Tweens::Rotate(&Owner(), TargetRotation, seconds).OnComplete({this, &mgRotationItem::HandleTargetReached});
    // Saved now, not at the end: a scene left during the turn comes back solved.
    if (SaveRotate) SaveRotation(TargetRotation);
}

void mgRotationItem::HandleTargetReached() { OnRotateToTargetAngleEnd.Raise(this); }

Ref<vxEffect> mgRotationItem::ShowEffect(Ref<vxEffect> effectTemplate) {
    if (!effectTemplate) return nullptr;
    return vxEffect::InstantiateEffect(effectTemplate, &Owner(), /*bSetPosition=*/true, /*bWorldPositionStays=*/true);
}

void mgRotationItem::ShowEffectOnce(Ref<vxEffect> effectTemplate) {
    const Ref<vxEffect> effect = ShowEffect(effectTemplate);
    if (effect) effect->WaitForAnimationContinues(Callback<>(effect, [effect] { Destroy(&effect->Owner()); }));
}

// Orientation kept in the profile.

void mgRotationItem::SaveRotation(Vec3 angles) {
    for (int axis = 0; axis < 3; ++axis) Profile::SaveLocalVar(Key(kAngleKeys[axis]), angles[axis], SceneName());
    const Ref<RotateObject> rotable = Rotable();
    if (!rotable) return;
    // The RotateObject's own count of its turn is kept beside the angles, so a caller that changes
    // that count has to do so before saving.
    const Vec3 current = rotable->CurrentRotation();
    for (int axis = 0; axis < 3; ++axis) Profile::SaveLocalVar(Key(kCurrentKeys[axis]), current[axis], SceneName());
}

bool mgRotationItem::LoadRotation() {
    if (!SaveRotate || !Profile::IsLocalVarExist(Key(kAngleKeys[2]), SceneName())) return false;
    // A missing X or Y entry keeps the present angle on that axis. All values are read and checked
    // before the first event, so a rejected save leaves the piece unturned, and OnCreate goes on
    // to the start orientation.
    Vec3 angles = Angles();
    for (int axis = 0; axis < 3; ++axis) {
        const std::string key = Key(kAngleKeys[axis]);
        if (!Profile::IsLocalVarExist(key, SceneName())) continue;
        angles[axis] = Profile::LoadLocalVar<float>(key, SceneName());
        // A value the game never writes: the item keeps its start orientation rather than a broken one.
        if (!RotationRules::IsSavedAngle(angles[axis])) {
            Log::Error(fmt::format("mgRotationItem {}: the saved angle {} = {} is out of range", Owner().Name(), key,
                                   angles[axis]),
                       this);
            return false;
        }
    }
    OnRotateLoadBegin.Raise(this);
    OnRotateLoadBeginBroadcast.Raise(this);
    Owner().SetLocalEulerAngles(angles);
    LoadCurrentRotation();
    OnRotateLoadEnd.Raise(this);
    OnRotateLoadEndBroadcast.Raise(this);
    return true;
}

bool mgRotationItem::LoadCurrentRotation() {
    const Ref<RotateObject> rotable = Rotable();
    if (!rotable) return false;
    // Gathered first and handed over whole, so a missing or non-finite entry on one axis cannot
    // leave the RotateObject with a mix of old and saved values.
    Vec3 current(0);
    for (int axis = 0; axis < 3; ++axis) {
        const std::string key = Key(kCurrentKeys[axis]);
        if (!Profile::IsLocalVarExist(key, SceneName())) return false;
        current[axis] = Profile::LoadLocalVar<float>(key, SceneName());
        if (!std::isfinite(current[axis])) {
            Log::Error(fmt::format("mgRotationItem {}: the saved turn {} = {} is not a number", Owner().Name(), key,
                                   current[axis]),
                       this);
            return false;
        }
    }
    rotable->SetCurrentRotation(current);
    return true;
}

void mgRotationItem::RandomRotate() {
    if (!RandomRotation) return;
    // With saving on, the flag prevents a second draw when the scene is visited again; with it
    // off, the piece is scattered anew each time. ResetRotation deletes the flag to get a fresh
    // draw.
    if (SaveRotate && Profile::IsLocalVarExist(Key(kRandomRotatedKey), SceneName())) return;
    Profile::SaveLocalVar(Key(kRandomRotatedKey), true, SceneName());
    OnRandomRotateBegin.Raise(this);
    OnRandomRotateBeginBroadcast.Raise(this);

    Vec3 angles = Angles();
    Vec3 delta(0);
    const Ref<RotateObject> rotable = Rotable();
    if (rotable) {
        for (int axis = 0; axis < 3; ++axis) {
            if (rotable->RotationSpeed[axis] <= 0) continue;
            const float step = rotable->RotationStep[axis];
            const int32_t steps = RotationRules::StepsPerTurn(step);
            Vec3 change(0);
            change[axis] = step * static_cast<float>(steps > 0 ? Random::Range(0, steps) : 0);
            delta = rotable->CheckBounds(change);
            angles[axis] += delta[axis];
        }
        // A start on the target about z moves on one step, or, where the bounds stop that, one step back.
        if (rotable->RotationSpeed.z > 0 && angles.z == TargetRotation.z) {
            const float step = rotable->RotationStep.z;
            // Z is the last axis of the loop, so delta.z is the change just applied. With a target
            // of 90, a step of 90 and a start of 0, a draw of 90 lands on the target: it is taken
            // back to 0 and 180 is tried. If the bounds turn that into 90 again, the second try
            // asks for 90 - 90 = 0 and the piece stays at 0.
            angles.z -= delta.z;
            delta = rotable->CheckBounds({0, 0, delta.z + step});
            angles.z += delta.z;
            if (angles.z == TargetRotation.z) {
                angles.z -= delta.z;
                delta = rotable->CheckBounds({0, 0, delta.z - step});
                angles.z += delta.z;
            }
        }
    }
    Owner().SetLocalEulerAngles(angles);
    // Comes before SaveRotation, which reads this count back from the RotateObject.
    if (rotable) rotable->SetCurrentRotation(delta);
    if (SaveRotate) SaveRotation(Angles());
    OnRandomRotateEnd.Raise(this);
    OnRandomRotateEndBroadcast.Raise(this);
    CheckCompleted();
}

void mgRotationItem::ResetRotation() {
    // Deleted before RandomRotate, which with saving on would return at once on its flag, and
    // whose new save would be lost if this came after. The accumulated turn entries may stay, as
    // LoadRotation does not reach them without the Z angle.
    for (const char* suffix : kAngleKeys) Profile::DeleteLocalVar(Key(suffix), SceneName());
    Profile::DeleteLocalVar(Key(kRandomRotatedKey), SceneName());
    if (StartRotation) {
        Owner().SetLocalEulerAngles(StartRotation->LocalEulerAngles());
    } else if (RandomRotation) {
        RandomRotate();
    } else {
        Owner().SetLocalEulerAngles(InitRotation);
    }
    // The turn is counted from the angles at creation: an item made at 30 and put back to a
    // StartRotation of 90 has turned 60.
    if (const Ref<RotateObject> rotable = Rotable()) rotable->SetCurrentRotation(Angles() - InitRotation);
    _IsCompleted = CheckCompleted();
}

void mgRotationItem::Reset() {
    ResetRotation();
    ResetPlace();
}

// Place.

std::string mgRotationItem::PlaceKey() {
    const Ref<mgRotationController> controller = FindController();
    return "MinigameItemRotatePlace_" + (controller ? controller->Owner().Name() : std::string()) + "_" +
           Owner().Name();
}

void mgRotationItem::SetPlace(Ref<mgRotationItemPlace> place) {
    // A place that the item leaves must not go on naming it, or its buttons would turn an item standing elsewhere.
    const Ref<mgRotationItemPlace> old = _place;
    // The test on old->Item matters in an exchange. With A on P1 and B on P2, A.SetPlace(P2)
    // empties P1 and makes P2 name A. B.SetPlace(P1) then finds that its old place P2 names A
    // already, and leaves it alone.
    if (old && old != place && old->Item == Ref<mgRotationItem>(this)) old->Item = nullptr;
    _place = place;
    if (place) place->Item = this;
    SavePlace();
}

void mgRotationItem::SavePlace() {
    const Ref<mgSwapItem> swap = SwapItem();
    // Without a place nothing is written, so SetPlace with null leaves the earlier record
    // standing.
    if (!swap || !swap->SaveOnPlace || !FindController() || !_place) return;
    Profile::SaveLocalVar(PlaceKey(), _place->Owner().Name(), SceneName());
}

bool mgRotationItem::LoadPlace() {
    const Ref<mgSwapItem> swap = SwapItem();
    const Ref<mgRotationController> controller = FindController();
    if (!swap || !swap->SaveOnPlace || !controller) return false;
    const std::string key = PlaceKey();
    if (!Profile::IsLocalVarExist(key, SceneName())) return false;
    const std::string name = Profile::LoadLocalVar<std::string>(key, SceneName());
    // The record holds only an object name, looked up under the controller, so a place needs a
    // name that no other object there has.
    const Ref<SceneObject> found = TransformExtentions::FindRecursively(&controller->Owner(), name);
    const Ref<mgRotationItemPlace> place = found ? found->GetComponent<mgRotationItemPlace>() : nullptr;
    // A name that is no place leaves the item where its place component puts it.
    if (!place) return false;
    SetPlace(place);
    return true;
}

void mgRotationItem::ResetPlace() {
    if (FindController()) Profile::DeleteLocalVar(PlaceKey(), SceneName());
    if (InitPlace) SetPlace(InitPlace);
}

} // namespace Minigames
