#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class BlurFilter;
}

namespace VX {

/// Blurs what its camera shows (the scene behind a panel) by ramping the camera's blur filter, and holds the shared
/// buttons of its scene non-interactable while a ramp runs.
class BlurEffect : public Engine::Component {
public:
    float BlurSize = 2;
    bool IgnoreTimeScale = true;

    void EnableBlur(bool enable);
    bool IsComplete() const { return bIsComplete; }
    /// Registers or unregisters the blur as a locker of every active shared button lock below its scene's root.
    void DisableInteractions();
    void EnableInteractions();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine BlurIn();
    Routine BlurOut();
    void Finish();
    float FrameTime() const;

    Ref<Engine::BlurFilter> blurFilter;
    bool bIsComplete = true;
};

} // namespace VX
