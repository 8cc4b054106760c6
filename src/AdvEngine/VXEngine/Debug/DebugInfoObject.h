#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A panel of the developer's overlay: its object is shown exactly while the overlay is on.
class DebugInfoObject : public Component {
protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void HandleDebugInfoOn(bool on);
};

} // namespace VX
