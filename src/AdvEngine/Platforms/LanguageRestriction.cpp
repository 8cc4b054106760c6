#include "AdvEngine/Platforms/LanguageRestriction.h"

#include "Engine/UI/Localization.h"

ENGINE_RECORD(VX::LanguageRestrictionInfo, LangName, IsEnable);
ENGINE_TYPE(VX::LanguageRestriction, Engine::Component, LanguageInfos);

namespace VX {

void LanguageRestriction::OnCreate() {
    UI::Localization::OnLocalize.Add(this, &LanguageRestriction::UpdateLanguageRestriction);
    UpdateLanguageRestriction();
}

// Hiding the object disables this component, so it must keep listening until it is gone, or it would never come back
// after a switch to another language and back.
void LanguageRestriction::OnDestroy() {
    UI::Localization::OnLocalize.Remove(this, &LanguageRestriction::UpdateLanguageRestriction);
}

void LanguageRestriction::UpdateLanguageRestriction() {
    const std::string& language = UI::Localization::CurrentLanguage();
    const auto entry = std::ranges::find(LanguageInfos, language, &LanguageRestrictionInfo::LangName);
    if (entry == LanguageInfos.end()) {
        Log::Warning(fmt::format("LANG INFO NOT FOUND: {} ON GAME OBJECT: {}", language, Owner().Name()), this);
        Owner().SetActive(true);
        return;
    }
    Owner().SetActive(entry->IsEnable);
}

bool LanguageRestriction::IsLangInfoExist(const std::string& lang) const {
    return std::ranges::find(LanguageInfos, lang, &LanguageRestrictionInfo::LangName) != LanguageInfos.end();
}

void LanguageRestriction::AddNewLangInfo(const std::string& lang) { LanguageInfos.push_back({lang, true}); }

} // namespace VX
