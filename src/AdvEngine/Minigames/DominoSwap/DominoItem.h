#pragma once

#include "AdvEngine/Minigames/DominoSwap/DominoRules.h"
#include "AdvEngine/Minigames/Swap/SwapObject.h"
#include "Engine/Motion/Tween.h"

namespace Minigames::DominoSwap {

class DominoPlace;
class DominoRotateButton;

/// A domino of the domino swap: a swap item with two halves, which turns a quarter when it goes to a place laid the
/// other way and half a turn by its buttons. Its halves are judged by the angle it records, which is always the angle
/// it is turning to.
class DominoItem : public SwapObject {
public:
    /// How it lies as authored, at angle 0.
    ItemOrientation Orientation = ItemOrientation::Horizontal;
    /// The values of its first half (left, or upper, at angle 0) and of its second.
    int32_t Kind1 = 0;
    int32_t Kind2 = 0;
    /// Lit while the first, or the second, half connects.
    Ref<SceneObject> Highlight1;
    Ref<SceneObject> Highlight2;
    /// Its turn buttons, shown while it is chosen.
    Ref<DominoRotateButton> RotateButtonClockwise;
    Ref<DominoRotateButton> RotateButtonCounterClockwise;
    /// Its local angles, 0 to 360: where it stands, or where a running turn takes it.
    Vec3 Rotation{0, 0, 0};
    /// The domino place it was last put on.
    Ref<DominoPlace> oldPlace;
    /// A turn has ended.
    Event<> OnRotateEnd;
    /// Dragged or moving: it connects with nothing.
    bool isLock = false;
    /// Put on its own place: from then on every change of place turns it to angle 0.
    bool InTargetPlace = false;

    /// The value of the half that faces `side`; -1 when it is askew.
    int32_t GetKind(Direction side) const;
    Ref<SceneObject> GetHighlight(Direction side) const;
    /// Both halves show the same value.
    bool IsDouble() const { return Kind1 == Kind2; }
    void SetHighlights(bool first, bool second);
    /// Puts it on its own place, recorded.
    void SetTargetPlace(Ref<DominoPlace> place);
    /// Half a turn either way, over 0.4 s, holding the game meanwhile.
    void RotateClockwise() { HalfTurn(-180.0f); }
    void RotateCounterClockwise() { HalfTurn(180.0f); }

    void OnObjectSelected() override;
    void OnObjectUnselected() override;
    /// A quarter turn when the new place lies the other way, or to angle 0 once on its own place.
    void OnPlaceChanged() override;

protected:
    void OnCreate() override;

private:
    void ChangeOrientation(ItemOrientation previous);
    void HalfTurn(float degrees);
    /// Turns to `Rotation` over `seconds`, holding the gameplay lock; `settle` records where it ends, cropped.
    void TurnTo(float seconds, bool settle);
    void EndTurn(bool settle);
    void ShowButtons(bool shown);

    Tween turn_;
};

} // namespace Minigames::DominoSwap
