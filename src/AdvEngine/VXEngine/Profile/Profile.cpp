/*
 * Forwards static calls to two objects that Init makes and the shared run state owns. Variable
 * access and most queries go to the data storage, while creating, selecting, saving and deleting
 * go to the profile systems, which work on that same storage. Until Init has run both pointers are
 * null, so calls do nothing or return a neutral answer such as false, zero or empty text. Events
 * of the profile systems come back through small relay functions, added in Init and removed in
 * Close.
 */
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/ProfileDataStorage.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/ProfileSystems.h"
#include "AdvEngine/VXEngine/Profile/Old/IConvertedProfile.h"

#include "Engine/Core/Log.h"
#include "Engine/Services/Data/Device.h"

namespace VX {

Engine::StaticEvent<> Profile::OnProfileUpdate;
Engine::StaticEvent<std::string> Profile::OnProfileCreated;
Engine::StaticEvent<std::string> Profile::OnProfileDeleted;
Engine::StaticEvent<std::string> Profile::OnProfileSelected;
// This event and the next have no relay: Reset and SetTempProfileMode raise them directly.
Engine::StaticEvent<std::string> Profile::OnProfileReseted;
Engine::StaticEvent<std::string> Profile::OnProfileTempModeSwitch;

namespace {

/// What the facade keeps for the run.
struct FacadeState {
    std::shared_ptr<Systems::ProfileDataStorage> dataStorage;
    std::shared_ptr<Systems::ProfileSystems> profileSystems;
    // Empty when no delete prompt is waiting. SetDeleteProfileName fills it and
    // OnPromptDeleteProfile takes it out.
    std::string profileToDelete;
};

Engine::RunStatic<FacadeState> state;

// The relays that pass the profile systems' events on as the facade's own.
void ProfileCreated(const std::string& name) { Profile::OnProfileCreated.Raise(name); }
void ProfileDeleted(const std::string& name) { Profile::OnProfileDeleted.Raise(name); }
void ProfileSelected(const std::string& name) { Profile::OnProfileSelected.Raise(name); }
void ProfileUpdate() { Profile::OnProfileUpdate.Raise(); }

// The pointer is borrowed from the run state, so callers use it for the current call and look it
// up again in later callbacks.
Systems::ProfileSystems* SystemsIfMade() { return state->profileSystems.get(); }

} // namespace

Systems::IProfileDataStorage* Profile::Storage() { return state->dataStorage.get(); }

std::shared_ptr<Systems::ProfileSystems> Profile::GetProfileSystems() { return state->profileSystems; }

// --- Life cycle ---

void Profile::Init(Engine::Callback<> onReady) {
    // A second Init keeps the existing storage and systems, so the relays are not added twice; it
    // only logs and runs onReady.
    if (state->profileSystems) {
        Engine::Log::Warning("The profiles are already loaded");
        return onReady();
    }
    auto storage = std::make_shared<Systems::ProfileDataStorage>();
    storage->Init(Engine::Device::Id());
    // Set before the systems are made, so that code they run while loading already finds the
    // storage through the facade.
    state->dataStorage = storage;
    state->profileSystems = std::make_shared<Systems::ProfileSystems>()->Init(storage);
    Systems::ProfileSystems& systems = *state->profileSystems;
    // The relays go in before PastInit starts loading, so events raised by that loading reach the
    // facade's listeners. They are plain functions, so Close can pass the same addresses to
    // Remove.
    systems.OnProfileCreated.Add(&ProfileCreated);
    systems.OnProfileDeleted.Add(&ProfileDeleted);
    systems.OnProfileSelected.Add(&ProfileSelected);
    systems.OnProfileUpdate.Add(&ProfileUpdate);
    storage->AddressableEnableOnTempData();
    systems.PastInit(std::move(onReady));
}

void Profile::Update(float elapsedSeconds) {
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->Update(elapsedSeconds);
}

void Profile::Close() {
    Systems::ProfileSystems* systems = SystemsIfMade();
    if (!systems) return;
    // The relays come off first, so whatever the systems raise while closing no longer reaches the
    // facade's listeners. The state keeps both pointers: calls made after Close still find the
    // systems, and another Init is turned away.
    systems->OnProfileCreated.Remove(&ProfileCreated);
    systems->OnProfileDeleted.Remove(&ProfileDeleted);
    systems->OnProfileSelected.Remove(&ProfileSelected);
    systems->OnProfileUpdate.Remove(&ProfileUpdate);
    systems->Close();
}

// --- Variables ---

void Profile::DeleteGlobalVar(std::string_view varName, bool bCommon) {
    if (Systems::IProfileDataStorage* storage = Storage()) storage->DeleteGlobalVar(varName, bCommon);
}

bool Profile::IsGlobalVarExist(std::string_view varName, bool bCommon) {
    const Systems::IProfileDataStorage* storage = Storage();
    // False means either that the variable is missing or that there is no storage yet.
    return storage && storage->IsGlobalVarExist(varName, bCommon);
}

void Profile::DeleteLocalVar(std::string_view varName, std::string_view location) {
    if (Systems::IProfileDataStorage* storage = Storage()) storage->DeleteLocalVar(varName, location);
}

bool Profile::IsLocalVarExist(std::string_view varName, std::string_view location) {
    const Systems::IProfileDataStorage* storage = Storage();
    return storage && storage->IsLocalVarExist(varName, location);
}

// --- Queries and flags ---

bool Profile::IsProfileLoaded() { return Storage() && Storage()->IsProfileLoaded(); }

// Before Init the id comes straight from the device, the same source that Init hands to the
// storage.
std::string Profile::DeviceUniqueId() { return Storage() ? Storage()->DeviceUniqueId() : Engine::Device::Id(); }

bool Profile::TempProfileMode() { return Storage() && Storage()->TempProfileMode(); }

void Profile::SetTempProfileMode(bool mode) {
    Systems::IProfileDataStorage* storage = Storage();
    if (!storage) return;
    // The order matters: the mode changes first, the temporary data is emptied next, and the event
    // goes out last, so listeners meet the new mode with no leftovers from an earlier replay.
    storage->SetTempProfileMode(mode);
    storage->ClearTempData();
    storage->AddressableEnableOnTempData();
    OnProfileTempModeSwitch.Raise(GetSelectedProfile());
}

bool Profile::IsWaitingSave() { return SystemsIfMade() && SystemsIfMade()->IsWaitingSave(); }

bool Profile::IsWantToSave() { return SystemsIfMade() && SystemsIfMade()->IsWantToSave(); }

void Profile::SetWantToSave(bool wantToSave) {
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->SetWantToSave(wantToSave);
}

std::vector<ProfileInfo> Profile::GetProfileInfos() {
    return Storage() ? Storage()->GetProfilesInfo() : std::vector<ProfileInfo>();
}

int Profile::GetNumProfiles() { return Storage() ? Storage()->ProfilesInfoCount() : 0; }

std::string Profile::GetSelectedProfile() { return Storage() ? Storage()->GetSelectedProfile() : std::string(); }

std::string Profile::GetSelectedProfileId() {
    // The id is taken from the current profile's data, not looked up by name in the profile list.
    const ProfileData* current = Storage() ? Storage()->CurrentProfileData().get() : nullptr;
    return current ? current->FileGuid : std::string();
}

bool Profile::IsProfileExist(std::string_view profileName) {
    return SystemsIfMade() && SystemsIfMade()->IsProfileExist(profileName);
}

bool Profile::IsProfileGuidExist(std::string_view profileGuid) {
    return SystemsIfMade() && SystemsIfMade()->IsProfileGuidExist(profileGuid);
}

bool Profile::IsConvertedProcess(float& progress) {
    const Systems::ProfileSystems* systems = SystemsIfMade();
    // Holding a shared pointer keeps the converter alive through both calls below.
    const std::shared_ptr<IConvertedProfile> converter = systems ? systems->Converter() : nullptr;
    // On false, `progress` keeps the value the caller gave it.
    if (!converter || converter->Finished()) return false;
    progress = converter->GetConvertedProcess();
    return true;
}

// --- Profile operations ---

void Profile::CreateProfile(std::string profileName, Engine::Callback<bool> callback) {
    Systems::ProfileSystems* systems = SystemsIfMade();
    if (!systems) return callback(false);
    systems->CreateProfile(std::move(profileName), [callback](bool created) {
        // The analytics event carries the profile count as it stands after creation. It is sent
        // before the caller's callback, which could itself add or delete profiles and change that
        // count.
        if (created)
            AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_CreateProfile, {int64_t{GetNumProfiles()}});
        callback(created);
    });
}

