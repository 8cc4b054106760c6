#pragma once

#include "AdvEngine/Minigames/Puzzle/PuzzleController.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <vector>

namespace VX {
class DragableObject;
class RotateObject;
} // namespace VX
namespace Minigames {
class mgRotationItem;
}

class mgRotateButtons;

/// A place jigsaw whose pieces must also be turned: a tap or a drag selects a piece, two arrow buttons beside it turn
/// it, and a piece that lies near a place showing that place's angle snaps onto it. Solved when every piece is placed
/// and every piece shows its angle.
class mgRotateArrowsController : public Minigames::PuzzleController, public VX::IClickableObjectClickHandler {
public:
    using OnSelectItem = Engine::Callback<Engine::Ref<Engine::SceneObject>, Engine::Ref<Engine::SceneObject>>;
    using OnPlacedItem = Engine::Callback<Engine::Ref<Engine::SceneObject>, bool>;
    using SnapHandler = Engine::Callback<Engine::Ref<Minigames::PuzzlePiece>>;
    using DeactivateHandler = Engine::Callback<Engine::Ref<Minigames::MovingObject>>;

    enum class State : int32_t { Left = 0, Right = 1, Stop = 2 };

    /// The previously selected piece and the new one, or none.
    static inline Engine::StaticEvent<Engine::Ref<Engine::SceneObject>, Engine::Ref<Engine::SceneObject>>
        OnSelectItemHandler;
    /// A piece is placed and turned right, and whether placed pieces may still be taken.
    static inline Engine::StaticEvent<Engine::Ref<Engine::SceneObject>, bool> OnPlacedItemHandler;
    Engine::Event<Engine::Ref<Minigames::PuzzlePiece>> OnItemSnap;
    Engine::Event<Engine::Ref<Minigames::MovingObject>> OnItemDeactivate;

    /// Hidden until a piece is selected.
    Engine::Ref<mgRotateButtons> arrowsButtons;
    /// The arrows stand this far right of the selected piece, in world units.
    float arrowOffset = 75;
    /// Degrees a second while an arrow turns smoothly; with angleStep, the seconds of one step.
    float rotateSpeed = 20;
    /// 0 turns smoothly while an arrow is held; otherwise one step's degrees.
    int32_t angleStep = 0;
    /// When false, a piece placed and turned right is locked.
    bool CanTakePlacedItem = true;

    std::vector<Engine::Ref<Minigames::mgRotationItem>> mPiecesRotation;
    int32_t mVel = 0;
    bool mStopAfterRotate = false;
    Engine::Ref<Engine::SceneObject> mSelectedItem;
    Engine::Ref<VX::RotateObject> mSelectedRotate;
    bool mAllComplete = false;
    /// No step turn is running.
    bool isCompleate = true;

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    void OnResetProgress() override;
    void OnObjectMoved(Engine::Ref<Minigames::MovingObject> obj) override;
    void SetMinigameEnable(bool p) override;
    void OnPuzzlePiecePlaced(Engine::Ref<Minigames::PuzzlePiece> piece, bool atStart) override;
    /// A tap on a piece: selects it, or deselects the selected one. Always consumed.
    bool ClickedHandler(Engine::Ref<VX::ClickableObject> obj) override;

    void Rotate(State state);
    void SetStopAfterRotate(bool stop) { mStopAfterRotate = stop; }
    bool GetRotationIsFinish() const { return isCompleate; }
    /// Raises the selected piece's turn end (true) or begin (false).
    void OnRotateEnd(bool ended);

    bool CheckAllPlaced() const;
    bool CheckAllRotated() const;
    void CheckItemPlaced(Engine::Ref<Minigames::PuzzlePiece> piece);
    void CheckItemPlaced(Engine::Ref<Minigames::mgRotationItem> item);
    void OnItemPlaced(Engine::Ref<Minigames::PuzzlePiece> piece, Engine::Ref<Minigames::mgRotationItem> item);
    /// Snaps the piece onto every place near it whose angle it shows and that no other piece holds.
    void SnapIfCan(Engine::Ref<Minigames::MovingObject> obj, Engine::Ref<Minigames::mgRotationItem> item);
    bool IsAnotherItemOnPosition(Engine::Vec3 localPosition, Engine::Ref<Minigames::MovingObject> piece) const;
    void Diactivate(Engine::Ref<Minigames::MovingObject> piece);
    void DiactivateAll();
    void PuzzleDisable(Engine::Ref<Minigames::MovingObject> piece);
    void OnDrag(Engine::Ref<VX::DragableObject> drag);
    void OnPuzzleRotateBegin(Engine::Ref<Minigames::mgRotationItem> item);
    void OnPuzzleRotated(Engine::Ref<Minigames::mgRotationItem> item);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Select(Engine::Ref<Engine::SceneObject> piece);
    void Deselect();
    void ShowArrowsBeside(Engine::Ref<Engine::SceneObject> piece);
    void HideArrows();
    void TurnSmoothly();
    void TurnOneStep();
    void FinishStep();
    static Engine::Ref<Minigames::mgRotationItem> RotationOf(Engine::Ref<Minigames::MovingObject> piece);

    /// The rotate component of the running step, told when the step ends.
    Engine::Ref<VX::RotateObject> stepRotate_;
};
