#pragma once

#include <cstddef>
#include <string>

namespace VX {

/// One registered cheat: its lookup name, the keys that switch it and how far they have been typed.
class CheatWatcher {
public:
    CheatWatcher(std::string name, std::string cheat, bool bOn, bool bReset);

    const std::string& Name() const { return name; }
    const std::string& Cheat() const { return cheat; }
    bool CheatReset() const { return cheatReset; }
    /// Reads and writes the state without telling anyone.
    bool CheatOn() const { return cheatOn; }
    void SetCheatOn(bool bOn) { cheatOn = bOn; }
    size_t Stage() const { return stage; }

    /// One matching step in a frame: the next key of the sequence advances it, any other restarts it. A completed
    /// sequence toggles the cheat, or only switches it on when it does not reset.
    void CheckKeyDown();
    void ResetStage() { stage = 0; }

private:
    std::string name;
    std::string cheat;
    size_t stage = 0;
    bool cheatOn = false;
    bool cheatReset = true;
};

} // namespace VX
