#pragma once

#include "AdvEngine/Minigames/Password/mgPassword.h"

#include <vector>

namespace QV1 {

/// The brass keypad of the linen chest in the sisters' press: a code entry that shows each press in a little window
/// over its position and, when asked to, lights a lamp under it that says whether its digit is right.
class LinenChestKeypad : public mgPassword {
public:
    /// One window per position, whose children "0" to "9" show the digits and "Dot" a press kept hidden.
    std::vector<Ref<SceneObject>> Windows;
    /// One lamp per position for a right digit, and one for a wrong one; empty lists light nothing.
    std::vector<Ref<SceneObject>> RightLamps;
    std::vector<Ref<SceneObject>> WrongLamps;
    /// A press shows as a dot, not as its digit.
    bool HideDigits = false;
    /// A whole entry tested and found wrong.
    Ref<VX::SoundComponent> WrongSound;

    bool CheckWictory() override;
    void OnDigitEnter(int32_t position, int32_t value) override;
    void OnRightDigit(int32_t position, int32_t value) override;
    void OnErrorDigit(int32_t position, int32_t value) override;
};

} // namespace QV1
