/*
 * Both look-ups go through EnsureRead, which parses the resource on demand and keeps the table for
 * later calls. Ids are then served from that shared table without touching the resource again.
 */
#include "AdvEngine/Platforms/PlatformAchievementInfo.h"

#include "AdvEngine/Game.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Json.h"

#include <optional>

namespace VX {
namespace {

/// The table once it has been read; a failed read leaves it absent so that the next look-up tries again.
RunStatic<std::optional<PlatformAchievementsDescr>> descr;

// Gives none when the text is missing, is not valid JSON, is not an object or has no "Items". An
// empty "Items" still gives a table, so it counts as read and is not tried again.
std::optional<PlatformAchievementsDescr> Read() {
    const std::optional<std::string> text = Resources::LoadText(PlatformAchievementInfo::ResourceName);
    if (!text) return std::nullopt;
    try {
        const Json parsed = Json::Parse(*text);
        const Json* items = parsed.IsObject() ? parsed.Find("Items") : nullptr;
        if (!items) return std::nullopt;
        PlatformAchievementsDescr table;
        for (const Json& item : items->AsArray()) table.Items.push_back({item.Get("Key", ""), item.Get("Value", "")});
        return table;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

// While the table stays unreadable, each call reads the resource again and logs the error again.
bool EnsureRead() {
    if (!*descr) *descr = Read();
    if (!*descr) Log::Error("!!!Error Load Platform Achievements Descr!!!");
    return descr->has_value();
}

} // namespace

std::vector<std::string> PlatformAchievementInfo::AllIds() {
    if (!EnsureRead()) return {};
    std::vector<std::string> ids;
    for (const PlatformAchievementDescrItem& item : (*descr)->Items) ids.push_back(item.Value);
    return ids;
}

std::string PlatformAchievementInfo::GetAndroidAchievementIdByName(const std::string& name) {
    if (!EnsureRead()) return {};
    // A linear search in table order, so of two items with the same Key the first one wins.
    const auto found = std::ranges::find((*descr)->Items, name, &PlatformAchievementDescrItem::Key);
    return found == (*descr)->Items.end() ? std::string() : found->Value;
}

} // namespace VX
