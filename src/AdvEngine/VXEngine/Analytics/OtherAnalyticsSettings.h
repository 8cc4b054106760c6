#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace OtherAnalyticsSystem {

/// A map read from the settings that keeps the order the file lists its keys in: the lookups that stop at the first
/// match depend on it.
template <class Value> using OrderedMap = std::vector<std::pair<std::string, Value>>;

/// Which scenes, chapters, packs and dialogs the in-game events count, from "Analytics/OtherAnalyticSettings".
struct OtherAnalyticsSettings {
    std::vector<std::string> LevelStartUsage;
    std::vector<std::string> ScreenVisitUsage;
    std::vector<std::string> CutsceneSkipUsage;
    std::vector<std::string> LevelQuitUsageHomi;
    std::vector<std::vector<std::string>> UniqueCase;
    OrderedMap<std::vector<std::string>> ChapterLevelQuitUsageHomi;
    OrderedMap<std::vector<std::string>> AchievementsPacks;
    OrderedMap<std::vector<std::string>> FiguresPacks;
    std::vector<std::string> AnalyticsDialogsIds;
    OrderedMap<std::string> SceneToChapter;

    /// Throws JsonError for text that is not JSON; members that are missing or of another shape stay empty.
    static OtherAnalyticsSettings Parse(const std::string& text);
};

/// The key of the first list that holds `name`, in the map's order.
std::optional<std::string> FirstKeyListing(const OrderedMap<std::vector<std::string>>& lists, const std::string& name);

} // namespace OtherAnalyticsSystem
