/*
 * Holds the profile state of a run in memory: the profile list, the current profile, the common
 * data and the temporary data. Reads that go through GlobalTarget follow the temporary mode, so
 * the same call can answer from another data set. Nothing here touches a file; callers put loaded
 * data in and take it out to save.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/ProfileDataStorage.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"

#include <algorithm>

namespace VX::Systems {

ProfileDataStorage& ProfileDataStorage::Init(std::string deviceUniqueId) {
    _deviceUniqueId = std::move(deviceUniqueId);
    _tempData = std::make_shared<ProfileData>();
    return *this;
}

int ProfileDataStorage::ProfilesInfoCount() const {
    // A list that was not set yet counts as empty.
    return _profilesInfo ? static_cast<int>(_profilesInfo->size()) : 0;
}

bool ProfileDataStorage::IsProfileLoaded() const {
    return _currentProfileData && IsGlobalVarExist(ProfileVars::PROFILE_NAMED_VAR, false);
}

std::vector<ProfileInfo>& ProfileDataStorage::GetProfilesInfo() {
    if (!_profilesInfo) _profilesInfo.emplace();
    return *_profilesInfo;
}

void ProfileDataStorage::SetCommonData(std::shared_ptr<ProfileData> data) {
    // Null becomes an empty data set, so CommonData() can be dereferenced after this call.
    _commonData = data ? std::move(data) : std::make_shared<ProfileData>();
}

std::string ProfileDataStorage::GetSelectedProfile() const {
    // In temporary mode the name is looked up in the temporary data.
    const ProfileData* data = GlobalTarget(true);
    const ProfileValue* name = data ? data->ProfileVars.Find(ProfileVars::SELECTED_PROFILE_VAR) : nullptr;
    if (!name) return {};
    try {
        return name->As<std::string>();
    } catch (const ProfileCastError&) {
        return {}; // A damaged common file: no profile is selected, and the first listed one is chosen.
    }
}

void ProfileDataStorage::RemoveProfilesInfo(std::string_view profileGuid) {
    if (!_profilesInfo) return;
    std::erase_if(*_profilesInfo, [&](const ProfileInfo& info) { return info.ProfileGuid == profileGuid; });
}

} // namespace VX::Systems
