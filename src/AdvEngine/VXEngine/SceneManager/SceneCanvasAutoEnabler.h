#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Makes the canvases below it interactive whenever it is enabled, unless a modal canvas holds the input.
class SceneCanvasAutoEnabler : public Engine::Component {
private:
    void OnEnable() override;
};

} // namespace VX
