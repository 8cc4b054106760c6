#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Application/vxApplicationParams.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Data/Text.h"
#include "Engine/UI/Localization.h"

#include <map>

namespace VX {
namespace {

/// The system languages that the mobile builds map to one of the game's languages.
std::optional<std::string> MobileLanguageOf(const std::string& systemLanguage) {
    static const std::map<std::string, std::string> kTable = {
        {"English", "English"},           {"French", "French"},       {"German", "German"},
        {"Russian", "Russian"},           {"Ukrainian", "Ukrainian"}, {"Dutch", "Dutch"},
        {"Italian", "Italian"},           {"Spanish", "Spanish"},     {"Portuguese", "PortugueseBrazil"},
        {"Chinese", "ChineseSimplified"}, {"Czech", "Czech"},         {"Japanese", "Japanese"},
        {"Romanian", "Romanian"},
    };
    const auto found = kTable.find(systemLanguage);
    if (found == kTable.end()) return std::nullopt;
    return found->second;
}

/// The language the application parameters fix, unless they leave it "unknown".
std::optional<std::string> ParamsLanguage() {
    const Ref<vxApplicationParams> params = vxApplication::Params();
    if (!params || Text::ToLower(params->CurrentLanguage) == "unknown") return std::nullopt;
    return params->CurrentLanguage;
}

/// The parameters' language when the game has it, else the default.
std::string ParamsLanguageOrDefault() {
    const std::optional<std::string> language = ParamsLanguage();
    if (language && LocalizationsPlatform::IsLangSupported(*language)) return *language;
    return LocalizationsPlatform::DefaultLanguageName;
}

} // namespace

void LocalizationsPlatform::GetCurrentLanguage(Callback<std::string> done) {
    if (Profile::IsGlobalVarExist(SELECTED_LANG_VAR, /*bCommon=*/true)) {
        return done(Profile::LoadGlobalVar<std::string>(SELECTED_LANG_VAR, /*bCommon=*/true));
    }
    GetSystemLang(std::move(done));
}

void LocalizationsPlatform::GetSystemLang(Callback<std::string> done) {
    if (!HasAny(PlatformsManager::PlatformSetting().CurrentPlatform, PlatformsEnum::Mobile)) {
        return done(ParamsLanguageOrDefault());
    }
    const std::optional<std::string> mapped = MobileLanguageOf(Device::SystemLanguage());
    if (!mapped) return done(DefaultLanguageName);
    done(IsLangSupported(*mapped) ? *mapped : ParamsLanguageOrDefault());
}

bool LocalizationsPlatform::IsLangSupported(const std::string& langName) {
    const std::vector<std::string> languages = UI::Localization::Languages();
    return std::ranges::find(languages, langName) != languages.end();
}

} // namespace VX
