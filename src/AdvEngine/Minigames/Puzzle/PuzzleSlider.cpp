/*
 * Holds an object to an authored path while the player drags it, and tests where it comes to rest
 * against a target. The shared state is `position`, a fraction of the path: each drag step
 * projects the object onto the path and stores the result, and the drop either tweens it to a stop
 * or completes the move at once. Completed moves, the first load and resets end in CheckForWin,
 * which reports a reached target and saves the place, so loading has to come before that test.
 */
#include "AdvEngine/Minigames/Puzzle/PuzzleSlider.h"

#include "AdvEngine/Minigames/Puzzle/SliderRules.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Motion/Tween.h"
#include "Engine/Motion/TweenPath.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::PuzzleSlider, Engine::Component, AlignToGrid, AlignToTarget, GridPoints, GridAnimationTime,
            StartPosition, TargetPosition, TargetPrecision, CanChangeWinPosition, SaveEnabled, Path, MoveSound,
            MoveEndEffect);

namespace Minigames {
namespace {

/// Segments of the coarse search, and halvings of the fine one that follows.
constexpr int kSegments = 10;
// One search costs 20 + 2 + 100 = 122 evaluations of the path, and each drag step runs one search.
constexpr int kHalvings = 100;
/// Seconds the glide onto a free slider's target takes.
constexpr float kGlideSeconds = 0.1f;

/// Through the sound manager, at the player's volume.
void Play(const Ref<AudioSource>& sound) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    if (sound && sounds) sounds->PlaySound(sound, 0, sound->Loop, 1, nullptr, /*bCreateNewSource=*/false);
}

void Stop(const Ref<AudioSource>& sound) {
    const Ref<SoundManager> sounds = SoundManager::Instance();
    if (sound && sounds) sounds->StopSound(sound);
}

float SquaredDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

void PuzzleSlider::OnCreate() {
    // Taken before LoadPosition moves the object; Reset puts it back here, so that a start of -1
    // is measured from the scene's place again.
    InitPos = Owner().LocalPosition();
    drag = Owner().GetComponent<DragableObject>();
    if (drag) {
        drag->OnDragStart.Add(this, &PuzzleSlider::HandleDragStart);
        drag->OnDragMove.Add(this, &PuzzleSlider::Drag_OnDragMove);
        drag->OnDrop.push_back(Ref<IDropHandler>(this));
        drag->OnDragEnd.Add(this, &PuzzleSlider::HandleDragEnd);
    }
    if (!Path) Path = Owner().GetComponent<TweenPath>();
}

void PuzzleSlider::OnFirstFrame() {
    if (drag) {
        drag->DragOffsetInScreen = Vec3(0);
        drag->DisableClickClickOnTouchscreen = true;
    }
    CheckData();
    LoadPosition();
    CheckForWin();
}

void PuzzleSlider::OnDestroy() {
    if (!drag) return;
    drag->OnDragMove.Remove(this, &PuzzleSlider::Drag_OnDragMove);
    std::erase(drag->OnDrop, Ref<IDropHandler>(this));
    drag->OnDragEnd.Remove(this, &PuzzleSlider::HandleDragEnd);
}

// Only logs: nothing is corrected and play goes on. With 5 stops a start may be 0 to 4 (or -1) and
// a target 1 to 5 (or -1).
void PuzzleSlider::CheckData() {
    if (!drag) Log::Error("PuzzleSlider: no DragableObject to take the player's hand", this);
    if (!HasPath()) Log::Error("PuzzleSlider: no path of two points or more to slide along", this);
    if (AlignToGrid && GridPoints < 2) Log::Error(fmt::format("PuzzleSlider: GridPoints < 2 : {}", GridPoints), this);
    if (!SliderRules::IsValidStart(AlignToGrid, StartPosition, GridPoints)) {
        Log::Error(fmt::format("PuzzleSlider: Invalid value for StartPosition: {}", StartPosition), this);
    }
    if (!SliderRules::IsValidTarget(AlignToGrid, TargetPosition, GridPoints)) {
        Log::Error(fmt::format("PuzzleSlider: Invalid value for TargetPosition: {}", TargetPosition), this);
    }
}

bool PuzzleSlider::HasPath() const { return Path && Path->Points.size() >= 2; }

const std::string& PuzzleSlider::SceneName() {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

std::string PuzzleSlider::SaveKey() const { return Owner().Name(); }

// The path.

float PuzzleSlider::GetNearestPositionOnPath(Ref<SceneObject> transform, Ref<TweenPath> path, Vec3 point) {
    if (!path) return 0;
    if (path->Local && transform) {
        // A local path's points are in the parent's coordinates, so the world point has to be
        // brought there before distances mean anything; with no parent it is used as it is.
        if (const Ref<SceneObject> parent = transform->Parent()) point = parent->InverseTransformPoint(point);
    }
    if (!path->IsInitialized()) path->Initialize();
    const auto distance = [&](float fraction) { return SquaredDistance(path->PointAt(fraction), point); };

    float lo = 0;
    float hi = 0;
    float best = 0;
    // The segment whose two ends have the smallest summed squared distance wins, the earlier one
    // on a tie. On a straight path of length 1 with the point at 0.33, 0.3 to 0.4 scores 0.0009 +
    // 0.0049 = 0.0058 and 0.2 to 0.3 scores 0.0178.
    for (int i = 0; i < kSegments; ++i) {
        const float from = static_cast<float>(i) / kSegments;
        const float to = static_cast<float>(i + 1) / kSegments;
        const float sum = distance(from) + distance(to);
        if (i == 0 || sum < best) {
            best = sum;
            lo = from;
            hi = to;
        }
    }
    float atLo = distance(lo);
    float atHi = distance(hi);
    // The farther end moves to the middle, whose distance is kept for the next round. From 0.3 and
    // 0.4 around 0.33, hi drops to 0.35, then lo rises to 0.325, closing in on 0.33.
    for (int i = 0; i < kHalvings; ++i) {
        const float mid = (lo + hi) / 2;
        const float atMid = distance(mid);
        if (atLo > atHi) {
            lo = mid;
            atLo = atMid;
        } else {
            hi = mid;
            atHi = atMid;
        }
    }
    return (lo + hi) / 2;
}

void PuzzleSlider::SetCurrentPosition(float fraction, Ref<TweenPath> path) {
    position = fraction;
    if (path && path->Points.size() >= 2) Owner().SetLocalPosition(path->PointAt(fraction));
}

void PuzzleSlider::SetCurrentPosition(float fraction) { SetCurrentPosition(fraction, Path); }

// The player's hand.

void PuzzleSlider::HandleDragStart(Ref<DragableObject> /*dragable*/) {
    dragStartPosition_ = position;
    OnMoveBegin.Raise(this);
    Play(MoveSound);
}

void PuzzleSlider::Drag_OnDragMove(Ref<DragableObject> dragable) {
    // Searches from where the object itself stands, in world space, so it relies on the drag
    // having moved the object already.
    position = GetNearestPositionOnPath(&dragable->Owner(), Path, dragable->Owner().Position());
    SetCurrentPosition(position, Path);
    OnMove.Raise(this);
}

bool PuzzleSlider::DropHandler(Ref<DragableObject> /*dragable*/, Ref<DropZone> /*zone*/) {
    SetCurrentPosition(position, Path);
    if (AlignToGrid) {
        AlignObjectToGrid();
    } else {
        OnMoveCompleted();
    }
    if (drag) drag->ReturnBackOnce = false;
    return true;
}

void PuzzleSlider::HandleDragEnd(Ref<DragableObject> /*dragable*/) {
    // Needed beside the stop in OnMoveCompleted, which a drag without a drop does not reach.
    Stop(MoveSound);
    // Let go where no drop is heard, the slider goes back to where the drag began: so does its place on the path.
    if (drag && drag->ReturnBackOnce) position = dragStartPosition_;
}

// With 5 stops at 0.2 seconds each and position 0.6, 0.6 * 4 + 0.5 = 2.9 gives stop 2, so the
// slider runs to 0.5 in 0.2 * 0.1 * 4 = 0.08 seconds. The drag is off meanwhile, since it and the
// tween would both write `position`.
void PuzzleSlider::AlignObjectToGrid() {
    bAutoMoving = true;
    if (drag) drag->Component::SetEnabled(false);
    MoveTo_position = SliderRules::StopFraction(SliderRules::NearestStop(position, GridPoints), GridPoints);
    const float seconds = SliderRules::SnapSeconds(position, MoveTo_position, GridAnimationTime, GridPoints);
    Tweens::Float(Ref<PuzzleSlider>(this), position, MoveTo_position, seconds,
                  Callback<float>(this, [this](float value) { SetCurrentPosition(value, Path); }))
        .OnComplete(Callback<>(this, &PuzzleSlider::HandleSnapped));
}

void PuzzleSlider::HandleSnapped() {
    OnMoveCompleted();
    bAutoMoving = false;
    // Applies the lock rule afresh, as the drag was off for the snap. SliderController tests the
    // board a frame later, so a win switches the drag off after this line, not before it.
    if (drag) drag->Component::SetEnabled(CanChangeWinPosition || !IsInTargetPosition());
}

void PuzzleSlider::OnMoveCompleted() {
    OnMoveEnd.Raise(this);
    Stop(MoveSound);
    if (MoveEndEffect) {
        const Ref<vxEffect> instance = vxEffect::InstantiateEffect(MoveEndEffect, &Owner(), /*bSetPosition=*/false,
                                                                   /*bWorldPositionStays=*/true);
        if (instance) {
            instance->WaitForAnimationContinues(Callback<>(this, [instance] {
                if (instance) Destroy(&instance->Owner());
            }));
        }
    }
    CheckForWin();
}

// The target.

bool PuzzleSlider::IsInTargetPosition() {
    // Free slider, target 50, precision 10: 0.41 is 9 points off and counts, 0.40 is 10 off and
    // does not, as the bound is excluded.
    return SliderRules::IsInTarget(AlignToGrid, position, GridPoints, TargetPosition, TargetPrecision);
}

void PuzzleSlider::CheckForWin() {
    if (IsInTargetPosition()) {
        if (!AlignToGrid && AlignToTarget) AlignToTargetPosition();
        if (!CanChangeWinPosition && drag) drag->Component::SetEnabled(false);
        OnRightPosition.Raise(this);
    }
    // Runs on or off the target. A glide started above moves nothing before the next frame, so the
    // place saved is the one it starts from.
    SavePosition();
}

void PuzzleSlider::AlignToTargetPosition() { StartRoutine(AlignToTargetRoutine()); }

Routine PuzzleSlider::AlignToTargetRoutine() {
    GameManager::Instance()->SetGameplayLocked(true, &Owner());
    OnAlignToTargetBegin.Raise(this);
    co_await NextFrame();
    const float target = static_cast<float>(TargetPosition) / 100;
    // From 0.45 to 0.5 this is 0.5 a second, so a frame of 0.02 seconds moves 0.01. A slider
    // already on the target has speed 0 and arrives at the first step, so the end event and the
    // unlock still follow.
    const float speed = (target - position) / kGlideSeconds;
    for (;;) {
        const SliderRules::GlideStep step = SliderRules::Glide(position, target, speed, Time::Delta());
        SetCurrentPosition(step.fraction, Path);
        OnAlignToTarget.Raise(this);
        if (step.arrived) break;
        co_await NextFrame();
    }
    OnAlignToTargetEnd.Raise(this);
    GameManager::Instance()->SetGameplayLocked(false, &Owner());
}

void PuzzleSlider::SetEnabled(bool bActive) {
    if (!drag) return;
    drag->Component::SetEnabled(bActive && HasPath() && (CanChangeWinPosition || !IsInTargetPosition()));
}

void PuzzleSlider::SetRightPositionOnSkip() {
    if (const std::optional<float> fraction = SliderRules::SkipFraction(AlignToGrid, TargetPosition, GridPoints)) {
        SetCurrentPosition(*fraction, Path);
    }
}

// Saved place.

void PuzzleSlider::LoadPosition() {
    const std::string key = SaveKey();
    const bool saved = Profile::IsLocalVarExist(key, SceneName());
    const int32_t percent = saved ? Profile::LoadLocalVar<int32_t>(key, SceneName()) : 0;
    if (saved && !SliderRules::IsSavedPercent(percent)) {
        Log::Error(fmt::format("PuzzleSlider: saved place {} is not a percentage; the slider starts over", percent),
                   this);
    }
    if (saved && SliderRules::IsSavedPercent(percent)) {
        position = static_cast<float>(percent) / 100;
    } else if (StartPosition == -1) {
        position = GetNearestPositionOnPath(&Owner(), Path, Owner().Position());
    } else {
        // An authored start out of range is pulled onto the path: stop 7 of 5 gives 7 / 4 = 1.75,
        // clamped to 1.
        position = std::clamp(SliderRules::StartFraction(AlignToGrid, StartPosition, GridPoints), 0.0f, 1.0f);
    }
    SetCurrentPosition(position, Path);
}

void PuzzleSlider::SavePosition() {
    if (SaveEnabled) Profile::SaveLocalVar(SaveKey(), SliderRules::SavedPercent(position), SceneName());
}

void PuzzleSlider::DeletePosition() { Profile::DeleteLocalVar(SaveKey(), SceneName()); }

// Empty here; SliderController calls it on every slider before it resets the first.
void PuzzleSlider::BeforeReset() {}

void PuzzleSlider::Reset() {
    // A snap still under way would carry the slider off its start again, and save that.
    if (bAutoMoving) {
        Tweens::Kill(Ref<PuzzleSlider>(this));
        bAutoMoving = false;
    }
    Owner().SetLocalPosition(InitPos);
    // The saved place has to go before LoadPosition, which would prefer it to the authored start;
    // CheckForWin then saves the start.
    DeletePosition();
    LoadPosition();
    CheckForWin();
}

} // namespace Minigames
