#pragma once

#include "Engine/Scenes/Component.h"

#include <string>

namespace Engine::UI {

/// Frames per second, averaged over the last frames, drawn in the overlay.
class FrameRateCounter : public Component {
public:
    /// From the screen's upper left corner, in pixels.
    Vec2 Position{5, 5};

    static float FramesPerSecond();
    /// What the counter shows, such as "30 FPS".
    static std::string Reading();

protected:
    void OnOverlay() override;
};

} // namespace Engine::UI
