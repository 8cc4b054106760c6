/*
 * Matches typed keys against a cheat's sequence, one key per call, and changes the state once the
 * last key has matched.
 */
#include "AdvEngine/VXEngine/Cheats/CheatWatcher.h"

#include "Engine/Input/Keyboard.h"

namespace VX {

CheatWatcher::CheatWatcher(std::string name, std::string cheat, bool bOn, bool bReset)
    : name(std::move(name)), cheat(std::move(cheat)), cheatOn(bOn), cheatReset(bReset) {}

void CheatWatcher::CheckKeyDown() {
    if (cheat.empty()) return;
    const bool next = Engine::Keyboard::WentDown(std::string_view(&cheat[stage], 1));
    // A wrong key is not tried again as a first key: for "zsq", typing z, z, s, q falls back to 0
    // at the second z and never completes.
    stage = next ? stage + 1 : 0;
    if (stage < cheat.size()) return;
    stage = 0;
    // With reset this flips the state; without it the result is true whatever the state was.
    cheatOn = !cheatOn || !cheatReset;
}

} // namespace VX
