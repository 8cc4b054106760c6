#pragma once

#include "Engine/Core/Callback.h"

#include <string>

namespace VX {

/// Which language the game starts in.
class LocalizationsPlatform {
public:
    static constexpr const char* DefaultLanguageName = "English";
    static constexpr const char* SELECTED_LANG_VAR = "SELECTED_LANG_VAR";

    /// The language the player chose ("SELECTED_LANG_VAR"), else the one the platform finds: the system's on mobile,
    /// the application parameters' on other targets, English when that is not a language of the game.
    static void GetCurrentLanguage(Engine::Callback<std::string> done);
    /// The platform's own answer, without the player's choice.
    static void GetSystemLang(Engine::Callback<std::string> done);
    /// Whether the game has texts in that language.
    static bool IsLangSupported(const std::string& langName);
};

} // namespace VX
