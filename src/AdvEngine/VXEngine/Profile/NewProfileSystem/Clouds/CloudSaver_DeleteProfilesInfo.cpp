/*
 * Keeps a duplicate-free list of deleted profile ids and turns it into JSON and back. Merge and
 * FromJson both go through Add, so the list stays unique whatever its source.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudSaver_DeleteProfilesInfo.h"

#include <algorithm>

namespace VX::Profiles::Cloud {

void CloudSaver_DeleteProfilesInfo::Add(std::string_view profileGuid) {
    if (std::ranges::find(DeleteProfilesGuid, profileGuid) == DeleteProfilesGuid.end())
        DeleteProfilesGuid.emplace_back(profileGuid);
}

void CloudSaver_DeleteProfilesInfo::Merge(const CloudSaver_DeleteProfilesInfo& other) {
    for (const std::string& guid : other.DeleteProfilesGuid) Add(guid);
}

std::string CloudSaver_DeleteProfilesInfo::ToJson() const {
    Json::Array guids(DeleteProfilesGuid.begin(), DeleteProfilesGuid.end());
    return Json(Json::Members{{"DeleteProfilesGuid", Json(std::move(guids))}}).Write();
}

// Tells unreadable from empty: broken JSON or a non-object gives none, while an object whose
// member is no array gives an empty list. `{"DeleteProfilesGuid":["a",1,"a"]}` gives just "a": the
// number is skipped and Add drops the repeat.
std::optional<CloudSaver_DeleteProfilesInfo> CloudSaver_DeleteProfilesInfo::FromJson(std::string_view json) {
    Json parsed;
    try {
        parsed = Json::Parse(json);
    } catch (const JsonError&) {
        return std::nullopt;
    }
    if (!parsed.IsObject()) return std::nullopt;
    CloudSaver_DeleteProfilesInfo info;
    const Json& guids = parsed["DeleteProfilesGuid"];
    if (!guids.IsArray()) return info;
    for (const Json& guid : guids.AsArray())
        if (guid.IsString()) info.Add(guid.AsString());
    return info;
}

} // namespace VX::Profiles::Cloud
