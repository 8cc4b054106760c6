/*
 * Joins the file saver, the patcher and the cloud saver around one shared data storage: files are
 * read into it, changed in memory and written back from it. Init has to run first, since it makes
 * the collaborators the operations use; PastInit then drives start-up as a chain of callbacks.
 * Profiles are written under their own id through WriteProfileFile, the common data by SaveCommon.
 * Lambdas that may run later hold a shared pointer to this object, which keeps it alive until they
 * are done.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/ProfileSystems.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudSaverFactory.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/IProfileDataStorage.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/NullProfileChecker.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/ProfilePatcher.h"
#include "AdvEngine/VXEngine/Profile/Old/ConvertedFactory.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"

#include "Engine/Core/Jobs.h"
#include "Engine/Core/Log.h"

#include <algorithm>
#include <fmt/format.h>

namespace VX::Systems {
namespace {

// This is a non-empty text, so a failed lookup cannot be told by testing for an empty string.
// Callers such as Select and DeleteProfile check that the profile is listed first.
constexpr std::string_view kNotListed = "NULL";

/// A callback that runs at most once, however many paths reach it.
Engine::Callback<> Once(Engine::Callback<> callback) {
    // The slot is shared, so copies of the returned lambda count as one callback.
    auto pending = std::make_shared<Engine::Callback<>>(std::move(callback));
    return [pending] {
        // Taken out of the slot before it runs, so a call made from inside it finds the slot
        // already emptied.
        const Engine::Callback<> call = std::exchange(*pending, {});
        call();
    };
}

const std::string& PlayerName() {
    // Kept for the whole run, so the returned reference stays valid.
    static const std::string name(ProfileVars::DEFAULT_PLAYER_NAME);
    return name;
}

} // namespace

// The object must already be owned by a shared pointer, or shared_from_this throws
// std::bad_weak_ptr.
std::shared_ptr<ProfileSystems> ProfileSystems::Init(std::shared_ptr<IProfileDataStorage> dataStorage) {
    _dataStorage = std::move(dataStorage);
    _patcher = std::make_shared<ProfilePatcher>();
    _saver = SaversFactory::GetProfileSavers();
    _nullProfileChecker = std::make_shared<NullProfile::NullProfileChecker>();
    _cloudSaver = Profiles::Cloud::CloudSaverFactory::GetCloudSavers();
    // Comes after the null-profile checker is made, because the converter is set up with it.
    _converter = ConvertedFactory::GetProfileConverter()->Setup(_nullProfileChecker);
    return shared_from_this();
}

bool ProfileSystems::SaverReady() const { return _saver && _saver->IsAvailable(); }

void ProfileSystems::Queue(Engine::Callback<> action) {
    // Looked for rather than asked for: the session makes the profiles while it is being made itself, and a run
    // without a session must not start one.
    const std::vector<Ref<GameManager>> sessions = Engine::FindComponents<GameManager>();
    // The first session found takes the action; with no session the job system gets it instead.
    if (!sessions.empty()) return sessions.front()->RunOnMainThread.push_back(std::move(action));
    Engine::Jobs::Later(std::move(action));
}

// --- Start-up ---

void ProfileSystems::PastInit(Engine::Callback<> callback) {
    const Engine::Callback<> ready = Once(std::move(callback));
    InitSaver([self = shared_from_this(), ready](const std::string& message) {
        // Any answer but "ready" leads to a profile in memory, so the game can start without
        // storage. Lack of space is an expected answer and is not logged.
        if (message != IProfileSavers::MESSAGE_READY) {
            if (message != IProfileSavers::MESSAGE_NO_SPACE) {
                Engine::Log::Warning(
                    fmt::format("The profile storage answered \"{}\"; playing without saves", message));
            }
            self->LoadDefaultProfile();
            return ready();
        }
        // The order matters: conversion comes before the list is read, and the start profile is
        // chosen from both the list and the common data, so it comes last.
        self->RunProfileConverter([self, ready] {
            self->LoadProfileList(
                [self, ready] { self->LoadCommon([self, ready] { self->SelectStartProfile(ready); }); });
        });
    });
}

void ProfileSystems::InitSaver(Engine::Callback<std::string> callback) { _saver->Init(std::move(callback)); }

void ProfileSystems::RunProfileConverter(Engine::Callback<> callback) {
    // With nothing to convert the chain goes straight on; the callback has to run on this path
    // too, or start-up would stop here.
    if (!_saver->NeedConvert() || !_converter) return callback();
    _converter->Converted(*_saver, std::move(callback));
}

void ProfileSystems::LoadProfileList(Engine::Callback<> callback) {
    auto self = shared_from_this();
    _saver->GetProfileInfo([self, callback](std::vector<ProfileInfo> list) {
        // Read before the list is moved away in the next statement.
        const bool empty = list.empty();
        self->_dataStorage->SetProfilesInfo(std::move(list));
        const auto finish = [self, callback] {
            self->CheckDuplicateName();
            callback();
        };
        // An empty list gets one more chance: profiles may come over from the demo, and the list
        // is then read again. The duplicate check waits for whichever list is final.
        if (!empty) return finish();
        self->_saver->TransferFromDemo([self, finish] {
            // finish() follows this call instead of sitting in its callback, so the second list
            // has to arrive before GetProfileInfo returns.
            self->_saver->GetProfileInfo(
                [self](std::vector<ProfileInfo> again) { self->_dataStorage->SetProfilesInfo(std::move(again)); });
            finish();
        });
    });
}

void ProfileSystems::LoadCommon(Engine::Callback<> callback) {
    auto self = shared_from_this();
    _saver->Load(ProfileVars::COMMON_NAME, [self, callback](bool, std::shared_ptr<ProfileData> data) {
        // Null data means there was no readable common file. It has to be noted before the move,
        // since SetCommonData then puts an empty set in place, which is patched as new and starts
        // the watchdog countdown.
        const bool isNew = data == nullptr;
        if (isNew) self->_isNeedRunWatchDog = true;
        self->_dataStorage->SetCommonData(std::move(data));
        self->_patcher->TryPatched(*self->_dataStorage->CommonData(), EPatchType::COMMON, isNew);
        callback();
    });
}

void ProfileSystems::SelectStartProfile(Engine::Callback<> callback) {
    const std::vector<ProfileInfo>& list = _dataStorage->GetProfilesInfo();
    if (list.empty()) return CreateDefaultProfile(std::move(callback));
    // Names to try, in order and without repeats. With "B" stored and the list A, B, C, the order
    // is B, A, C.
    std::vector<std::string> candidates;
    const std::string stored = _dataStorage->GetSelectedProfile();
    // A stored name counts only while a listed profile still has it; otherwise the list order
    // decides alone.
    if (_dataStorage->CommonData()->ProfileVars.IsExist(ProfileVars::SELECTED_PROFILE_VAR) && IsProfileExist(stored)) {
        candidates.push_back(stored);
    }
    for (const ProfileInfo& info : list) {
        if (std::ranges::find(candidates, info.ProfileName) == candidates.end()) candidates.push_back(info.ProfileName);
    }
    SelectStartCandidate(std::move(candidates), std::move(callback));
}

// Tries the first name and, if it cannot be selected, calls itself with the rest. The list of
// names gets shorter by one each time, so it ends with a selected profile or with a new default
// one.
void ProfileSystems::SelectStartCandidate(std::vector<std::string> candidates, Engine::Callback<> callback) {
    if (candidates.empty()) return CreateDefaultProfile(std::move(callback));
    std::string name = std::move(candidates.front());
    candidates.erase(candidates.begin());
    auto self = shared_from_this();
    Select(name, [self, name, candidates, callback](bool selected) {
        if (selected) return callback();
        // Its file stays as it is; only this run stops offering it.
        const std::string guid = self->GetGuidByName(name);
        // Removed by id, which has to be looked up while the entry is still listed.
        self->_dataStorage->RemoveProfilesInfo(guid);
        self->SelectStartCandidate(candidates, callback);
    });
}

void ProfileSystems::LoadDefaultProfile() {
    // The list is emptied before the default profile is installed, because installing adds its
    // entry. The null common data becomes an empty set.
    _dataStorage->SetProfilesInfo({});
    _dataStorage->SetCommonData(nullptr);
    InstallInMemoryDefault();
    OnProfileCreated.Raise(PlayerName());
    OnProfileUpdate.Raise();
}

void ProfileSystems::InstallInMemoryDefault() {
    std::shared_ptr<ProfileData> data = NewProfile(PlayerName());
    // Patched as new data, and nothing is written: the profile exists in the storage and its list
    // alone.
    _patcher->TryPatched(*data, EPatchType::PROFILE, true);
    _dataStorage->SetCurrentProfileData(data);
    _dataStorage->AddToProfileInfo(ProfileInfo(data->FileName, data->FileGuid));
}

// The first entry with a name keeps it and later ones get a suffix. For the list "A", "A", "A_d1"
// the second entry cannot become "A_d1", which is in use, so k moves on to 2 and it becomes
// "A_d2".
void ProfileSystems::CheckDuplicateName() {
    std::vector<ProfileInfo>& list = _dataStorage->GetProfilesInfo();
    if (list.empty()) return;
    // Collected before any renaming, so a new name is checked against the names the list came
    // with.
    std::vector<std::string> groups; // Names in order of first appearance.
    for (const ProfileInfo& info : list) {
        if (std::ranges::find(groups, info.ProfileName) == groups.end()) groups.push_back(info.ProfileName);
    }
    const auto isGroupName = [&](const std::string& name) { return std::ranges::find(groups, name) != groups.end(); };
    std::vector<size_t> renamed;
    for (const std::string& group : groups) {
        int k = 1;
        bool first = true;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i].ProfileName != group) continue;
            if (std::exchange(first, false)) continue;
            while (isGroupName(fmt::format("{}_d{}", group, k))) ++k;
            // k goes up after use, so a third entry of the same name starts from the next number.
            list[i].ProfileName = fmt::format("{}_d{}", group, k++);
            renamed.push_back(i);
        }
    }
    // Files are renamed once all names are settled. The stored indexes still fit, because the loop
    // above changes names but neither adds nor removes entries.
    for (size_t i : renamed) _saver->Rename(list[i].ProfileGuid, list[i].ProfileName, {});
}

void ProfileSystems::Update(float inTime) {
    if (!_isNeedRunWatchDog) return;
    // Counts down from 11 by the frame time: with frames of 0.5 the 22nd call reaches 0 and goes
    // on to the discard.
    _watchDogTimer -= inTime;
    if (_watchDogTimer > 0) return;
    // Cleared before the call, so the discard is asked for once per countdown.
    _isNeedRunWatchDog = false;
    _saver->Discard([](bool) { Engine::Log::Info("Watch Dog Closed"); });
}

void ProfileSystems::Close() {
    // The saver is null until Init has run, and closing before that does nothing.
    if (_saver) _saver->Close({});
}

// --- The profile list ---

bool ProfileSystems::IsProfileExist(std::string_view profileName) {
    // If no list was set yet, an empty one is made, so the answer is false rather than an error.
    const std::vector<ProfileInfo>& list = _dataStorage->GetProfilesInfo();
    return std::ranges::any_of(list, [&](const ProfileInfo& info) { return info.ProfileName == profileName; });
}

bool ProfileSystems::IsProfileGuidExist(std::string_view profileGuid) {
    const std::vector<ProfileInfo>& list = _dataStorage->GetProfilesInfo();
    return std::ranges::any_of(list, [&](const ProfileInfo& info) { return info.ProfileGuid == profileGuid; });
}

std::string ProfileSystems::GetGuidByName(std::string_view name) {
    for (const ProfileInfo& info : _dataStorage->GetProfilesInfo()) {
        if (info.ProfileName == name) return info.ProfileGuid;
    }
    return std::string(kNotListed);
}

std::string ProfileSystems::GetNameByGuid(std::string_view guid) {
    for (const ProfileInfo& info : _dataStorage->GetProfilesInfo()) {
        if (info.ProfileGuid == guid) return info.ProfileName;
    }
    return std::string(kNotListed);
}

// --- Profile operations ---

std::shared_ptr<ProfileData> ProfileSystems::NewProfile(std::string name) const {
    // Each profile gets a fresh id, so two with the same display name still have separate files.
    // The result is neither written, listed nor current; the caller does that.
    return std::make_shared<ProfileData>(std::move(name), ProfileGuids::NewGuid(), _dataStorage->DeviceUniqueId());
}

void ProfileSystems::SetSelectedName(const std::string& name) {
    // Passing null installs an empty set, which the next line needs.
    if (!_dataStorage->CommonData()) _dataStorage->SetCommonData(nullptr);
    _dataStorage->CommonData()->ProfileVars.Set(ProfileVars::SELECTED_PROFILE_VAR, name);
    // This changes memory only. The mark makes the next SaveCurrent go on to write, and the common
    // data follows the profile there.
    _dataStorage->MarkProfileHasChanged();
}

void ProfileSystems::ListIfMissing(const ProfileInfo& info) {
    // Compared by id, since display names can repeat.
    if (!IsProfileGuidExist(info.ProfileGuid)) _dataStorage->AddToProfileInfo(info);
}

void ProfileSystems::Install(const std::shared_ptr<ProfileData>& data) {
    // Loaded data may be older than the patches, so it is brought up to date before anything can
    // use it as the current profile.
    _patcher->TryPatched(*data, EPatchType::PROFILE, false);
    _dataStorage->SetCurrentProfileData(data);
}

void ProfileSystems::CreateProfile(std::string profileName, Engine::Callback<bool> callback) {
    if (!SaverReady()) return callback(false);
    // A listed name counts as success, but the profile is not made current and no event is raised.
    if (IsProfileExist(profileName)) return callback(true);

    // The profile being replaced keeps what the player did since its last save.
    const std::shared_ptr<ProfileData> previous = _dataStorage->CurrentProfileData();
    // Without unsaved changes the write is skipped. If it fails, the method stops before anything
    // has been replaced.
    if (previous && _dataStorage->ProfileHasChanged()) {
        if (!WriteProfileFile(*previous)) {
            Engine::Log::Error(fmt::format("No profile \"{}\" was made: the current one, \"{}\", failed to save first",
                                           profileName, previous->FileName));
            return callback(false);
        }
    }

    const std::shared_ptr<ProfileData> data = NewProfile(profileName);
    _dataStorage->SetCurrentProfileData(data);
    _patcher->TryPatched(*data, EPatchType::PROFILE, true);
    const std::optional<ProfileInfo> entry = WriteProfileFile(*data);
    if (!entry) {
        // `previous` is a copy of the pointer, not a reference into the storage, so it still holds
        // the old profile after the replacement.
        _dataStorage->SetCurrentProfileData(previous);
        return callback(false);
    }
    // Listed only after the write, so a failed creation leaves no entry behind.
    _dataStorage->AddToProfileInfo(*entry);
    auto self = shared_from_this();
    Queue([self, profileName, callback] {
        self->OnProfileCreated.Raise(profileName);
        self->OnProfileUpdate.Raise();
        callback(true);
    });
}

void ProfileSystems::CreateDefaultProfile(Engine::Callback<> callback) {
    auto self = shared_from_this();
    // `created` is also true when the name was listed already, so the profile may still have to be
    // loaded; SelectProfile does that.
    CreateProfile(PlayerName(), [self, callback](bool created) {
        if (!created) {
            // Nothing could be written: the game is still played, with progress kept for this run only.
            Engine::Log::Error("No default profile could be written; progress is kept for this run only");
            self->InstallInMemoryDefault();
            self->SetSelectedName(PlayerName());
            self->OnProfileCreated.Raise(PlayerName());
            self->OnProfileUpdate.Raise();
            return callback();
        }
        // The common data is saved after the selection, so that the file holds the new selected
        // name.
        self->SelectProfile(PlayerName(), [self, callback] { self->SaveCommon(callback); });
    });
}

void ProfileSystems::SelectProfile(std::string profileName, Engine::Callback<> callback) {
    // The outcome is dropped: the callback runs for a failed selection as well.
    Select(std::move(profileName), [callback](bool) { callback(); });
}

// Works in up to three steps: save the current profile, load the wanted one, then announce it. A
// failure in the first two leaves the current profile and the selected name as they were.
void ProfileSystems::Select(std::string profileName, Engine::Callback<bool> done) {
    if (!SaverReady()) return done(false);
    auto self = shared_from_this();
    // The events and the positive answer go through the queue together, so `done` runs after
    // listeners have heard of the selection.
    const auto announce = [self, profileName, done] {
        self->Queue([self, profileName, done] {
            self->OnLoadedFromSaved.Raise();
            self->OnProfileSelected.Raise(profileName);
            done(true);
        });
    };
    const auto load = [self, profileName, done, announce] {
        if (!self->IsProfileExist(profileName)) return;
        self->_saver->Load(self->GetGuidByName(profileName), [self, profileName, done,
                                                              announce](bool, std::shared_ptr<ProfileData> data) {
            if (!data) {
                Engine::Log::Error(fmt::format("The profile \"{}\" cannot be read and is not selected", profileName));
                return self->Queue([done] { done(false); });
            }
            // The data is current before the events are queued, so that a listener finds the new
            // profile in the storage.
            self->Install(data);
            Engine::Log::Info(fmt::format("SelectProfile: {}", data->FileName));
            self->SetSelectedName(profileName);
            announce();
        });
    };
    // With no current profile there is nothing to save first.
    if (!_dataStorage->CurrentProfileData()) return load();
    SaveCurrent([self, profileName, done, announce, load](bool saved) {
        const std::shared_ptr<ProfileData>& current = self->_dataStorage->CurrentProfileData();
        if (!saved) {
            // Leaving it now would lose its unsaved progress: it stays the selected profile.
            Engine::Log::Error(
                fmt::format("\"{}\" stays selected, since its progress failed to save", current->FileName));
            return self->Queue([done] { done(false); });
        }
        // A profile that is already current is not read again; its name is stored as the selected
        // one and the same events follow.
        if (current->FileName != profileName) return load();
        self->SetSelectedName(profileName);
        announce();
    });
}

// Answers true when the named profile is not the current one, so the caller still has to bring it
// in, and false when it is current and now selected. If the save fails, the callback does not run.
void ProfileSystems::SaveIfExist(std::string profileName, Engine::Callback<bool> callback) {
    if (!_dataStorage->CurrentProfileData()) return callback(true);
    auto self = shared_from_this();
    Save([self, profileName, callback] {
        if (self->_dataStorage->CurrentProfileData()->FileName != profileName) return callback(true);
        self->SetSelectedName(profileName);
        callback(false);
    });
}

void ProfileSystems::RenameProfile(std::shared_ptr<ProfileData> data, std::string toName) {
    // The old name is kept, because both the list entry and the stored selection are found by it.
    const std::string oldName = std::exchange(data->FileName, toName);
    std::vector<ProfileInfo>& list = _dataStorage->GetProfilesInfo();
    if (const auto entry = std::ranges::find(list, oldName, &ProfileInfo::ProfileName); entry != list.end()) {
        entry->ProfileName = toName;
    }
    const std::shared_ptr<ProfileData>& common = _dataStorage->CommonData();
    const ProfileValue* selected = common ? common->ProfileVars.Find(ProfileVars::SELECTED_PROFILE_VAR) : nullptr;
    // The kind is checked before the conversion, so a stored value that is not text is passed
    // over.
    if (selected && !selected->IsNullText() && selected->GetKind() == ProfileValue::Kind::Text &&
        selected->As<std::string>() == oldName) {
        SetSelectedName(toName);
    }
    // Raised at once rather than through the queue, when the data, the list and the selection
    // agree on the name.
    OnProfileSelected.Raise(toName);
}

void ProfileSystems::RenameSelectedProfile(std::string toName) {
    if (!_dataStorage->CurrentProfileData()) {
        // After the last deletion: the new profile is made as CreateProfile makes one, listed and selected.
        const std::shared_ptr<ProfileData> data = NewProfile(toName);
        _patcher->TryPatched(*data, EPatchType::PROFILE, true);
        _dataStorage->SetCurrentProfileData(data);
        ListIfMissing(ProfileInfo(data->FileName, data->FileGuid));
        SetSelectedName(toName);
    }
    // For a profile just made above, the old and new names are equal, so this call changes no name
    // and serves to raise the event.
    RenameProfile(_dataStorage->CurrentProfileData(), std::move(toName));
}

bool ProfileSystems::RemoveProfile(const std::string& profileGuid) {
    bool deleted = false;
    // The answer lands in a local variable, so the saver has to call back before DeleteProfile
    // returns; otherwise the profile counts as not deleted.
    _saver->DeleteProfile(profileGuid, [&](bool removed) { deleted = removed; });
    if (!deleted) return false;
    _dataStorage->RemoveProfilesInfo(profileGuid);
    const std::shared_ptr<ProfileData>& current = _dataStorage->CurrentProfileData();
    // A deleted profile must not stay current, or a later save would write its file again.
    if (current && current->FileGuid == profileGuid) _dataStorage->SetCurrentProfileData(nullptr);
    return true;
}

void ProfileSystems::ForgetRemovedProfile(const std::string& profileGuid, const std::string& profileName) {
    // Asked for at once, while the event waits in the queue.
    if (_cloudSaver) _cloudSaver->Remove(profileGuid);
    auto self = shared_from_this();
    Queue([self, profileName] { self->OnProfileDeleted.Raise(profileName); });
}

void ProfileSystems::DeleteProfile(std::string profileName) {
    if (!IsProfileExist(profileName)) return;
    DeleteProfileByGuid(GetGuidByName(profileName));
}

void ProfileSystems::DeleteProfileByGuid(std::string profileGuid) {
    if (!IsProfileGuidExist(profileGuid)) return;
    // Taken now, because the name cannot be looked up once the entry has left the list.
    const std::string profileName = GetNameByGuid(profileGuid);
    if (!RemoveProfile(profileGuid)) return;
    // The next profile is taken first, so that the deletion is announced with it in place.
    const std::vector<ProfileInfo>& list = _dataStorage->GetProfilesInfo();
    if (list.empty()) {
        // With no profile left the selected name becomes empty and nothing is current;
        // RenameSelectedProfile and Reset both handle that state by making a profile.
        SetSelectedName({});
    } else {
        SelectProfile(list.front().ProfileName);
    }
    ForgetRemovedProfile(profileGuid, profileName);
}

void ProfileSystems::Reset(Engine::Callback<std::string> onReset) {
    if (!_dataStorage->CurrentProfileData()) {
        auto self = shared_from_this();
        return CreateDefaultProfile([self, onReset] {
            // The check stops an endless round: if there is still no current profile, the reset
            // ends here and onReset does not run.
            if (self->_dataStorage->CurrentProfileData()) self->Reset(onReset);
        });
    }
    ProfileData& current = *_dataStorage->CurrentProfileData();
    current.Clear();
    // Set again after the clearing, since AddProfile treats a profile without this variable as
    // unnamed and lets a cloud profile replace it.
    current.ProfileVars.Set(ProfileVars::PROFILE_NAMED_VAR, true);
    _dataStorage->MarkProfileHasChanged();
    onReset(_dataStorage->GetSelectedProfile());
}

// An id that is not listed gives an empty name. If "Ann" is held by two entries and "Ann_d1" by a
// third, repairing one "Ann" finds k = 1 taken and ends with "Ann_d2".
std::string ProfileSystems::RepairDuplicateName(const std::string& profileGuid) {
    std::vector<ProfileInfo>& list = _dataStorage->GetProfilesInfo();
    const auto entry = std::ranges::find(list, profileGuid, &ProfileInfo::ProfileGuid);
    if (entry == list.end()) return {};
    std::string oldName = entry->ProfileName;
    // The entry's own id is left out, or its present name would always look taken.
    const auto taken = [&](const std::string& name) {
        return std::ranges::any_of(
            list, [&](const ProfileInfo& info) { return info.ProfileName == name && info.ProfileGuid != profileGuid; });
    };
    if (!taken(oldName)) return oldName;
    int k = 1;
    while (taken(fmt::format("{}_d{}", oldName, k))) ++k;
    entry->ProfileName = fmt::format("{}_d{}", oldName, k);
    std::string newName = entry->ProfileName;
    _saver->Rename(profileGuid, newName, {});
    const std::shared_ptr<ProfileData>& current = _dataStorage->CurrentProfileData();
    if (current && current->FileGuid == profileGuid) {
        current->FileName = newName;
        // The stored selection is changed only when the repaired profile is the current one, since
        // another profile may rightly keep the old name.
        if (_dataStorage->GetSelectedProfile() == oldName) SetSelectedName(newName);
    }
    return newName;
}

// Null data and profiles the checker rejects are ignored. The file is written before the storage
// is changed, so a failed write leaves the state as it was.
void ProfileSystems::AddProfile(std::shared_ptr<ProfileData> data, bool addToInfo) {
    if (!data || !_nullProfileChecker->IsNotNullProfile(*data)) return;
    std::optional<ProfileInfo> written = WriteProfileFile(*data);
    if (!written) return;
    ProfileInfo entry = std::move(*written);

    // A copy of the pointer: removing the profile clears the storage's own, and the id and name
    // are still needed below.
    const std::shared_ptr<ProfileData> current = _dataStorage->CurrentProfileData();
    if (current && !current->ProfileVars.IsExist(ProfileVars::PROFILE_NAMED_VAR)) {
        // An unnamed profile was never the player's choice: the cloud's profile takes its place.
        if (current->FileGuid != data->FileGuid && RemoveProfile(current->FileGuid)) {
            ForgetRemovedProfile(current->FileGuid, current->FileName);
        }
        // Also reached when both ids are equal; the old file is then not removed, because it is
        // the one just written.
        Install(data);
        SetSelectedName(entry.ProfileName);
        OnProfileSelected.Raise(data->FileName);
    }
    if (addToInfo) {
        ListIfMissing(entry);
        // The name may change here, and the log line and the events below use the final one.
        entry.ProfileName = RepairDuplicateName(entry.ProfileGuid);
    } else if (current && current->FileGuid == data->FileGuid && _dataStorage->CurrentProfileData() != data) {
        // The same profile came in as another object. It replaces the one in memory, or a later
        // save could put the old state back into the file.
        Install(data);
        OnProfileSelected.Raise(data->FileName);
    }
    Engine::Log::Info(fmt::format("CreateProfile: {}", entry.ProfileName));
    auto self = shared_from_this();
    Queue([self, name = entry.ProfileName] {
        self->OnProfileCreated.Raise(name);
        self->OnProfileUpdate.Raise();
    });
}

// --- Saving and loading ---

void ProfileSystems::Save(Engine::Callback<> callback) {
    SaveCurrent([callback](bool saved) {
        if (saved) callback();
    });
}

void ProfileSystems::SaveCurrent(Engine::Callback<bool> done) {
    Engine::Log::Info("--------------> save");
    _isWaitingSave = true;
    const std::shared_ptr<ProfileData> current = _dataStorage->CurrentProfileData();
    // Nothing to write, or no saver to write with, counts as success, so that Select can go on to
    // another profile.
    if (!_dataStorage->ProfileHasChanged() || !current || !SaverReady()) return done(true);
    const std::optional<ProfileInfo> entry = WriteProfileFile(*current);
    // Stops before the cloud copy and the common data, so neither moves ahead of the profile's own
    // file.
    if (!entry) return done(false);
    const std::shared_ptr<ProfileData>& common = _dataStorage->CommonData();
    // If no selection was ever stored, the profile just saved becomes the selected one, listed
    // first so that the name can be found at the next start.
    if (common && !common->ProfileVars.IsExist(ProfileVars::SELECTED_PROFILE_VAR)) {
        ListIfMissing(*entry);
        SetSelectedName(entry->ProfileName);
    }
    // The cloud gets a copy only after the local write, and only of a profile that has its named
    // variable.
    if (_cloudSaver && _dataStorage->IsProfileLoaded()) _cloudSaver->Put(*current);
    SaveCommon([done] { done(true); });
}

void ProfileSystems::SaveCommon(Engine::Callback<> callback) {
    // The callback runs here too, so a chain such as CreateDefaultProfile still reaches its end.
    if (!SaverReady() || !_dataStorage->CommonData()) return callback();
    // The common data is written under its fixed name only, whatever file id it carries.
    _saver->Save(*_dataStorage->CommonData(), ProfileVars::COMMON_NAME, {}, {});
    callback();
    _dataStorage->MarkProfileHasChanged();
}

void ProfileSystems::Save(std::shared_ptr<ProfileData> data, Engine::Callback<bool, ProfileInfo> callback) {
    if (!data || !SaverReady()) return callback(false, ProfileInfo());
    const std::optional<ProfileInfo> entry = WriteProfileFile(*data);
    // On a failed write the caller still gets an entry, built from the name and id the data
    // carries.
    callback(entry.has_value(), entry.value_or(ProfileInfo(data->FileName, data->FileGuid)));
}

std::optional<ProfileInfo> ProfileSystems::WriteProfileFile(const ProfileData& data) {
    // A profile is always written under its own id, whatever its display name says, never as the common file.
    if (!ProfileGuids::IsGuid(data.FileGuid)) {
        Engine::Log::Error(fmt::format("The profile \"{}\" has no file id and cannot be saved", data.FileName));
        return {};
    }
    // Filled from the saver's callback through a reference, so the answer has to come before Save
    // returns. An entry that stays empty means the write failed.
    std::optional<ProfileInfo> entry;
    _saver->Save(data, data.FileName, data.FileGuid, [&](bool saved, const ProfileInfo& info) {
        if (saved) entry = info;
    });
    return entry;
}

void ProfileSystems::Load(std::string profileGuid, Engine::Callback<std::shared_ptr<ProfileData>> callback) {
    // The flag is dropped; null data is what tells the caller that the load failed.
    _saver->Load(profileGuid, [callback](bool, std::shared_ptr<ProfileData> data) { callback(std::move(data)); });
}

void ProfileSystems::WinSaveAs(const std::filesystem::path& fullPath) {
    const std::shared_ptr<ProfileData>& current = _dataStorage->CurrentProfileData();
    if (!current) return Engine::Log::Warning("No profile is current: nothing to save as a file");
    // Takes the profile as it is in memory, with changes that were not saved yet.
    _saver->SaveProfileDataFullPath(*current, fullPath, {});
}

void ProfileSystems::WinLoadFrom(const std::filesystem::path& fullPath) {
    auto self = shared_from_this();
    _saver->LoadProfileDataFullPath(fullPath, [self, fullPath](std::shared_ptr<ProfileData> data) {
        if (!data) {
            return Engine::Log::Error(fmt::format("{} holds no profile; the current one stays", fullPath.string()));
        }
        self->_dataStorage->SetCurrentProfileData(data);
        // Raised directly, once the loaded data is in place.
        self->OnProfileSelected.Raise(data->FileName);
    });
}

// --- Cloud copies ---

void ProfileSystems::SetSocialReady() {
    // The cloud saver may be null; this call and ResolveConflict then do nothing.
    if (_cloudSaver) _cloudSaver->Init(/*isDebug=*/true);
}

void ProfileSystems::ResolveConflict(bool toCloud) {
    if (_cloudSaver) _cloudSaver->ResolveConflict(toCloud);
}

} // namespace VX::Systems
