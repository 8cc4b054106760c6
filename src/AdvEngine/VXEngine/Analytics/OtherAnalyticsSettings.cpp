/*
 * Turns the settings text into an OtherAnalyticsSettings and finds which list of a map holds a
 * name. Parse looks up each top-level member and passes it to the reader for its shape; the
 * readers accept null, so an absent member needs no check of its own.
 */
#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsSettings.h"

#include "Engine/Core/Json.h"

#include <algorithm>

namespace OtherAnalyticsSystem {
namespace {

using Engine::Json;

// Items that are not strings are dropped and the rest close up: ["a", 5, "b"] gives "a", "b".
std::vector<std::string> ReadTexts(const Json* json) {
    std::vector<std::string> texts;
    if (!json || !json->IsArray()) return texts;
    for (const Json& item : json->AsArray()) {
        if (item.IsString()) texts.push_back(item.AsString());
    }
    return texts;
}

// An inner item that is not an array still adds an empty list, so outer positions match the file:
// [["a"], 7] gives {"a"}, {}.
std::vector<std::vector<std::string>> ReadTextLists(const Json* json) {
    std::vector<std::vector<std::string>> lists;
    if (!json || !json->IsArray()) return lists;
    for (const Json& item : json->AsArray()) lists.push_back(ReadTexts(&item));
    return lists;
}

OrderedMap<std::vector<std::string>> ReadListMap(const Json* json) {
    OrderedMap<std::vector<std::string>> map;
    if (!json || !json->IsObject()) return map;
    for (const auto& member : json->AsObject()) map.emplace_back(member.name, ReadTexts(&member.value));
    return map;
}

// A key whose value is not a string is kept, with empty text.
OrderedMap<std::string> ReadTextMap(const Json* json) {
    OrderedMap<std::string> map;
    if (!json || !json->IsObject()) return map;
    for (const auto& member : json->AsObject()) {
        map.emplace_back(member.name, member.value.IsString() ? member.value.AsString() : std::string());
    }
    return map;
}

} // namespace

OtherAnalyticsSettings OtherAnalyticsSettings::Parse(const std::string& text) {
    const Json json = Json::Parse(text);
    OtherAnalyticsSettings settings;
    // Valid JSON with another root, such as an array, yields settings with every list empty
    // instead of an exception.
    if (!json.IsObject()) return settings;
    settings.LevelStartUsage = ReadTexts(json.Find("LevelStartUsage"));
    settings.ScreenVisitUsage = ReadTexts(json.Find("ScreenVisitUsage"));
    settings.CutsceneSkipUsage = ReadTexts(json.Find("CutsceneSkipUsage"));
    settings.LevelQuitUsageHomi = ReadTexts(json.Find("LevelQuitUsageHomi"));
    settings.UniqueCase = ReadTextLists(json.Find("UniqueCase"));
    settings.ChapterLevelQuitUsageHomi = ReadListMap(json.Find("ChapterLevelQuitUsageHomi"));
    settings.AchievementsPacks = ReadListMap(json.Find("AchievementsPacks"));
    settings.FiguresPacks = ReadListMap(json.Find("FiguresPacks"));
    settings.AnalyticsDialogsIds = ReadTexts(json.Find("AnalyticsDialogsIds"));
    settings.SceneToChapter = ReadTextMap(json.Find("SceneToChapter"));
    return settings;
}

// Names must match exactly, including case. If "p1" and "p2" both list "x", the result is "p1"
// when it comes first.
std::optional<std::string> FirstKeyListing(const OrderedMap<std::vector<std::string>>& lists, const std::string& name) {
    for (const auto& [key, names] : lists) {
        if (std::ranges::find(names, name) != names.end()) return key;
    }
    return std::nullopt;
}

} // namespace OtherAnalyticsSystem
