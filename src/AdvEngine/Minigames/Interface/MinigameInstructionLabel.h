#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class vxText;
}

namespace Minigames {

/// Shows the rules of the minigame that can be played now, chosen each time the label is shown.
class MinigameInstructionLabel : public Component {
public:
    /// The top of the scene whose rules are shown; none while nothing is shown.
    Ref<SceneObject> mRoot;
    Ref<VX::vxText> MyText;

    Ref<SceneObject> GetRootScene() const { return mRoot; }
    /// Picks the rules text again.
    void UpdateText();

protected:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace Minigames
