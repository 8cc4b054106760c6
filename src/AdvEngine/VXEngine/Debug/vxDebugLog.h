#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A bare on-screen log: the lines logged before the object starts, shown through its text.
class vxDebugLog : public Component {
public:
    static void Log(std::string text);
    static const std::vector<std::string>& Lines() { return *strings; }

private:
    void OnFirstFrame() override;

    static inline RunStatic<std::vector<std::string>> strings;
};

} // namespace VX
