#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace QV1 {

/// Plays the credits, then comes back to the main menu: from the menu itself, and from the panel that closes the
/// story, after which the menu shows the bonus chapter open.
class qvButton_CreditsToMenu : public VX::ButtonHandler {
public:
    static constexpr const char* CreditsScene = "Main_Credits";

    /// Shown only over the main menu (such as the end panel's closing seal): at the story's end in play, the only way
    /// on is the credits.
    Ref<SceneObject> MenuOnly;

    void OnButtonClick() override;

private:
    void OnCreate() override;
    /// The automatic play-through reads no panels: at the story's end it goes on to the credits by itself.
    void OnFirstFrame() override;
};

} // namespace QV1
