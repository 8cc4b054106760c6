#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// The developer's on-screen information. Its object hosts the input recorder while a recording runs; once
/// initialised it lets the recorder watch its key every frame.
class DebugInfo : public SingletonMB<DebugInfo> {
public:
    /// A line for the console's on-screen log; `colour` is six hexadecimal digits. Other builds send it to the log.
    static void AddPs4Log(const std::string& text, const std::string& colour);

    /// Starts the per-frame watch of the recorder's key.
    void Initialize() { initialized_ = true; }
    bool IsInitialized() const { return initialized_; }

private:
    void OnFrame() override;

    bool initialized_ = false;
};

} // namespace VX
