#pragma once

#include <string>
#include <vector>

namespace VX {

struct PlatformAchievementDescrItem {
    /// The name of an item of the achievements collection.
    std::string Key;
    /// Its id on the games service.
    std::string Value;
};

/// The resource "PlatformAchievementsDescr": {"Items": [{"Key": ..., "Value": ...}]}.
struct PlatformAchievementsDescr {
    std::vector<PlatformAchievementDescrItem> Items;
};

/// Which games-service id each achievement has.
class PlatformAchievementInfo {
public:
    static constexpr const char* ResourceName = "PlatformAchievementsDescr";

    /// The id for an achievement's name, or empty. The table is read on the first call that finds it readable.
    static std::string GetAndroidAchievementIdByName(const std::string& name);
    /// Every id of the table, in its order; empty when it cannot be read.
    static std::vector<std::string> AllIds();
};

} // namespace VX
