#pragma once

#include "AdvEngine/Minigames/Password/mgPassword.h"

namespace Engine {
class Text;
}

namespace Minigames {

/// A code entry that keeps only the last CodeLength values pressed, so the player never has to start over: a full
/// entry slides one position on at each press.
class mgSequence : public mgPassword {
public:
    /// Kept for the scene's authors; nothing reads them.
    Ref<Engine::Text> ValidSequence;
    Ref<Engine::Text> EnteredSequence;

    /// While playing, solved or not by the window as it stands; a wrong code slides on.
    void CheckWinState() override;
    void EnterDigit(int32_t position, int32_t value) override;
};

} // namespace Minigames
