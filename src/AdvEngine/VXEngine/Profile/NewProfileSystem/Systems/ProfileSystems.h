#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileInfo.h"

#include "Engine/Core/Callback.h"
#include "Engine/Core/Event.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VX {
class IConvertedProfile;
class IProfilePatcher;
class IProfileSavers;
} // namespace VX

namespace VX::Profiles::Cloud {
class ICloudSaver;
}

namespace VX::NullProfile {
class INullProfileChecker;
}

namespace VX::Systems {

class IProfileDataStorage;

/// Carries out every profile operation behind the facade: the start-up load chain, creating, selecting, renaming,
/// deleting, resetting and saving profiles. It owns the file saver, the patcher, the null-profile check, the cloud
/// saver and the older-profile converter, and works on the live state of the data storage. Operations that end with
/// a profile event finish through the game-session manager's main-thread queue.
class ProfileSystems : public std::enable_shared_from_this<ProfileSystems> {
public:
    /// The profile list or the current profile changed by a creation or an addition.
    Engine::Event<> OnProfileUpdate;
    /// A selection has finished; raised just before OnProfileSelected.
    Engine::Event<> OnLoadedFromSaved;
    Engine::Event<std::string> OnProfileCreated;
    Engine::Event<std::string> OnProfileDeleted;
    /// A profile became the selected one, or the selected one got a new name.
    Engine::Event<std::string> OnProfileSelected;

    ProfileSystems() = default;
    /// Makes the collaborators.
    std::shared_ptr<ProfileSystems> Init(std::shared_ptr<IProfileDataStorage> dataStorage);

    // --- Start-up ---

    /// Converts older files, installs the profile list, the common data and the start profile, then calls back once.
    void PastInit(Engine::Callback<> callback);
    void InitSaver(Engine::Callback<std::string> callback);
    void RunProfileConverter(Engine::Callback<> callback);
    void LoadProfileList(Engine::Callback<> callback);
    void LoadCommon(Engine::Callback<> callback);
    void SelectStartProfile(Engine::Callback<> callback);
    /// A playable profile "player" in memory only, for a storage with no room.
    void LoadDefaultProfile();
    /// Gives listed profiles that share a display name names of their own.
    void CheckDuplicateName();
    /// The watchdog of a first start; `inTime` is the frame's game time in seconds.
    void Update(float inTime);
    void Close();

    // --- The profile list ---

    bool IsProfileExist(std::string_view profileName);
    bool IsProfileGuidExist(std::string_view profileGuid);
    /// "NULL" when the name is not listed.
    std::string GetGuidByName(std::string_view name);
    /// "NULL" when the id is not listed.
    std::string GetNameByGuid(std::string_view guid);

    // --- Profile operations ---

    /// Makes a new current profile and writes it. True at once for a listed name; false when the saver is not
    /// available or the write failed, and then the previous current profile is back.
    void CreateProfile(std::string profileName, Engine::Callback<bool> callback);
    /// Creates "player", selects it, writes the common data.
    void CreateDefaultProfile(Engine::Callback<> callback);
    /// Saves the current profile, then loads and selects the named one. A profile that cannot be read is not
    /// selected: the callback still runs, with no event.
    void SelectProfile(std::string profileName, Engine::Callback<> callback = {});
    void SaveIfExist(std::string profileName, Engine::Callback<bool> callback);
    void RenameSelectedProfile(std::string toName);
    void RenameProfile(std::shared_ptr<ProfileData> data, std::string toName);
    void DeleteProfile(std::string profileName);
    void DeleteProfileByGuid(std::string profileGuid);
    /// Empties the current profile (making "player" first when none is current) and calls back with its name.
    void Reset(Engine::Callback<std::string> onReset);
    /// Stores a profile that came from the cloud copies.
    void AddProfile(std::shared_ptr<ProfileData> data, bool addToInfo = true);

    // --- Saving and loading ---

