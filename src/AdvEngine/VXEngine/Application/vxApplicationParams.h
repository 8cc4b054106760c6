#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// The application's authored parameters, on the "Application" template beside the adventure parameters.
class vxApplicationParams : public Component {
public:
    /// A fixed language; "unknown" (in any case) lets the platform detect it.
    std::string CurrentLanguage = "unknown";
    bool IsGamepadEnabled = false;
    /// A pause panel opens when the application loses focus.
    bool IsGlobalPausePanel = false;
    std::string GlobalPauseSceneName;
    /// The maker's and the product's folders inside the save-data folder.
    std::string SaveCompanyName;
    std::string SaveProductName;
    /// Height over width below which the screen counts as wide.
    float WideScreenK = 0.7f;
    /// Minigames keep a difficulty of their own.
    bool SeparateMinigameDifficulty = false;
};

} // namespace VX
