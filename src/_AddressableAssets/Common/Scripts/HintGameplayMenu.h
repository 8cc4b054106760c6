#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Engine {
class TweenAnimation;
}

/// The hint panel of the HUD: slides open for a few seconds each time it is enabled; its button opens and closes it.
class HintGameplayMenu : public VX::ButtonHandler {
public:
    Engine::Ref<Engine::TweenAnimation> animation;
    /// Seconds it stays open by itself; 0 keeps it closed until clicked.
    float AutoOpenStart = 5;
    bool bIsOpening = false;

    void OnButtonClick() override;

private:
    void OnEnable() override;
    Engine::Routine AutoHide();
};
