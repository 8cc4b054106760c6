#pragma once

#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <vector>

namespace VX {
class ClickableObjectEventsContayner;
class SoundComponent;
} // namespace VX

namespace Minigames {

class mgPasswordItem;

/// A code entry: keys that each enter one value, position after position. It is solved when the values at the
/// compared positions are the code's digits, tested after the last compared position (AutoEnter) or by the enter key;
/// a wrong code starts the entry over, and the reset key clears it. The code is authored, or a random arrangement of
/// 1 to CodeLength. Nothing is saved. Derived boards show the entry through the hooks.
class mgPassword : public MinigameController, public VX::IClickableObjectClickHandler {
public:
    std::vector<Ref<mgPasswordItem>> ClickableItems;
    /// The keys still take taps (and sound) while the minigame is not active.
    bool AllowClickAlways = false;
    Ref<VX::ClickableObjectEventsContayner> ResetClickable;
    Ref<VX::ClickableObjectEventsContayner> EnterClickable;
    /// Entry positions, and the code's digits; at most 9 for a drawn code.
    int32_t CodeLength = 0;
    /// Positions compared; -1 or anything past CodeLength compares all.
    int32_t CheckCodeLength = -1;
    /// The code as a number; below 0 draws one at the first activation.
    int32_t ValidCode = -1;
    bool AutoEnter = true;
    Ref<VX::SoundComponent> ResetSound;
    Ref<VX::SoundComponent> EnterSound;

    /// The position the next press fills.
    int32_t CurrDigit = 0;
    /// The code's digits, most significant first.
    std::vector<int32_t> ValidCodeVector;
    /// The value at each position, -1 for none.
    std::vector<int32_t> EnteredCodeVector;
    /// Every value pressed since the entry began.
    std::vector<int32_t> AllEnteredCodeVector;

    /// Builds the code, switches the keys, and starts an empty entry.
    void SetMinigameActive(bool bActive) override;
    /// While playing: a wrong code starts the entry over and is solved no longer; a right one is solved.
    void CheckWinState() override;
    void OnResetProgress() override;

    bool ClickedHandler(Ref<VX::ClickableObject> obj) override;
    bool OnResetClick(Ref<VX::ClickableObject> obj);
    bool OnEnterClick(Ref<VX::ClickableObject> obj);

    virtual void RandomizeCode();
    /// Records value `value` at position `position`; past the last position it only counts as pressed.
    virtual void EnterDigit(int32_t position, int32_t value);
    virtual void BeginEnterCode();
    virtual void ResetCode();
    /// The code test, with no other effect here.
    virtual bool CheckWictory();

    // Hooks for the boards that show the entry; nothing here.
    virtual void OnDigitEnter(int32_t /*position*/, int32_t /*value*/) {}
    virtual void OnRightDigit(int32_t /*position*/, int32_t /*value*/) {}
    virtual void OnErrorDigit(int32_t /*position*/, int32_t /*value*/) {}
    virtual void OnBeginEnterCode() {}
    virtual void OnResetCode() {}

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Reports authored data that the rules cannot play; the board stays skippable.
    void CheckData();
    void EnableKeys(bool bEnabled);
};

} // namespace Minigames
