#pragma once

#include "AdvEngine/Minigames/Password/mgPassword.h"

#include <vector>

namespace VX {
class SoundComponent;
}

namespace QV1 {

class qvDisplayDigit;

/// The basement's code lock: its display shows the value entered at each position, blank until one is.
class qvBasementLock : public Minigames::mgPassword {
public:
    /// One display per code position.
    std::vector<Ref<qvDisplayDigit>> DisplayDigits;
    /// Played for every value entered, not for the blanking when an entry begins.
    Ref<VX::SoundComponent> ButtonClickSound;

    void OnDigitEnter(int32_t position, int32_t value) override;

protected:
    void OnCreate() override;
};

} // namespace QV1
