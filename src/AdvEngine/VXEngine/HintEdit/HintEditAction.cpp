/*
 * Fills a hint entry's text keys from the localisation store and turns the entry into JSON text.
 * The two steps are separate: FromKey copies the texts when it is called, and ToFileText writes
 * whatever the entry holds by then.
 */
#include "AdvEngine/VXEngine/HintEdit/HintEditAction.h"

#include "Engine/Services/Data/Device.h"
#include "Engine/UI/Localization.h"

namespace VX {
namespace {

std::string TextIn(const std::string& key, std::string_view language) {
    return UI::Localization::Find(key, language).value_or("");
}

Json LocaleJson(const HintActionLocaleKey& locale) {
    return Json::Members{{"Key", locale.Key}, {"Eng", locale.Eng}, {"Rus", locale.Rus}};
}

Json PointJson(Vec2 point) { return Json::Members{{"x", point.x}, {"y", point.y}}; }

} // namespace

// "Hints/ID_A/B" gives "ID_A/B": only the first slash counts.
std::string FindRealKey(const std::string& key) {
    const size_t slash = key.find('/');
    return slash == std::string::npos ? key : key.substr(slash + 1);
}

// The texts are looked up under the full key, group included; only the stored Key is shortened. A
// text that is not found becomes an empty string.
HintActionLocaleKey HintActionLocaleKey::FromKey(const std::string& key) {
    return {FindRealKey(key), TextIn(key, "English"), TextIn(key, "Russian")};
}

HintEditAction::HintEditAction() : UniqId(Device::NewGuid()) {}

// All three locale slots are written, blank ones too, and the enums go out as their numbers.
// _isEdited stays out of the file.
std::string HintEditAction::ToFileText() const {
    Json::Array locales;
    for (const HintActionLocaleKey& locale : ActionLocales) locales.push_back(LocaleJson(locale));
    Json::Array outline;
    for (const Vec2& point : ColliderRect) outline.push_back(PointJson(point));
    const Json entry = Json::Members{
        {"SceneName", SceneName},
        {"HintEditActionType", static_cast<int>(HintEditActionType)},
        {"UploadActionType", static_cast<int>(UploadActionType)},
        {"ActionLocales", std::move(locales)},
        {"ScreenshotName", ScreenshotName},
        {"HintDescr", HintDescr},
        {"UniqId", UniqId},
        {"Position", Json::Members{{"x", Position.x}, {"y", Position.y}, {"z", Position.z}}},
        {"ColliderRect", std::move(outline)},
    };
    return Json(Json::Array{entry}).Write(4);
}

} // namespace VX
