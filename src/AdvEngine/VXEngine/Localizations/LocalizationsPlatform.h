#pragma once

#include "Engine/Core/Callback.h"

#include <memory>
#include <string>

namespace VX {

class LocalizationsPlatformBase;

/// Which language the game starts in.
class LocalizationsPlatform {
public:
    static constexpr const char* DefaultLanguageName = "English";
    /// The player's choice, in the profile data all profiles share.
    static constexpr const char* SELECTED_LANG_VAR = "SELECTED_LANG_VAR";

    /// The platform's detector, made on first use: the mobile one on phones, the desktop one elsewhere.
    static LocalizationsPlatformBase& main();
    /// The language the player chose, else the detector's answer. Answers once.
    static void GetCurrentLanguage(Engine::Callback<std::string> done);
};

} // namespace VX
