#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace Adv {

class advCutsceneInterface;

/// Skips the cutscene, once, and reports the skip to analytics.
class advCutsceneSkipButton : public ButtonHandler {
public:
    Ref<advCutsceneInterface> CutSceneInterface;
    bool bClicked = false;

    void OnButtonClick() override;
};

/// The full-screen tap area of the cutscene's panel.
class advCutsceneFullscreenButton : public ButtonHandler {
public:
    Ref<advCutsceneInterface> CutSceneInterface;

    void OnButtonClick() override;
};

} // namespace Adv
