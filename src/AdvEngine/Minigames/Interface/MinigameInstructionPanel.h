#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine {
class TweenAnimation;
}
namespace VX {
class ButtonBase;
}

namespace Minigames {

/// The panel of a minigame's rules: while it is open and modal it holds gameplay, so the board cannot be played
/// behind it. Showing and hiding it are authored on its buttons and its fade.
class MinigameInstructionPanel : public Component {
public:
    Ref<VX::ButtonBase> OpenButton;
    std::vector<Ref<VX::ButtonBase>> CloseButtons;
    bool Modal = true;
    Ref<Engine::TweenAnimation> FadeAnimation;

    void OnOpenButtonClick();
    void OnCloseButtonClick();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    Routine UnLockGameplay();
};

} // namespace Minigames
