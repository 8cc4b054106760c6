#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "Engine/Services/Data/Device.h"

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

} // namespace

void LocalizationsPlatform::GetCurrentLanguage(Callback<std::string> done) {
    // TODO(profiles): answer the common text "SELECTED_LANG_VAR" when it exists, once the facade's bodies are on main.
    GetSystemLang(std::move(done));
}

void LocalizationsPlatform::GetSystemLang(Callback<std::string> done) {
    // TODO(app): fall back on vxApplication::Params()->CurrentLanguage (unless "unknown") once its header is on main,
    // and check the answer against the languages of the localisation store.
    if (HasAny(PlatformsManager::PlatformSetting().CurrentPlatform, PlatformsEnum::Mobile)) {
        return done(MobileLanguageOf(Device::SystemLanguage()).value_or(DefaultLanguageName));
    }
    done(DefaultLanguageName);
}

} // namespace VX