void Profile::SelectProfile(std::string profileName, Engine::Callback<> callback) {
    // Without the profile systems the callback is not run, unlike in CreateProfile and the saving
    // calls that take one.
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->SelectProfile(std::move(profileName), callback);
}

void Profile::RenameSelectedProfile(std::string toName) {
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->RenameSelectedProfile(std::move(toName));
}

void Profile::RenameProfile(std::shared_ptr<ProfileData> data, std::string toName) {
    Systems::ProfileSystems* systems = SystemsIfMade();
    // Null data is dropped here and does not reach the profile systems.
    if (systems && data) systems->RenameProfile(std::move(data), std::move(toName));
}

void Profile::DeleteProfile(std::string deleteProfileName) {
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->DeleteProfile(std::move(deleteProfileName));
}

void Profile::DeleteProfileByGuid(std::string profileGuid) {
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->DeleteProfileByGuid(std::move(profileGuid));
}

// A later call replaces the remembered name, so one prompt can wait at a time.
void Profile::SetDeleteProfileName(std::string profileName) { state->profileToDelete = std::move(profileName); }

void Profile::OnPromptDeleteProfile() {
    // Taking the name out before deleting makes a confirmation count once: after "PLAYER1" is
    // deleted, a second confirmation finds empty text and does nothing.
    std::string name = std::exchange(state->profileToDelete, std::string());
    if (!name.empty()) DeleteProfile(std::move(name));
}

