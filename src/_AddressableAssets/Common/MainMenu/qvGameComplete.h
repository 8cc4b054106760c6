#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

namespace QV1 {

/// The button of the panel that closes the story: plays the credits, then comes back to the main menu, where the
/// bonus chapter is now open.
class qvGameComplete : public VX::ButtonHandler {
public:
    static constexpr const char* CreditsScene = "Main_Credits";

    /// Shown only over the main menu (the panel's closing seal): at the story's end the only way on is the credits.
    Ref<SceneObject> MenuOnly;

    void OnButtonClick() override;

private:
    void OnCreate() override;
};

} // namespace QV1
