#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A developer panel shown exactly while its cheat is on.
class DebugCheatObject : public Component {
public:
    std::string SwitchCheatName;
    /// Shown whatever the cheat while the game runs in the development editor.
    bool AlwaysOnInEditor = false;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void HandleCheat(std::string name, bool bOn);
    bool ShouldShow(bool cheatOn) const;
};

} // namespace VX
