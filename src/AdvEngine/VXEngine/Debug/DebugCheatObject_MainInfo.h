#pragma once

#include "AdvEngine/VXEngine/Debug/DebugCheatObject.h"

namespace VX {

/// With the debug-access cheat: the input recorder's panel and its F12 key, and the names of the active levels.
class DebugCheatObject_MainInfo : public DebugCheatObject {
public:
    DebugCheatObject_MainInfo();
    /// The current level's name, then the other active levels'.
    static std::vector<std::string> LevelNames();

private:
    void OnOverlay() override;
};

} // namespace VX
