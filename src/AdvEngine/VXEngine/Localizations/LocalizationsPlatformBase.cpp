/*
 * Works out a language from the device or the application parameters and answers through
 * callbacks. The mobile detector maps the device's language and checks it against the localization
 * store; the standalone one goes straight to the parameters. Both share the base's fallback, which
 * ends in the default language. The helpers are static, so the callbacks hold copies of names and
 * no pointer to a detector.
 */
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatformBase.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Application/vxApplicationParams.h"
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Data/Text.h"
#include "Engine/UI/Localization.h"

#include <map>

namespace VX {
namespace {

/// The application parameters' language, unless they leave it "unknown".
std::optional<std::string> ParamsLanguage() {
    const Ref<vxApplicationParams> params = vxApplication::Params();
    // "Unknown" and "UNKNOWN" count as unset too, as the test ignores case. The language itself is
    // returned with its case untouched.
    if (!params || Text::ToLower(params->CurrentLanguage) == "unknown") return std::nullopt;
    return params->CurrentLanguage;
}

} // namespace

void LocalizationsPlatformBase::IsLangSupported(const std::string& langName, Callback<bool> done) {
    // The store reads its languages on first use, within the call.
    const std::vector<std::string> languages = UI::Localization::Languages();
    // The match is exact: "english" does not find "English".
    done(std::ranges::find(languages, langName) != languages.end());
}

void LocalizationsPlatformBase::ParamsLanguageOrDefault(Callback<std::string> done) {
    const std::optional<std::string> language = ParamsLanguage();
    if (!language) return done(LocalizationsPlatform::DefaultLanguageName);
    // The name is copied into the callback, which therefore does not depend on the local optional.
    IsLangSupported(*language, [done, language = *language](bool supported) {
        done(supported ? language : std::string(LocalizationsPlatform::DefaultLanguageName));
    });
}

// Some names change on the way: "Portuguese" becomes "PortugueseBrazil" and "Chinese" becomes
// "ChineseSimplified". Korean is not listed, so it gives an empty string.
std::string LocalizationsPlatformMobile::MappedLanguage(const std::string& systemLanguage) {
    static const std::map<std::string, std::string> kTable = {
        {"English", "English"},           {"French", "French"},       {"German", "German"},
        {"Russian", "Russian"},           {"Ukrainian", "Ukrainian"}, {"Dutch", "Dutch"},
        {"Italian", "Italian"},           {"Spanish", "Spanish"},     {"Portuguese", "PortugueseBrazil"},
        {"Chinese", "ChineseSimplified"}, {"Czech", "Czech"},         {"Japanese", "Japanese"},
        {"Romanian", "Romanian"},
    };
    const auto found = kTable.find(systemLanguage);
    return found == kTable.end() ? std::string() : found->second;
}

void LocalizationsPlatformMobile::GetSystemLang(Callback<std::string> done) {
    const std::string mapped = MappedLanguage(Device::SystemLanguage());
    // A system language outside the table gets the default at once, without a look at the
    // parameters.
    if (mapped.empty()) return done(LocalizationsPlatform::DefaultLanguageName);
    IsLangSupported(mapped, [done, mapped](bool supported) {
        if (supported) return done(mapped);
        // Reached only when the table has the language but the store does not; the parameters'
        // language is then tried before the default.
        ParamsLanguageOrDefault(done);
    });
}

void LocalizationsPlatformStandalone::GetSystemLang(Callback<std::string> done) {
    ParamsLanguageOrDefault(std::move(done));
}

// Unlike MappedLanguage, it lists Korean and gives the default instead of an empty string.
// "English" is not in the table and comes out right through that default. The result is not
// checked against the store.
std::string LocalizationComparer::Compare(const std::string& systemLanguage) {
    static const std::map<std::string, std::string> kTable = {
        {"Chinese", "ChineseSimplified"},
        {"Czech", "Czech"},
        {"Dutch", "Dutch"},
        {"French", "French"},
        {"German", "German"},
        {"Italian", "Italian"},
        {"Japanese", "Japanese"},
        {"Korean", "Korean"},
        {"Portuguese", "PortugueseBrazil"},
        {"Romanian", "Romanian"},
        {"Russian", "Russian"},
        {"Spanish", "Spanish"},
        {"Ukrainian", "Ukrainian"},
    };
    const auto found = kTable.find(systemLanguage);
    return found == kTable.end() ? std::string(LocalizationsPlatform::DefaultLanguageName) : found->second;
}

} // namespace VX
