#pragma once

#include <optional>
#include <string>
#include <vector>

/// Records of how long items stay in the inventory while the solve run walks the game, counted in logged actions.
namespace VX::UseItemCountInfoTools {

/// An item held at one logged action.
struct MdlItemInGameInfo {
    /// The item's display-name text id.
    std::string ItemKey;
    std::string ItemName;
    std::string ImagePath;
    int AddTime = 0;
    int RemoveTime = 0;
    int InInventoryTime = 0;

    void SetTime(int time) { AddTime = RemoveTime = InInventoryTime = time; }
};

/// The items held, and still needed, after one logged action.
struct MdlUseItemCountInfo {
    /// The running number of the logged action.
    int Index = 0;
    std::string SceneName;
    std::string ActionName;
    std::vector<MdlItemInGameInfo> ItemsInGameInfo;

    void AddItem(MdlItemInGameInfo item) { ItemsInGameInfo.push_back(std::move(item)); }
};

/// When an item was acquired and when it was taken, by running numbers of logged actions.
struct MdlItemTimeInfo {
    std::string ItemName;
    int AddTime = 0;
    int RemoveTime = 0;

    int Diff() const { return RemoveTime - AddTime; }
};

struct MdlUseItemBaseInfo {
    std::vector<MdlUseItemCountInfo> ItemCountInfo;
    std::vector<MdlItemTimeInfo> ItemTimeInfos;

    void AddItemCountInfo(MdlUseItemCountInfo info) { ItemCountInfo.push_back(std::move(info)); }
    void AddItemTimeInfo(MdlItemTimeInfo info) { ItemTimeInfos.push_back(std::move(info)); }

    /// Indented JSON whose keys are the member names.
    std::string ToJson() const;
    /// None, with an error logged, when the text is not such a record.
    static std::optional<MdlUseItemBaseInfo> FromJson(const std::string& text);
};

} // namespace VX::UseItemCountInfoTools
