#pragma once

#include "AdvEngine/Minigames/Puzzle/PuzzleSlider.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <vector>

namespace Minigames {

class SliderPath;
class SliderPoint;

/// A slider that travels over a graph of points joined by paths. It rests only on points, one slider a point, and
/// moves along one path at a time: a drag steers it onto the path nearest the pointer and across junctions, a tap
/// sends it along its one path to a free point. A way whose far end another slider holds is closed: the slider goes a
/// little into it and turns back. Right when it stands on its TargetPoint; its point is saved by name.
class GraphSlider : public PuzzleSlider, public VX::IClickableObjectClickHandler {
public:
    /// The point it stands on, or the last one it left.
    Ref<SliderPoint> CurrentPoint;
    Ref<SliderPoint> TargetPoint;
    /// The saved point is restored at the start and on a reset.
    bool SavePositionEnabled = true;
    /// Share of the way left covered per second.
    float Speed = 10;

    /// Candidates for the next drag step: the paths at the point it rests on, or its path and those at both ends.
    std::vector<Ref<SliderPath>> NearestPaths;
    Ref<SliderPath> CurrentPath;
    float CurrentPos = 0;
    /// The target as a fraction of CurrentPath, below 0 or above 1 when it lies on a neighbouring path.
    float LocalTargetPos = 0;
    bool bClosedWay = false;
    /// -1: the held end is Point1 of CurrentPath; 1: it is Point2.
    int32_t ClosedDir = 0;
    /// None while the slider rests on a point.
    Ref<SliderPath> TargetPath;
    float TargetPos = 0;
    bool bDragging = false;
    /// Set on every frame of a movement, so that its end is raised once.
    bool bMoveToTarget = false;
    /// Where a reset starts from: CurrentPoint as authored.
    Ref<SliderPoint> InitPoint;
    Ref<VX::ClickableObject> MyClickable;

    /// A movement has come to rest.
    Event<Ref<PuzzleSlider>> OnMoveToTargetEnd;
    /// Every SetCurrentPoint.
    Event<Ref<PuzzleSlider>> OnSetCurrentPoint;

    /// Every live graph slider, in creation order.
    static const std::vector<Ref<GraphSlider>>& GetSlidersList();
    /// No graph slider stands on `point`.
    static bool IsPointFree(Ref<SliderPoint> point);

    int32_t PathsCount() const { return static_cast<int32_t>(NearestPaths.size()); }

    /// Takes `point`, or `backup` when given and another slider holds `point`; with `bRefreshPaths` the slider comes
    /// to rest there. Nothing while CurrentPoint is unset. Returns the point taken.
    Ref<SliderPoint> SetCurrentPoint(Ref<SliderPoint> point, Ref<SliderPoint> backup, bool bRefreshPaths);
    void SetCurrentPath(Ref<SliderPath> path);
    void SetTarget(Ref<SliderPath> path, float fraction);
    /// One frame of the movement toward the target, or the rest at its end.
    virtual void UpdatePosition();
    /// Gathers the candidates of the current path again.
    void UpdatePath();

    bool DropHandler(Ref<VX::DragableObject> dragable, Ref<VX::DropZone> zone) override;
    /// At rest, a tap sends the slider along its one path to a free point. Always consumed.
    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;
    bool IsInTargetPosition() override;
    void Drag_OnDragMove(Ref<VX::DragableObject> dragable) override;
    void SetRightPositionOnSkip() override;
    void LoadPosition() override;
    void SavePosition() override;
    void BeforeReset() override;
    void Reset() override;
    bool HasPath() const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void HandleMoveBegin(Ref<PuzzleSlider> slider);
    /// A drag let go where no drop is heard settles as a drop would, or the slider would stop between two points.
    void HandleDragEnd(Ref<VX::DragableObject> dragable);
    /// Appends the usable paths of `point` to the candidates, all but `except`.
    void AddPathsOf(Ref<SliderPoint> point, Ref<SliderPath> except);
    /// Another graph slider holds `point`.
    bool IsHeldByOther(const Ref<SliderPoint>& point);
    /// Lets go of CurrentPoint, when it holds this slider.
    void ReleaseCurrentPoint();
    /// Comes to rest on CurrentPoint, or on the saved point when there is one.
    void PlaceAtStart();
    /// The live point named `name` under the slider's scene, in hierarchy order.
    Ref<SliderPoint> FindPoint(const std::string& name) const;
    /// The local target trimmed on a closed way.
    float Trimmed(float fraction) const;
};

} // namespace Minigames
