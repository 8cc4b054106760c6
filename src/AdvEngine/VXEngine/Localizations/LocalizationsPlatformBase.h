#pragma once

#include "Engine/Core/Callback.h"

#include <string>

namespace VX {

/// Finds the language a platform suggests.
class LocalizationsPlatformBase {
public:
    virtual ~LocalizationsPlatformBase() = default;

    /// Answers once with a language the game has texts for.
    virtual void GetSystemLang(Engine::Callback<std::string> done) = 0;
    /// Whether the localization store has a language of exactly that name.
    static void IsLangSupported(const std::string& langName, Engine::Callback<bool> done);

protected:
    /// The application parameters' language when it is set and the game has it, else the default.
    static void ParamsLanguageOrDefault(Engine::Callback<std::string> done);
};

/// Phones: the device's language through a fixed table, then the parameters' language, then English.
class LocalizationsPlatformMobile : public LocalizationsPlatformBase {
public:
    void GetSystemLang(Engine::Callback<std::string> done) override;
    /// The game's language for a system language, empty when the table lacks it.
    static std::string MappedLanguage(const std::string& systemLanguage);
};

/// Desktops: the parameters' language when the game has it, else English; the system's language is not asked.
class LocalizationsPlatformStandalone : public LocalizationsPlatformBase {
public:
    void GetSystemLang(Engine::Callback<std::string> done) override;
};

/// A second mapping from the system's language to the game's, English for every language not listed.
class LocalizationComparer {
public:
    static std::string Compare(const std::string& systemLanguage);
};

} // namespace VX