    /// The current profile, its cloud copy, then the common data. The callback runs once the common data is written;
    /// not at all when the profile's write failed.
    void Save(Engine::Callback<> callback = {});
    void SaveCommon(Engine::Callback<> callback = {});
    /// Writes the given data as it is.
    void Save(std::shared_ptr<ProfileData> data, Engine::Callback<bool, ProfileInfo> callback);
    void SaveAllContainer() {}
    /// Reads a profile without selecting it; null when nothing could be read.
    void Load(std::string profileGuid, Engine::Callback<std::shared_ptr<ProfileData>> callback);
    void WinSaveAs(const std::filesystem::path& fullPath);
    void WinLoadFrom(const std::filesystem::path& fullPath);

    // --- Cloud copies ---

    void SetSocialReady();
    void ResolveConflict(bool toCloud);

    // --- Deferred saving ---

    /// A profile save was started in this run.
    bool IsWaitingSave() const { return _isWaitingSave; }
    /// A save was asked for while saves are deferred.
    bool IsWantToSave() const { return _isWantToSave; }
    void SetWantToSave(bool wantToSave) { _isWantToSave = wantToSave; }

    const std::shared_ptr<IProfileSavers>& Saver() const { return _saver; }
    const std::shared_ptr<Profiles::Cloud::ICloudSaver>& CloudSaver() const { return _cloudSaver; }
    /// The older-profile converter, for the start-up progress.
    const std::shared_ptr<IConvertedProfile>& Converter() const { return _converter; }
    const std::shared_ptr<IProfilePatcher>& Patcher() const { return _patcher; }
    const std::shared_ptr<NullProfile::INullProfileChecker>& NullProfileChecker() const { return _nullProfileChecker; }

private:
    bool SaverReady() const;
    /// Runs an ending on the game-session manager's main-thread queue.
    void Queue(Engine::Callback<> action);
    /// The selection behind SelectProfile: `done` learns whether the profile is now the selected one. Nothing at all
    /// follows for a name that is not listed.
    void Select(std::string profileName, Engine::Callback<bool> done);
    /// The start profile: the stored one first, then the others in list order, then a new default profile. Profiles
    /// that cannot be read leave the list of this run (their files stay).
    void SelectStartCandidate(std::vector<std::string> candidates, Engine::Callback<> callback);
    /// The full save; `done` learns whether the profile's file was written (true also when nothing needed writing).
    void SaveCurrent(Engine::Callback<bool> done);
    std::shared_ptr<ProfileData> NewProfile(std::string name) const;
    /// Writes a profile under its file id; the list entry when it was written.
    std::optional<ProfileInfo> WriteProfileFile(const ProfileData& data);
    /// A playable profile "player" that lives in memory only, listed for this run.
    void InstallInMemoryDefault();
    /// Writes "Profiles_CurrentProfile" into the common data.
    void SetSelectedName(const std::string& name);
    void ListIfMissing(const ProfileInfo& info);
    /// Removes a profile's file and list entry; answers whether the file went.
    bool RemoveProfile(const std::string& profileGuid);
    /// After a removal: the cloud copy goes too, and the deletion event follows from the queue.
    void ForgetRemovedProfile(const std::string& profileGuid, const std::string& profileName);
    /// Gives the list entry with that id a name that no other entry has, in its file too; the current data and the
    /// selected name follow. Answers the name the entry ends with.
    std::string RepairDuplicateName(const std::string& profileGuid);
    /// Patches a profile that comes from elsewhere and makes it the current one.
    void Install(const std::shared_ptr<ProfileData>& data);

    std::shared_ptr<IProfileSavers> _saver;
    std::shared_ptr<Profiles::Cloud::ICloudSaver> _cloudSaver;
    std::shared_ptr<IProfilePatcher> _patcher;
    std::shared_ptr<IConvertedProfile> _converter;
    std::shared_ptr<NullProfile::INullProfileChecker> _nullProfileChecker;
    std::shared_ptr<IProfileDataStorage> _dataStorage;
    bool _isNeedRunWatchDog = false;
    float _watchDogTimer = 11;
    bool _isWaitingSave = false;
    bool _isWantToSave = false;
};

} // namespace VX::Systems
