#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <vector>

namespace Minigames {

class mgRotationItem;

/// The rotation minigame: solved when every listed item shows its target. It tests the board a frame after any
/// item's turn ends, locks the items once solved, turns every item to its target on a skip, and puts them back to
/// their start on a reset.
class mgRotationController : public MinigameController {
public:
    std::vector<Ref<mgRotationItem>> Items;
    /// The items stay turnable after the win.
    bool AllowRotateAlways = false;

    void SetMinigameActive(bool bActive) override;
    void CheckWinState() override;
    Wait OnSkip() override;
    void OnResetProgress() override;
    /// Every listed item is completed, as it last tested itself; a board of no items is.
    virtual bool CheckCompleted();

    /// Any item's turn has ended, this board's or another's.
    void OnRotateEnd(Ref<mgRotationItem> item);

protected:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ActivateItems(bool active);
    Routine CheckWinStateLater();
};

} // namespace Minigames
