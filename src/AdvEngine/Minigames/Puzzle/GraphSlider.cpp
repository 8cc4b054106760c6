/*
 * Moves a slider over a graph of points and keeps track of which point it occupies. A drag or a
 * tap picks a target through SetTarget; UpdatePosition then eases CurrentPos toward
 * LocalTargetPos, crosses junctions with SetCurrentPath and finishes in SetCurrentPoint, which
 * clears the path state. TargetPath tells moving from resting. Occupancy is kept twice: in the
 * Slider of a point and in the CurrentPoint of a slider, which IsPointFree scans through the
 * shared SlidersList. BeforeReset has to run before Reset, so that the old point is let go before
 * CurrentPoint is overwritten.
 */
#include "AdvEngine/Minigames/Puzzle/GraphSlider.h"

#include "AdvEngine/Minigames/Puzzle/GraphSliderRules.h"
#include "AdvEngine/Minigames/Puzzle/SliderGraph.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Core/Time.h"
#include "Engine/Motion/TweenPath.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

ENGINE_TYPE(Minigames::GraphSlider, Minigames::PuzzleSlider, CurrentPoint, TargetPoint, SavePositionEnabled, Speed);

namespace Minigames {
namespace Rules = GraphSliderRules;
namespace {

RunStatic<std::vector<Ref<GraphSlider>>> SlidersList;

/// Farther than this from the pointer, a candidate path is not steered onto.
constexpr float kFarthest = 100000000;

float SquaredDistance(Vec3 a, Vec3 b) {
    const Vec3 d = a - b;
    return glm::dot(d, d);
}

bool HasBothEnds(const SliderPath& path) { return path.Point1 && path.Point2; }

/// The end of `path` away from `point`.
Ref<SliderPoint> OtherEnd(const SliderPath& path, const Ref<SliderPoint>& point) {
    return path.Point1 == point ? path.Point2 : path.Point1;
}

} // namespace

const std::vector<Ref<GraphSlider>>& GraphSlider::GetSlidersList() { return *SlidersList; }

bool GraphSlider::IsPointFree(Ref<SliderPoint> point) {
    // A slider's own CurrentPoint counts as taken too, even while it is moving away, so a caller
    // that accepts its own point has to test for that separately.
    return std::ranges::none_of(
        *SlidersList, [&](const Ref<GraphSlider>& slider) { return slider && slider->CurrentPoint == point; });
}

// Lifecycle.

void GraphSlider::OnCreate() {
    SlidersList->push_back(this);
    // Taken before OnFirstFrame, where loading a save may replace CurrentPoint; Reset goes back to
    // this value.
    InitPoint = CurrentPoint;
    PuzzleSlider::OnCreate();
}

void GraphSlider::OnEnable() {
    MyClickable = Owner().GetComponent<VX::ClickableObject>();
    if (MyClickable) MyClickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
}

void GraphSlider::OnDisable() {
    if (MyClickable) std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

void GraphSlider::OnFirstFrame() {
    OnMoveBegin.Add(this, &GraphSlider::HandleMoveBegin);
    if (drag) drag->OnDragEnd.Add(this, &GraphSlider::HandleDragEnd);
    if (!CurrentPoint) Log::Error("GraphSlider: CurrentPoint is not set; the slider cannot be placed", this);
    if (!TargetPoint) Log::Error("GraphSlider: TargetPoint is not set; the slider is never right", this);
    PlaceAtStart();
    CheckForWin();
}

void GraphSlider::OnFrame() {
    if (!bDragging) UpdatePosition();
}

void GraphSlider::OnDestroy() {
    std::erase(*SlidersList, Ref<GraphSlider>(this));
    if (drag) drag->OnDragEnd.Remove(this, &GraphSlider::HandleDragEnd);
    PuzzleSlider::OnDestroy();
}

void GraphSlider::HandleMoveBegin(Ref<PuzzleSlider> /*slider*/) { bDragging = true; }

void GraphSlider::HandleDragEnd(Ref<VX::DragableObject> dragable) {
    if (bDragging) DropHandler(dragable, nullptr);
}

bool GraphSlider::HasPath() const { return static_cast<bool>(CurrentPoint); }

// Points and paths.

bool GraphSlider::IsHeldByOther(const Ref<SliderPoint>& point) {
    return point && point->Slider && point->Slider != Ref<GraphSlider>(this);
}

void GraphSlider::ReleaseCurrentPoint() {
    // Another slider may already stand here, loaded onto the point this one was authored on: it keeps it.
    if (CurrentPoint && CurrentPoint->Slider == Ref<GraphSlider>(this)) CurrentPoint->RemoveSlider();
}

void GraphSlider::AddPathsOf(Ref<SliderPoint> point, Ref<SliderPath> except) {
    if (!point) return;
    for (size_t i = 0; i < point->Paths.size(); ++i) {
        const Ref<SliderPath> path = point->Paths[i];
        if (!path) {
            Log::Error(point->Owner().Name() + ": path == null", point);
            continue;
        }
        if (!HasBothEnds(*path)) {
            Log::Error(path->Owner().Name() + ": points == null", path);
            continue;
        }
        // Only the far end has to be active; `point` itself is exempt. A path leading to a hidden
        // point is thus no candidate.
        const auto inactive = [&](const Ref<SliderPoint>& end) {
            return end != point && !end->Owner().IsActiveInHierarchy();
        };
        if (inactive(path->Point1) || inactive(path->Point2)) continue;
        if (path != except) NearestPaths.push_back(path);
    }
}

Ref<SliderPoint> GraphSlider::SetCurrentPoint(Ref<SliderPoint> point, Ref<SliderPoint> backup, bool bRefreshPaths) {
    if (!CurrentPoint) return nullptr;
    // With no backup a held point is taken all the same. LoadPosition relies on this: if A is
    // authored on P1 and saved on P2, and B the other way round, A takes P2 first, and B then
    // moves to P1 without clearing A's hold.
    const Ref<SliderPoint> taken = backup && IsHeldByOther(point) ? backup : point;
    if (taken != CurrentPoint) {
        ReleaseCurrentPoint();
        CurrentPoint = taken;
    }
    taken->SetSlider(this);
    // Without the refresh the slider is only passing: the junction becomes its point, but the
    // target and the path stay and no win is checked.
    if (bRefreshPaths) {
        NearestPaths.clear();
        AddPathsOf(CurrentPoint, nullptr);
        Owner().SetPosition(CurrentPoint->Owner().Position());
        bClosedWay = false;
        CurrentPath = nullptr;
        TargetPath = nullptr;
        CheckForWin();
    }
    OnSetCurrentPoint.Raise(this);
    return taken;
}

void GraphSlider::SetCurrentPath(Ref<SliderPath> path) {
    if (path == CurrentPath) return;
    if (CurrentPath) {
        // Entering a neighbouring path claims the junction between the two and lets go of the
        // point held before. From rest CurrentPath is null, and the slider keeps the point it is
        // leaving.
        const Ref<SliderPoint> junction =
            CurrentPath->GetDirectionToPath(path) < 1 ? CurrentPath->Point1 : CurrentPath->Point2;
        if (CurrentPoint != junction) SetCurrentPoint(junction, nullptr, false);
    }
    CurrentPath = path;
    // With both ends held, Point1 wins and ClosedDir is -1. On an open way ClosedDir keeps its old
    // value, so read it only when bClosedWay is set.
    bClosedWay = true;
    if (IsHeldByOther(path->Point1)) {
        ClosedDir = -1;
    } else if (IsHeldByOther(path->Point2)) {
        ClosedDir = 1;
    } else {
        bClosedWay = false;
    }
    UpdatePath();
}

void GraphSlider::UpdatePath() {
    if (!CurrentPath) return;
    // The current path goes first: Drag_OnDragMove falls back on the front entry and keeps the
    // earlier one when distances tie.
    NearestPaths.assign(1, CurrentPath);
    AddPathsOf(CurrentPath->Point1, CurrentPath);
    AddPathsOf(CurrentPath->Point2, CurrentPath);
}

float GraphSlider::Trimmed(float fraction) const {
    return bClosedWay ? Rules::TrimTargetForClosedWay(fraction, ClosedDir) : fraction;
}

void GraphSlider::SetTarget(Ref<SliderPath> path, float fraction) {
    if (!CurrentPath) {
        CurrentPos = path->Point1 == CurrentPoint ? 0.0f : 1.0f;
        SetCurrentPath(path);
    }
    TargetPos = fraction;
    TargetPath = path;
    if (path == CurrentPath) {
        LocalTargetPos = fraction;
    } else {
        // The next path has to touch CurrentPath. If its Point1 meets Point2 of the current one,
        // fraction 0.3 becomes 1 + 0.3 = 1.3; if its Point2 meets Point1 of the current one, it
        // becomes 0 - 0.7 = -0.7.
        LocalTargetPos =
            Rules::LocalTarget(CurrentPath->GetDirectionToPath(path), path->GetDirectionToPath(CurrentPath), fraction);
    }
    // Toward a held Point2, 1.3 shrinks to about 0.43, so the slider cannot run over that
    // junction.
    LocalTargetPos = Trimmed(LocalTargetPos);
}

// Movement.

void GraphSlider::Drag_OnDragMove(Ref<VX::DragableObject> dragable) {
    const Vec3 world = dragable->Owner().Position();
    const Vec3 local = dragable->Owner().LocalPosition();
    Ref<SliderPath> winner;
    float winnerFraction = 0;
    float nearest = kFarthest;
    for (size_t i = 0; i < NearestPaths.size(); ++i) {
        const Ref<SliderPath> path = NearestPaths[i];
        if (!path || !path->Path) continue;
        const float fraction = GetNearestPositionOnPath(&dragable->Owner(), path->Path, world);
        const float distance = SquaredDistance(path->Path->PointAt(fraction), local);
        if (distance < nearest) {
            nearest = distance;
            winner = path;
            winnerFraction = fraction;
        }
    }
    if (!winner && !NearestPaths.empty()) winner = NearestPaths.front();
    if (winner) SetTarget(winner, winnerFraction);
    UpdatePosition();
}

void GraphSlider::UpdatePosition() {
    // At rest. The arrival step clears TargetPath and returns, so the end of a move is raised here
    // on the next update.
    if (!TargetPath) {
        if (NearestPaths.empty()) {
            if (CurrentPoint) Owner().SetPosition(CurrentPoint->Owner().Position());
            OnMoveToTargetEnd.Raise(this);
        }
        if (bMoveToTarget) OnMoveToTargetEnd.Raise(this);
        bMoveToTarget = false;
        return;
    }
    bMoveToTarget = true;
    // With Speed 10 and a 0.02 s frame a fifth of the gap closes: from 0 toward 1 the slider goes
    // to 0.2, 0.36, 0.488. The share is capped at 1, so it does not overshoot.
    CurrentPos = Rules::Approach(CurrentPos, LocalTargetPos, Time::SmoothDelta(), Speed);

    // Across a junction onto the target's path, counted from the end where the two meet.
    if (CurrentPos > 1) {
        CurrentPos -= 1;
        // Position 1.2 is 0.2 into the next path, counted from its Point1; if the paths meet at
        // its Point2, it is 0.8 instead. This is read before SetCurrentPath, which replaces
        // CurrentPath.
        if (TargetPath->GetDirectionToPath(CurrentPath) > 0) CurrentPos = 1 - CurrentPos;
        SetCurrentPath(TargetPath);
        LocalTargetPos = Trimmed(TargetPos);
    }
    if (CurrentPos < 0) {
        CurrentPos += 1;
        if (TargetPath->GetDirectionToPath(CurrentPath) < 0) CurrentPos = 1 - CurrentPos;
        SetCurrentPath(TargetPath);
        LocalTargetPos = Trimmed(TargetPos);
    }

    // While dragging, reaching the pointer is no arrival, so the slider settles only after the
    // drag.
    if (!bDragging && std::abs(CurrentPos - LocalTargetPos) < Rules::kNear) {
        if (Rules::IsAtEnd(LocalTargetPos)) {
            CurrentPos = TargetPos;
            // Kept because SetCurrentPoint clears TargetPath. The other end is the backup in case
            // another slider holds the wanted one.
            const Ref<SliderPath> path = TargetPath;
            SetCurrentPosition(TargetPos, CurrentPath->Path);
            if (TargetPos > 0.5f) {
                SetCurrentPoint(path->Point2, path->Point1, true);
            } else {
                SetCurrentPoint(path->Point1, path->Point2, true);
            }
            return;
        }
        // Stopped short on a closed way: back to the end that is still free.
        const Ref<SliderPoint> start = TargetPath->Point1;
        // Its own CurrentPoint makes Point1 look taken to IsPointFree, hence the second test. With
        // Point2 held, a target of 1 was trimmed to 0.33; the slider stops there and now heads for
        // 0.
        const bool toPoint1 = IsPointFree(start) || start->Slider == Ref<GraphSlider>(this);
        SetTarget(CurrentPath, toPoint1 ? 0.0f : 1.0f);
        return;
    }
    SetCurrentPosition(CurrentPos, CurrentPath->Path);
}

bool GraphSlider::DropHandler(Ref<VX::DragableObject> /*dragable*/, Ref<VX::DropZone> /*zone*/) {
    // Cleared first: it lets UpdatePosition settle and keeps HandleDragEnd from dropping again.
    bDragging = false;
    if (!TargetPath) return false;
    TargetPos = Rules::DropEnd(TargetPath == CurrentPath, TargetPos, CurrentPos);
    SetTarget(TargetPath, TargetPos);
    // With Point2 held, a drop at 1 is trimmed to 0.33 and turned round to 0, while a drop at 0
    // stays 0 and goes through. A held Point1 mirrors this: 0 becomes 0.67 and is sent to 1.
    if (bClosedWay && ((ClosedDir < 0 && LocalTargetPos < 0.999f) || (ClosedDir > 0 && LocalTargetPos > 0.001f))) {
        // Into a held end: back to the open one.
        TargetPath = CurrentPath;
        TargetPos = LocalTargetPos = ClosedDir < 0 ? 1.0f : 0.0f;
    }
    UpdatePosition();
    if (drag) drag->ReturnBackOnce = false;
    OnMoveCompleted();
    return true;
}

bool GraphSlider::ClickedHandler(Ref<VX::ClickableObject> /*obj*/) {
    // A slider the minigame has let go of (won, or not yet started) takes no taps, as it takes no drags.
    if (TargetPath || !CurrentPoint || !drag || !drag->IsEnabled()) return true;
    std::vector<Ref<SliderPath>> ways;
    for (const Ref<SliderPath>& path : CurrentPoint->Paths) {
        if (path && HasBothEnds(*path) && IsPointFree(OtherEnd(*path, CurrentPoint))) ways.push_back(path);
    }
    if (ways.size() != 1) return true;
    TargetPath = ways.front();
    TargetPos = TargetPath->Point1 == CurrentPoint ? 1.0f : 0.0f;
    SetTarget(TargetPath, TargetPos);
    return true;
}

// The target and the saved point.

bool GraphSlider::IsInTargetPosition() { return CurrentPoint == TargetPoint; }

void GraphSlider::SetRightPositionOnSkip() {
    // The backup keeps the slider where it is if another one holds the target.
    if (CurrentPoint && TargetPoint) SetCurrentPoint(TargetPoint, CurrentPoint, true);
}

Ref<SliderPoint> GraphSlider::FindPoint(const std::string& name) const {
    const Ref<VX::RootObject> root = VX::ScenesLoader::GetSceneRoot(&Owner());
    if (!root) return nullptr;
    for (const Ref<SliderPoint>& point : root->Owner().GetComponentsInChildren<SliderPoint>()) {
        if (point->Owner().Name() == name) return point;
    }
    return nullptr;
}

void GraphSlider::PlaceAtStart() {
    if (SavePositionEnabled) {
        LoadPosition();
    } else {
        SetCurrentPoint(CurrentPoint, nullptr, true);
    }
}

void GraphSlider::LoadPosition() {
    const std::string key = Owner().Name();
    if (!VX::Profile::IsLocalVarExist(key, SceneName())) {
        SetCurrentPoint(CurrentPoint, nullptr, true);
        return;
    }
    const std::string saved = VX::Profile::LoadLocalVar<std::string>(key, SceneName());
    Ref<SliderPoint> point = FindPoint(saved);
    if (!point) {
        // A point renamed or removed since the save: the slider starts where it was authored.
        Log::Error(fmt::format("GraphSlider: saved point '{}' is not on the board; the slider starts over", saved),
                   this);
        point = CurrentPoint;
    }
    SetCurrentPoint(point, nullptr, true);
}

void GraphSlider::SavePosition() {
    // In the middle of a move this stores the last point taken, not the place on the path.
    if (CurrentPoint) VX::Profile::SaveLocalVar(Owner().Name(), CurrentPoint->Owner().Name(), SceneName());
}

void GraphSlider::BeforeReset() { ReleaseCurrentPoint(); }

void GraphSlider::Reset() {
    DeletePosition();
    // Overwrites CurrentPoint without releasing it, which is why BeforeReset comes first.
    // PlaceAtStart prefers a saved point to this one, so DeletePosition precedes it.
    CurrentPoint = InitPoint;
    PlaceAtStart();
    CheckForWin();
}

} // namespace Minigames
