/*
 * Passes the component's Language to the localization store and drops the answer that comes back.
 */
#include "Engine/UI/LanguageSwitch.h"

#include "Engine/UI/Localization.h"

ENGINE_TYPE(Engine::UI::LanguageSwitch, Engine::Component, Language, ApplyLanguage);

namespace Engine::UI {

void LanguageSwitch::ApplyLanguage() { Localization::SetCurrentLanguage(Language); }

} // namespace Engine::UI
