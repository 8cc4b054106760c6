#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// On the start-up scene: makes sure the input managers exist, then tells the loading manager to read its script.
class StartLoadingComponent : public Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

} // namespace VX
