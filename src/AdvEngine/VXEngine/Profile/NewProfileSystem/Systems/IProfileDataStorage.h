#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileInfo.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VX::Systems {

/// The live profile state: the profile list, the current profile, the common data, the temporary data of a replay,
/// and which of them a variable operation reaches. It never touches files.
class IProfileDataStorage {
public:
    virtual ~IProfileDataStorage() = default;

    /// Null when no profile is current.
    virtual const std::shared_ptr<ProfileData>& CurrentProfileData() const = 0;
    /// Null before the load chain set it.
    virtual const std::shared_ptr<ProfileData>& CommonData() const = 0;
    virtual const std::shared_ptr<ProfileData>& TempData() const = 0;
    virtual bool TempProfileMode() const = 0;
    virtual int ProfilesInfoCount() const = 0;
    virtual const std::string& DeviceUniqueId() const = 0;
    /// A variable was written or deleted, or the common data saved, since the run began. Never cleared.
    virtual bool ProfileHasChanged() const = 0;
    /// A current profile exists and the player named it.
    virtual bool IsProfileLoaded() const = 0;

    /// Null installs an empty list.
    virtual void SetProfilesInfo(std::vector<ProfileInfo> list) = 0;
    /// The list, made empty first when there is none.
    virtual std::vector<ProfileInfo>& GetProfilesInfo() = 0;
    /// Null installs a new empty data set.
    virtual void SetCommonData(std::shared_ptr<ProfileData> data) = 0;
    virtual void SetTempProfileMode(bool mode) = 0;
    virtual void ClearTempData() = 0;
    /// Null: no profile is current.
    virtual void SetCurrentProfileData(std::shared_ptr<ProfileData> data) = 0;
    virtual void AddToProfileInfo(ProfileInfo info) = 0;
    /// "Profiles_CurrentProfile" of the data that global reads reach, or empty text.
    virtual std::string GetSelectedProfile() const = 0;
    virtual void MarkProfileHasChanged() = 0;
    /// Removes every entry with that file id.
    virtual void RemoveProfilesInfo(std::string_view profileGuid) = 0;
    virtual const ProfileInfo& GetProfileInfo(int index) const = 0;
    virtual void AddressableEnableOnTempData() = 0;

    // The data set that a variable operation reaches: the temporary data while temporary mode is on, else the common
    // data or the current profile for globals, the current profile for locals. Null when it is missing.
    virtual ProfileData* GlobalTarget(bool bCommon) const = 0;
    virtual ProfileData* LocalTarget() const = 0;

    /// Stores into the chosen data set and marks the change; nothing at all when that set is missing.
    template <class T> void SaveGlobalVar(std::string_view varName, T varValue, bool bCommon) {
        ProfileData* data = GlobalTarget(bCommon);
        if (!data) return;
        data->ProfileVars.Set(varName, std::move(varValue));
        MarkProfileHasChanged();
    }
    /// The kind's default when the data set or the name is missing. Throws ProfileCastError for another kind.
    template <class T> T LoadGlobalVar(std::string_view varName, bool bCommon) const {
        const ProfileData* data = GlobalTarget(bCommon);
        return data ? data->ProfileVars.Get<T>(varName) : ProfileValue::Default<T>();
    }
    void DeleteGlobalVar(std::string_view varName, bool bCommon) {
        if (ProfileData* data = GlobalTarget(bCommon)) data->ProfileVars.Remove(varName);
        MarkProfileHasChanged();
    }
    bool IsGlobalVarExist(std::string_view varName, bool bCommon) const {
        const ProfileData* data = GlobalTarget(bCommon);
        return data && data->ProfileVars.IsExist(varName);
    }

    template <class T> void SaveLocalVar(std::string_view varName, T varValue, std::string_view location) {
        ProfileData* data = LocalTarget();
        if (!data) return;
        data->AddLocalVars(location).Set(varName, std::move(varValue));
        MarkProfileHasChanged();
    }
    template <class T> T LoadLocalVar(std::string_view varName, std::string_view location) const {
        const ProfileData* data = LocalTarget();
        const VarsData* vars = data ? data->GetProfileLocalVars(location) : nullptr;
        return vars ? vars->Get<T>(varName) : ProfileValue::Default<T>();
    }
    /// Marks the change whether or not there was anything to remove.
    void DeleteLocalVar(std::string_view varName, std::string_view location) {
        ProfileData* data = LocalTarget();
        if (VarsData* vars = data ? data->GetProfileLocalVars(location) : nullptr) vars->Remove(varName);
        MarkProfileHasChanged();
    }
    bool IsLocalVarExist(std::string_view varName, std::string_view location) const {
        const ProfileData* data = LocalTarget();
        return data && data->IsExistProfileLocalVars(location, varName);
    }
};

} // namespace VX::Systems
