/*
 * Declares the shared state that profile operations read and change, with most accessors inline.
 * The data sets are shared pointers, so a caller can keep a profile alive after another one has
 * replaced it here. The current profile and the common data start as null and have to be set
 * before they are used; the temporary data exists from construction on.
 */
#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/IProfileDataStorage.h"

#include <optional>

namespace VX::Systems {

/// The one profile data storage of a run, made by the facade.
class ProfileDataStorage final : public IProfileDataStorage {
public:
    ProfileDataStorage() = default;
    /// Keeps the device id and makes the empty temporary data.
    ProfileDataStorage& Init(std::string deviceUniqueId);

    const std::shared_ptr<ProfileData>& CurrentProfileData() const override { return _currentProfileData; }
    const std::shared_ptr<ProfileData>& CommonData() const override { return _commonData; }
    const std::shared_ptr<ProfileData>& TempData() const override { return _tempData; }
    bool TempProfileMode() const override { return _tempProfileMode; }
    int ProfilesInfoCount() const override;
    const std::string& DeviceUniqueId() const override { return _deviceUniqueId; }
    bool ProfileHasChanged() const override { return _profileHasChanged; }
    bool IsProfileLoaded() const override;

    void SetProfilesInfo(std::vector<ProfileInfo> list) override { _profilesInfo = std::move(list); }
    std::vector<ProfileInfo>& GetProfilesInfo() override;
    void SetCommonData(std::shared_ptr<ProfileData> data) override;
    void SetTempProfileMode(bool mode) override { _tempProfileMode = mode; }
    // Empties the object in place, so pointers to the temporary data held elsewhere see the
    // change.
    void ClearTempData() override { _tempData->Clear(); }
    void SetCurrentProfileData(std::shared_ptr<ProfileData> data) override { _currentProfileData = std::move(data); }
    void AddToProfileInfo(ProfileInfo info) override { GetProfilesInfo().push_back(std::move(info)); }
    std::string GetSelectedProfile() const override;
    void MarkProfileHasChanged() override { _profileHasChanged = true; }
    void RemoveProfilesInfo(std::string_view profileGuid) override;
    // Needs a list that was set before; an index outside it throws std::out_of_range.
    const ProfileInfo& GetProfileInfo(int index) const override { return _profilesInfo->at(index); }
    void AddressableEnableOnTempData() override { _tempData->AddressableEnable(); }

    // Temporary mode wins over bCommon: with it on, GlobalTarget(true) and GlobalTarget(false)
    // give the same object. With it off, the result is null while the chosen data set is not set.
    ProfileData* GlobalTarget(bool bCommon) const override {
        if (_tempProfileMode) return _tempData.get();
        return bCommon ? _commonData.get() : _currentProfileData.get();
    }
    ProfileData* LocalTarget() const override { return _tempProfileMode ? _tempData.get() : _currentProfileData.get(); }

private:
    // Empty until SetProfilesInfo or GetProfilesInfo first fills it.
    std::optional<std::vector<ProfileInfo>> _profilesInfo;
    std::shared_ptr<ProfileData> _currentProfileData;
    std::shared_ptr<ProfileData> _commonData;
    std::shared_ptr<ProfileData> _tempData = std::make_shared<ProfileData>();
    bool _tempProfileMode = false;
    bool _profileHasChanged = false;
    std::string _deviceUniqueId;
};

} // namespace VX::Systems
