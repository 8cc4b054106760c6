#pragma once

#include "AdvEngine/Game.h"

namespace QV1 {

/// On the main menu scene: marks the application loaded and tells the game the menu has started.
class MainMenu : public Component {
public:
    /// Raised when the main menu scene starts.
    static inline StaticEvent<> OnMainMenuStart;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

} // namespace QV1
