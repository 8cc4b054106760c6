/*
 * Makes a full entry slide before the base records the press, and sets the win state from the code
 * test either way.
 */
#include "AdvEngine/Minigames/Password/mgSequence.h"

#include "Engine/UI/Text.h"

ENGINE_TYPE(Minigames::mgSequence, Minigames::mgPassword, ValidSequence, EnteredSequence);

namespace Minigames {

void mgSequence::EnterDigit(int32_t position, int32_t value) {
    if (position >= CodeLength && CodeLength > 0) {
        // With CodeLength 3, an entry of 1, 2, 3 becomes 2, 3, -1, and a pressed 4 then goes to
        // position 2.
        AllEnteredCodeVector.erase(AllEnteredCodeVector.begin());
        for (int32_t i = 1; i < CodeLength; ++i) EnteredCodeVector[i - 1] = EnteredCodeVector[i];
        EnteredCodeVector[CodeLength - 1] = -1;
        CurrDigit = CodeLength;
        position = CodeLength - 1;
    }
    mgPassword::EnterDigit(position, value);
}

void mgSequence::CheckWinState() {
    if (IsActive()) SetWinState(CheckWictory());
}

} // namespace Minigames
