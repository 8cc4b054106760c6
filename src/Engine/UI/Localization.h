#pragma once

#include "Engine/Core/Event.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The store of the game's translated texts. Terms are ids such as "Panels/ID_Adventure_Wrong_click". The texts are
/// the resources below "Localization", one JSON object of terms per language, named for it; English comes first.
namespace Engine::UI::Localization {

/// The languages there are texts for, English first, then by name.
std::vector<std::string> Languages();
const std::string& CurrentLanguage();
/// Refuses a language there are no texts for, with a logged error. Raises OnLocalize when it changes.
bool SetCurrentLanguage(std::string_view language);

/// The term's text in the current language, or in the one given; none when it has none.
std::optional<std::string> Find(std::string_view term, std::string_view language = {});
/// The text, or the term itself with one logged error per missing term, so a gap shows and does not crash.
std::string Translate(std::string_view term, std::string_view language = {});

/// Raised when the current language changes, and by LocalizeAll: every localised text shows itself again.
extern StaticEvent<> OnLocalize;
void LocalizeAll();

/// Forgets the loaded texts, so they are read again on the next use.
void Reload();

} // namespace Engine::UI::Localization
