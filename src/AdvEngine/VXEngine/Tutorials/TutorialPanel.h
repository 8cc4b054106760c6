#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// The text panel of a tutorial stage; its operations are for the stage's controls and animation events to call.
class TutorialPanel : public Component {
public:
    /// The object holding the panel's text and its localiser.
    Ref<SceneObject> textObject;

    /// Shows the localised text of `textId` at once.
    void SetText(const std::string& textId);
    void TutorialClose();
    void TutorialSkip();
    void TutorialNextStage();
    void TutorialPrevStage();
};

} // namespace VX
