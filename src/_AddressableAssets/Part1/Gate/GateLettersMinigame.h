#pragma once

#include "AdvEngine/Game.h"

namespace QV1 {

/// Keeps the tutorial's dark backdrop off over the gate's letters board, so the board stays readable under the
/// tutorial's pointer.
class GateLettersMinigame : public Component {
public:
    static constexpr const char* BackdropTag = "BgTutorial";

    /// The backdrop last found.
    Ref<SceneObject> backTutorial;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void HideBackdrop();
};

} // namespace QV1
