#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileInfo.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/IProfileDataStorage.h"

#include "Engine/Core/Callback.h"
#include "Engine/Core/Event.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VX::Systems {
class ProfileSystems;
}

namespace VX {

/// The one way the game reaches its saved progress: variables of the current profile, of the data shared by all
/// profiles, and of the temporary data of a replay; and the operations of the profile menus. Variable access never
/// touches files. Main thread only.
class Profile {
public:
    Profile() = delete;

    /// A profile was created (also the default profile).
    static Engine::StaticEvent<> OnProfileUpdate;
    static Engine::StaticEvent<std::string> OnProfileCreated;
    static Engine::StaticEvent<std::string> OnProfileDeleted;
    /// A profile became the selected one, or the selected one got a new name.
    static Engine::StaticEvent<std::string> OnProfileSelected;
    /// The current profile's variables were wiped; with the selected profile's name.
    static Engine::StaticEvent<std::string> OnProfileReseted;
    /// Temporary mode was switched; with the selected profile's name as global reads now see it.
    static Engine::StaticEvent<std::string> OnProfileTempModeSwitch;

    // --- Life cycle ---

    /// Makes the storage and the profile systems, then loads the profile list, the common data and the start
    /// profile; `onReady` runs once they are loaded.
    static void Init(Engine::Callback<> onReady);
    /// Once per frame, with the frame's game time in seconds.
    static void Update(float elapsedSeconds);
    /// At quit. Saving still works afterwards.
    static void Close();

    // --- Variables: bool, int32_t, float, std::string (or ProfileText), and ProfileDate for globals ---

    /// `bCommon` addresses the data shared by all profiles, else the current profile. Nothing when that is missing.
    template <class T> static void SaveGlobalVar(std::string_view varName, const T& varValue, bool bCommon) {
        if (Systems::IProfileDataStorage* storage = Storage()) storage->SaveGlobalVar(varName, varValue, bCommon);
    }
    /// The kind's default when missing. Throws ProfileCastError when the variable holds another kind.
    template <class T> static T LoadGlobalVar(std::string_view varName, bool bCommon) {
        const Systems::IProfileDataStorage* storage = Storage();
        return storage ? storage->LoadGlobalVar<T>(varName, bCommon) : ProfileValue::Default<T>();
    }
    /// Stores into the data shared by all profiles even while a replay hides it, for what the replay's temporary data
    /// would lose (a finished download). Nothing when that data is missing.
    template <class T> static void SaveCommonVarPastReplay(std::string_view varName, const T& varValue) {
        Systems::IProfileDataStorage* storage = Storage();
        if (!storage || !storage->CommonData()) return;
        storage->CommonData()->ProfileVars.Set(varName, varValue);
        storage->MarkProfileHasChanged();
    }
    static void DeleteGlobalVar(std::string_view varName, bool bCommon);
    static bool IsGlobalVarExist(std::string_view varName, bool bCommon);

    /// Creates the location's set when missing.
    template <class T>
    static void SaveLocalVar(std::string_view varName, const T& varValue, std::string_view location) {
        if (Systems::IProfileDataStorage* storage = Storage()) storage->SaveLocalVar(varName, varValue, location);
    }
    template <class T> static T LoadLocalVar(std::string_view varName, std::string_view location) {
        const Systems::IProfileDataStorage* storage = Storage();
        return storage ? storage->LoadLocalVar<T>(varName, location) : ProfileValue::Default<T>();
    }
    static void DeleteLocalVar(std::string_view varName, std::string_view location);
    static bool IsLocalVarExist(std::string_view varName, std::string_view location);

    // --- Queries and flags ---

    static bool IsProfileLoaded();
    static std::string DeviceUniqueId();
    static bool TempProfileMode();
    /// Switches the replay's temporary data on or off, emptying it either way.
    static void SetTempProfileMode(bool mode);
    static bool IsWaitingSave();
    static bool IsWantToSave();
    static void SetWantToSave(bool wantToSave);
    static std::vector<ProfileInfo> GetProfileInfos();
    static int GetNumProfiles();
    /// Empty text when none is selected.
    static std::string GetSelectedProfile();
    /// Empty text when no profile is current.
    static std::string GetSelectedProfileId();
    static bool IsProfileExist(std::string_view profileName);
    static bool IsProfileGuidExist(std::string_view profileGuid);
    /// True while the older profiles are being converted, with the converter's progress.
    static bool IsConvertedProcess(float& progress);

    // --- Profile operations ---

    /// True once written, or at once for a listed name; false when it could not be written.
    static void CreateProfile(std::string profileName, Engine::Callback<bool> callback = {});
    static void SelectProfile(std::string profileName, Engine::Callback<> callback = {});
    static void RenameSelectedProfile(std::string toName);
    static void RenameProfile(std::shared_ptr<ProfileData> data, std::string toName);
    static void DeleteProfile(std::string deleteProfileName);
    static void DeleteProfileByGuid(std::string profileGuid);
    /// Remembers the profile that waits for the player's delete confirmation.
    static void SetDeleteProfileName(std::string profileName);
    /// The delete prompt's confirmation.
    static void OnPromptDeleteProfile();
    /// A profile from the cloud copies.
    static void AddProfile(std::shared_ptr<ProfileData> data, bool addToInfo = true);
    static void Reset();
    /// Marks the current profile as named by the player and saves at once.
    static void SetProfileNamed();

    // --- Saving ---

    /// The game's save request: at once the first time in a run, later through the session's timed save.
    static void Save();
    /// Saves now: the current profile, its cloud copy, then the common data.
    static void Save(Engine::Callback<> callback);
    /// Writes the given data to its file.
    static void Save(std::shared_ptr<ProfileData> data, Engine::Callback<bool, ProfileInfo> callback);
    static void SaveCommon(Engine::Callback<> callback = {});
    static void SaveAllContainer();
    /// Reads a profile without selecting it; null when it could not be read.
    static void Load(std::string profileGuid, Engine::Callback<std::shared_ptr<ProfileData>> callback);
    /// Desktop export and import of the current profile.
    static void WinSaveAs(const std::filesystem::path& fullPath);
    static void WinLoadFrom(const std::filesystem::path& fullPath);

    // --- Cloud copies ---

    static void SetSocialReady();
    static void ResolveConflict(bool toCloud);

    /// The profile systems of this run; null before Init.
    static std::shared_ptr<Systems::ProfileSystems> GetProfileSystems();

private:
    static Systems::IProfileDataStorage* Storage();
};

} // namespace VX
