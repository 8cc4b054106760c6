#pragma once

#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

#include <string>

namespace VX {

/// On a language toggle of the options: it shows on for the current language; turning it on saves its language as
/// the player's choice, for all profiles, and switches the texts to it.
class ButtonBaseLanguage : public ButtonHandler {
public:
    /// A language of the localization store: "English", ...
    std::string Language;

    /// Raised with the new current language.
    static inline StaticEvent<std::string> OnLangChanged;

    void OnToggleStateChange(bool isOn) override;

private:
    void OnFirstFrame() override;

    bool shown_ = false;
};

/// Keeps its object shown only while the texts are in its language (compared without case).
class LocalizableSprite : public Component {
public:
    std::string Language;

private:
    void OnCreate() override;
};

} // namespace VX