void Profile::AddProfile(std::shared_ptr<ProfileData> data, bool addToInfo) {
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->AddProfile(std::move(data), addToInfo);
}

void Profile::Reset() {
    if (Systems::ProfileSystems* systems = SystemsIfMade()) {
        // The name comes from the profile systems' callback, so the event is raised when they
        // report the reset, not when it is requested.
        systems->Reset([](const std::string& name) { OnProfileReseted.Raise(name); });
    }
}

void Profile::SetProfileNamed() {
    // The false stores the mark in the current profile instead of the data shared by all profiles.
    SaveGlobalVar(ProfileVars::PROFILE_NAMED_VAR, true, false);
    // Passing a callback, even an empty one, picks the overload that saves now. Plain Save() might
    // only set the want-to-save flag.
    Save(Engine::Callback<>([] {}));
}

// --- Saving ---

void Profile::Save() {
    Systems::ProfileSystems* systems = SystemsIfMade();
    if (!systems) return;
    // While IsWaitingSave is true a request is only remembered as a flag, so three requests in
    // that time leave one flag set, not three saves queued.
    if (!systems->IsWaitingSave()) return systems->Save();
    systems->SetWantToSave(true);
}

void Profile::Save(Engine::Callback<> callback) {
    Systems::ProfileSystems* systems = SystemsIfMade();
    // The callback runs even when there is nothing to save with, so a caller that continues from
    // it is not left waiting.
    if (!systems) return callback();
    systems->Save(std::move(callback));
}

void Profile::Save(std::shared_ptr<ProfileData> data, Engine::Callback<bool, ProfileInfo> callback) {
    Systems::ProfileSystems* systems = SystemsIfMade();
    // Failure is reported with false and an empty ProfileInfo, so the callback must check the flag
    // before using the info.
    if (!systems) return callback(false, ProfileInfo());
    systems->Save(std::move(data), std::move(callback));
}

void Profile::SaveCommon(Engine::Callback<> callback) {
    Systems::ProfileSystems* systems = SystemsIfMade();
    if (!systems) return callback();
    systems->SaveCommon(std::move(callback));
}

void Profile::SaveAllContainer() {
    // The containers are saved from the callback of the full save, so they follow it. The systems
    // are looked up again there instead of being captured.
    Save(Engine::Callback<>([] {
        if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->SaveAllContainer();
    }));
}

void Profile::Load(std::string profileGuid, Engine::Callback<std::shared_ptr<ProfileData>> callback) {
    Systems::ProfileSystems* systems = SystemsIfMade();
    // Null is also the answer when there are no profile systems, so callers need only one check.
    if (!systems) return callback(nullptr);
    systems->Load(std::move(profileGuid), std::move(callback));
}

void Profile::WinSaveAs(const std::filesystem::path& fullPath) {
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->WinSaveAs(fullPath);
}

void Profile::WinLoadFrom(const std::filesystem::path& fullPath) {
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->WinLoadFrom(fullPath);
}

// --- Cloud copies ---

void Profile::SetSocialReady() {
    // A call made before Init is dropped and not remembered for later.
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->SetSocialReady();
}

void Profile::ResolveConflict(bool toCloud) {
    if (Systems::ProfileSystems* systems = SystemsIfMade()) systems->ResolveConflict(toCloud);
}

} // namespace VX
