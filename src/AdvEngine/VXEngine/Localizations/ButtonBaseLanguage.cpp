#include "AdvEngine/VXEngine/Localizations/ButtonBaseLanguage.h"

#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Services/Data/Text.h"
#include "Engine/UI/Localization.h"

ENGINE_TYPE(VX::ButtonBaseLanguage, VX::ButtonHandler, Language);
ENGINE_TYPE(VX::LocalizableSprite, Engine::Component, Language);

namespace VX {

void ButtonBaseLanguage::OnFirstFrame() {
    // Showing the current language, or a toggle group turning its first toggle on, is no choice of the player's:
    // nothing is saved before the toggle shows the current language.
    SetTogglesState(UI::Localization::CurrentLanguage() == Language);
    shown_ = true;
}

void ButtonBaseLanguage::OnToggleStateChange(bool isOn) {
    if (!isOn || !shown_) return;
    Profile::SaveGlobalVar(LocalizationsPlatform::SELECTED_LANG_VAR, Language, /*bCommon=*/true);
    UI::Localization::SetCurrentLanguage(Language);
    OnLangChanged.Raise(UI::Localization::CurrentLanguage());
}

void LocalizableSprite::OnCreate() {
    Owner().SetActive(Text::ToUpper(UI::Localization::CurrentLanguage()) == Text::ToUpper(Language));
}

} // namespace VX
