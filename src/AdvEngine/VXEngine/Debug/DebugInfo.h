#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// The developer's on-screen information.
class DebugInfo : public SingletonMB<DebugInfo> {
public:
    /// A line for the console's on-screen log; `colour` is six hexadecimal digits. Other builds send it to the log.
    static void AddPs4Log(const std::string& text, const std::string& colour);
};

} // namespace VX
