#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A panel that pauses the game while it is shown: the levels' pause, and with SetPauseAll also time and sound.
class vxPanel : public Component {
public:
    bool SetPause = false;
    bool SetPauseAll = false;
    // Carried with each panel for the screens that want to know; no behaviour reads them.
    bool IsModal = false;
    bool BlackScreen = false;
    bool Blur = false;
    /// Drops whatever the fingers carry when the panel comes up.
    bool UncaptureAllItems = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Start();
    void OnFirstFrame() override;
    bool Pauses() const { return SetPause || SetPauseAll; }
};

} // namespace VX
