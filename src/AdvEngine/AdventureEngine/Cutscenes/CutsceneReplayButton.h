#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Adv {

/// A button of the cutscene gallery: replays its cutscene, then comes back to the gallery.
class CutsceneReplayButton : public VX::ButtonHandler {
public:
    void OnButtonClick() override;
    /// Shows the slot's "seen" mark.
    virtual void Initialize();
    bool IsCutsceneCompleted() const;

    std::string SceneName;

private:
    void OnFirstFrame() override { Initialize(); }

    bool bClicked = false;
};

/// The slot of a replay button, with the mark shown once its cutscene has been seen.
class CutsceneReplayPlace : public Engine::Component {
public:
    Ref<SceneObject> CutsceneCompletedMark;
};

} // namespace Adv
