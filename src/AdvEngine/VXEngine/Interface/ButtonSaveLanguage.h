#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {

/// On a language button: once Enable has been called, the next change of language saves this button's language as
/// the player's choice, for all profiles. The language is the button's language switch's, else authored.
class ButtonSaveLanguage : public Component {
public:
    std::string _language;

    /// Bound before the switch to the language, so that the switch saves it.
    void Enable();
    void OnSaveLanguage();

private:
    void OnCreate() override;
    void OnDisable() override;
};

} // namespace VX
