#pragma once

#include "AdvEngine/VXEngine/Input/DragableObject.h"

#include <string>

namespace Engine {
class AudioSource;
class TweenPath;
} // namespace Engine

namespace VX {
class vxEffect;
}

namespace Minigames {

class PuzzleSlider;

using OnControllerHandler = Callback<Ref<PuzzleSlider>>;

/// A piece dragged along an authored path until it stands at its target: freely, its place a fraction of the path, or
/// snapped to evenly spaced stops. The path's points are the slider's local positions (a path marked local is in the
/// coordinates of its own object's parent, so keep it beside the slider). Its place is saved under its object's name,
/// in its scene, as a whole percentage.
class PuzzleSlider : public Component, public VX::IDropHandler {
public:
    using OnControllerHandler = Minigames::OnControllerHandler;

    /// Snaps to stops; stop k of GridPoints lies at k / (GridPoints - 1).
    bool AlignToGrid = false;
    /// A free slider that comes within its precision glides onto the exact target.
    bool AlignToTarget = false;
    int32_t GridPoints = 5;
    /// Seconds of a snap for each stop travelled.
    float GridAnimationTime = 0.2f;
    /// -1: where the slider stands in the scene; else a stop counted from 0, or a percentage for a free slider.
    int32_t StartPosition = -1;
    /// -1: any place is right; else a stop counted from 1, or a percentage for a free slider.
    int32_t TargetPosition = 1;
    /// Percentage points a free slider may stand off its target.
    int32_t TargetPrecision = 10;
    /// False: a slider that reaches its target can no longer be dragged.
    bool CanChangeWinPosition = true;
    /// False: the place is never saved.
    bool SaveEnabled = true;
    /// The one on the slider's own object when unset.
    Ref<Engine::TweenPath> Path;
    /// Plays while the player drags.
    Ref<Engine::AudioSource> MoveSound;
    /// Played at the slider after each completed move.
    Ref<VX::vxEffect> MoveEndEffect;

    /// A drag begins.
    Event<Ref<PuzzleSlider>> OnMoveBegin;
    Event<Ref<PuzzleSlider>> OnAlignToTargetBegin;
    /// Each step of a drag, the slider back on its path.
    Event<Ref<PuzzleSlider>> OnMove;
    Event<Ref<PuzzleSlider>> OnAlignToTarget;
    /// A move is complete: dropped, and snapped for a grid slider.
    Event<Ref<PuzzleSlider>> OnMoveEnd;
    Event<Ref<PuzzleSlider>> OnAlignToTargetEnd;
    /// Found at its target, before the place is saved.
    Event<Ref<PuzzleSlider>> OnRightPosition;

    /// The drag component of the slider's object, taken at creation.
    Ref<VX::DragableObject> drag;
    /// The fraction of the path the slider stands at.
    float position = 0;
    /// The stop a snap runs to.
    float MoveTo_position = 0;
    /// A snap is under way.
    bool bAutoMoving = false;
    /// The local position at creation, where a reset starts from.
    Vec3 InitPos{0, 0, 0};

    float Position() const { return position; }
    /// The location of the saved place: the slider's scene.
    const std::string& SceneName();

    /// The fraction of `path` nearest `point`, a world point; a path marked local is searched in the space of the
    /// parent of `transform`. 0 without a path.
    static float GetNearestPositionOnPath(Ref<SceneObject> transform, Ref<Engine::TweenPath> path, Vec3 point);

    /// The drop ends the move: a grid slider snaps to its nearest stop, a free one completes it. Always handled.
    bool DropHandler(Ref<VX::DragableObject> dragable, Ref<VX::DropZone> zone) override;
    virtual bool IsInTargetPosition();
    /// Puts the dragged slider back on its path, at the point nearest the pointer.
    virtual void Drag_OnDragMove(Ref<VX::DragableObject> dragable);
    /// Stands at `fraction`; the slider moves only when the path can be followed.
    virtual void SetCurrentPosition(float fraction, Ref<Engine::TweenPath> path);
    void SetCurrentPosition(float fraction);
    /// Onto the target, unsaved; a slider whose every place is right stays where it is.
    virtual void SetRightPositionOnSkip();
    /// The saved place, else the authored start.
    virtual void LoadPosition();
    virtual void SavePosition();
    virtual void DeletePosition();
    virtual void BeforeReset();
    /// Back to the authored start, which is saved.
    virtual void Reset();

    /// Snaps to the nearest stop, the drag off while it runs.
    void AlignObjectToGrid();
    /// Glides onto the exact target, holding the gameplay lock.
    void AlignToTargetPosition();
    /// At its target: the glide or the lock, and OnRightPosition. Then the place is saved.
    void CheckForWin();
    /// The drag takes the player's hand while `bActive`, unless the slider is locked at its target. Not the
    /// component's own switch, which is Component::SetEnabled.
    void SetEnabled(bool bActive);
    /// The path exists and has a line to follow.
    virtual bool HasPath() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    /// The end of every move: the end event and effect, then the target test.
    void OnMoveCompleted();

private:
    void HandleDragStart(Ref<VX::DragableObject> dragable);
    void HandleDragEnd(Ref<VX::DragableObject> dragable);
    void HandleSnapped();
    Routine AlignToTargetRoutine();
    /// Reports authored and saved values that the rules cannot play.
    void CheckData();
    std::string SaveKey() const;

    std::string _SceneName;
    /// Where the drag under way began, for a drag that returns there.
    float dragStartPosition_ = 0;
};

} // namespace Minigames
