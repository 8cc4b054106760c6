/*
 * Turns item-use records into indented JSON and back. Each record type has a writer and a reader
 * whose key strings must match, and ArrayOf and ListOf apply them to whole lists, nested ones
 * included. A JSON error anywhere in the read ends in FromJson, which then gives no record rather
 * than a partial one.
 */
#include "AdvEngine/VXEngine/Test/UseItemCountInfoTools.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

namespace VX::UseItemCountInfoTools {
namespace {

using Engine::Json;

template <class T, class Convert> Json ArrayOf(const std::vector<T>& items, Convert convert) {
    Json::Array array;
    for (const T& item : items) array.push_back(convert(item));
    return Json(std::move(array));
}

template <class T, class Convert> std::vector<T> ListOf(const Json& json, const char* key, Convert convert) {
    std::vector<T> items;
    // A missing key gives an empty list.
    if (const Json* list = json.Find(key)) {
        for (const Json& item : list->AsArray()) items.push_back(convert(item));
    }
    return items;
}

Json ItemJson(const MdlItemInGameInfo& item) {
    Json json;
    json.Add("ItemKey", Json(item.ItemKey));
    json.Add("ItemName", Json(item.ItemName));
    json.Add("ImagePath", Json(item.ImagePath));
    json.Add("AddTime", Json(item.AddTime));
    json.Add("RemoveTime", Json(item.RemoveTime));
    json.Add("InInventoryTime", Json(item.InInventoryTime));
    return json;
}

Json CountJson(const MdlUseItemCountInfo& info) {
    Json json;
    json.Add("Index", Json(info.Index));
    json.Add("SceneName", Json(info.SceneName));
    json.Add("ActionName", Json(info.ActionName));
    json.Add("ItemsInGameInfo", ArrayOf(info.ItemsInGameInfo, ItemJson));
    return json;
}

Json TimeJson(const MdlItemTimeInfo& info) {
    Json json;
    json.Add("ItemName", Json(info.ItemName));
    json.Add("AddTime", Json(info.AddTime));
    json.Add("RemoveTime", Json(info.RemoveTime));
    // Written for whoever reads the file: items added at 3 and removed at 10 show 7. ReadTime
    // ignores the key, because Diff() works it out again.
    json.Add("Diff", Json(info.Diff()));
    return json;
}

MdlItemInGameInfo ReadItem(const Json& json) {
    // Values are matched to members by position, so the order must follow the struct's
    // declaration. Swapping two of the three times would still compile.
    return {json.Get("ItemKey", ""), json.Get("ItemName", ""),  json.Get("ImagePath", ""),
            json.Get("AddTime", 0),  json.Get("RemoveTime", 0), json.Get("InInventoryTime", 0)};
}

MdlUseItemCountInfo ReadCount(const Json& json) {
    // Also matched by position; the nested items are read through ListOf.
    return {json.Get("Index", 0), json.Get("SceneName", ""), json.Get("ActionName", ""),
            ListOf<MdlItemInGameInfo>(json, "ItemsInGameInfo", ReadItem)};
}

MdlItemTimeInfo ReadTime(const Json& json) {
    return {json.Get("ItemName", ""), json.Get("AddTime", 0), json.Get("RemoveTime", 0)};
}

} // namespace

std::string MdlUseItemBaseInfo::ToJson() const {
    Json json;
    json.Add("ItemCountInfo", ArrayOf(ItemCountInfo, CountJson));
    json.Add("ItemTimeInfos", ArrayOf(ItemTimeInfos, TimeJson));
    return json.Write(2);
}

std::optional<MdlUseItemBaseInfo> MdlUseItemBaseInfo::FromJson(const std::string& text) {
    try {
        const Json json = Json::Parse(text);
        // An empty object is accepted and gives a record with two empty lists.
        return MdlUseItemBaseInfo{ListOf<MdlUseItemCountInfo>(json, "ItemCountInfo", ReadCount),
                                  ListOf<MdlItemTimeInfo>(json, "ItemTimeInfos", ReadTime)};
    } catch (const Engine::JsonError& error) {
        Engine::Log::Error(fmt::format("UseItemCountInfoTools: not an item-use record: {}", error.what()));
        return std::nullopt;
    }
}

} // namespace VX::UseItemCountInfoTools
