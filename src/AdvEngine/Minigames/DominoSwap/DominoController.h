#pragma once

#include "AdvEngine/Minigames/DominoSwap/DominoRules.h"
#include "AdvEngine/Minigames/Swap/SwapObjectsController.h"

namespace Minigames::DominoSwap {

class DominoItem;
class DominoPlace;

/// A half of a domino as authored: its value and its highlight. Kept for content; the rules do not use it.
struct DominoPart {
    int32_t kind = 0;
    Ref<SceneObject> Highlight;
};

/// The domino swap: dominoes swapped between places and turned half a turn until every domino touches only
/// neighbours whose facing halves show the same value. A chosen domino shows its turn buttons for two seconds after
/// the last choice or turn.
class DominoController : public SwapObjectsController {
public:
    /// The parent of the turn buttons; not read.
    Ref<SceneObject> RotateButtons;
    /// How long a choice stays without a new choice or turn.
    static constexpr float SelectTime = 2.0f;

    /// Whether two dominoes on neighbouring places touch with matching halves.
    bool CanConnect(Ref<DominoPlace> place1, Ref<DominoItem> domino1, Direction side1, Ref<DominoPlace> place2,
                    Ref<DominoItem> domino2, Direction side2) const;
    /// Every neighbour of the place's domino matches it; lights the halves that do. False for an empty place.
    bool CheckConnection(Ref<DominoPlace> place);
    /// Every place passes; each half ends lit exactly when it connects.
    bool CheckCompleted();

    void CheckWinState() override;
    Wait OnSkip() override;
    Wait OnWin() override;
    /// The base's switching, then a domino that a bad save left with no place goes to a free one.
    Routine SetMinigameEnable(bool enabled) override;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void Subscribe(bool subscribe);
    /// Reports places that point nowhere, or at a neighbour that does not point back.
    void CheckBoard() const;
    void SeatStrayDominoes();
    void Light(Ref<DominoPlace> place, Ref<DominoItem> domino, Direction side) const;
    void HandleTake(Ref<SwapObject> item, Ref<SwapObjectPlace> place, bool bDrag);
    void HandleReturn(Ref<SwapObject> item, Ref<SwapObjectPlace> place);
    void HandleSwapStart(Ref<SwapObject> item, Ref<SwapObjectPlace> place);
    void HandleSwapEnd(Ref<SwapObject> item, Ref<SwapObjectPlace> place);
    void HandleItemSelected(Ref<SwapObject> item);
    void HandleRotateEnd();
    void RestartSelectTimer();
    Routine SelectTimer();
    void GlideHome(Ref<DominoItem> domino, Ref<DominoPlace> place);

    Routine ActiveSelectCoroutine;
    bool subscribed_ = false;
};

} // namespace Minigames::DominoSwap
