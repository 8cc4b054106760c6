#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {

/// Whether an object shows in one language.
struct LanguageRestrictionInfo {
    /// A language of the localization store: "English", ...
    std::string LangName;
    bool IsEnable = true;
};

/// Shows or hides its own object by the current language, again at each change of language. A language without an
/// entry shows it, with a warning.
class LanguageRestriction : public Component {
public:
    std::vector<LanguageRestrictionInfo> LanguageInfos;

    void UpdateLanguageRestriction();
    bool IsLangInfoExist(const std::string& lang) const;
    void AddNewLangInfo(const std::string& lang);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace VX
