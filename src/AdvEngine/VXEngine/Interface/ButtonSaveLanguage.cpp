/*
 * Writes the button's language to a profile variable when the localization event fires. Enable
 * starts the listening and OnDisable ends it.
 */
#include "AdvEngine/VXEngine/Interface/ButtonSaveLanguage.h"

#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/UI/LanguageSwitch.h"
#include "Engine/UI/Localization.h"

ENGINE_TYPE(VX::ButtonSaveLanguage, Engine::Component, _language, Enable, OnSaveLanguage);

namespace VX {

void ButtonSaveLanguage::OnCreate() {
    if (const Ref<UI::LanguageSwitch> language = Owner().GetComponent<UI::LanguageSwitch>())
        _language = language->Language;
}

void ButtonSaveLanguage::Enable() {
    // Removing first keeps a single binding when Enable is called twice.
    UI::Localization::OnLocalize.Remove(this, &ButtonSaveLanguage::OnSaveLanguage);
    UI::Localization::OnLocalize.Add(this, &ButtonSaveLanguage::OnSaveLanguage);
}

// Once disabled, this button no longer writes its own language over one chosen later.
void ButtonSaveLanguage::OnDisable() { UI::Localization::OnLocalize.Remove(this, &ButtonSaveLanguage::OnSaveLanguage); }

void ButtonSaveLanguage::OnSaveLanguage() {
    Profile::SaveGlobalVar(LocalizationsPlatform::SELECTED_LANG_VAR, _language, /*bCommon=*/true);
}

} // namespace VX
