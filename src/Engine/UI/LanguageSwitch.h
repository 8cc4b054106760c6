#pragma once

#include "Engine/Scenes/Component.h"

#include <string>

namespace Engine::UI {

/// On a language button: switches the localization store to its language when asked, typically bound to a click.
class LanguageSwitch : public Component {
public:
    std::string Language;

    /// Refuses, with a logged error, a language there are no texts for.
    void ApplyLanguage();
};

} // namespace Engine::UI
