/*
 * Keeps player profiles in step with the cloud, one compressed JSON entry per profile, named by
 * its file id, beside a list of deleted ids. Init lists the entries and CheckProfileNames sends
 * each down one path: removal, merging of the deleted list, adoption of a profile unknown here, or
 * a conflict test for a known one. A shared Triage counts the reads; when the last has ended, the
 * conflicts found open a panel, and ResolveConflict settles them. Uploads pass through Commit,
 * which runs one write per entry at a time.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudSaver_Google.h"

#include "AdvEngine/VXEngine/Loger/DebugIt.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudWorker_Google.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/Helpers/StringCompressor.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

#include <fmt/format.h>

namespace VX::Profiles::Cloud {

namespace {

constexpr std::string_view kDeleteProfilesName = CloudSaver_DeleteProfilesInfo::DELETE_PROFILES_FILENAME;

std::string_view Word(bool flag) { return flag ? "True" : "False"; }

/// The entry's text, or none (logged) when it is no LZF stream.
std::optional<std::string> EntryText(const std::string& name, const std::string& content) {
    std::optional<std::string> text = StringCompressor::DecompressString(content);
    if (!text) Log::Warning(fmt::format("The cloud entry {} is not compressed text; it is passed over", name));
    return text;
}

/// The profile of an entry, or null (logged) when it is damaged or hostile: a profile must be named by its own
/// file id, or it would overwrite another profile's file, and must not pass for the common data.
std::shared_ptr<ProfileData> EntryProfile(const std::string& name, const std::string& content) {
    const std::optional<std::string> text = EntryText(name, content);
    if (!text) return nullptr;
    std::shared_ptr<ProfileData> data;
    try {
        data = ProfileFile::Read(*text);
    } catch (const JsonError& error) {
        Log::Warning(fmt::format("The cloud entry {} is no profile ({}); it is passed over", name, error.what()));
        return nullptr;
    }
    if (!data || data->FileGuid != name || !ProfileGuids::IsGuid(data->FileGuid) ||
        data->FileName == ProfileVars::COMMON_NAME) {
        Log::Warning(fmt::format("The cloud entry {} does not hold the profile of that id; it is passed over", name));
        return nullptr;
    }
    return data;
}

/// The JSON of a profile on one line, as the entries keep it.
std::string CompactJson(const ProfileData& data) { return Json::Parse(ProfileFile::Write(data)).Write(); }

} // namespace

CloudSaver_Google::CloudSaver_Google() = default;
CloudSaver_Google::~CloudSaver_Google() = default;

void CloudSaver_Google::DebugMsg(std::string_view message) const {
    if (!_isDebugOn) return;
    DebugIt::Log(fmt::format(":{0}: {1}", "CloudSaver_Google", message), "Cloud", EDebugImportance::Important);
}

bool CloudSaver_Google::IsInit() const { return Reachable(); }

// False until Init has made a worker and that worker is ready; uploads and removals are dropped
// without a trace until then.
bool CloudSaver_Google::Reachable() const { return _worker && _worker->IsInit(); }

// Each call starts with a new worker, an unread deleted list and no remembered writes, while
// conflicts and deleted ids already in memory stay. The worker has to be ready when its own Init
// returns, or the entries are not listed.
void CloudSaver_Google::Init(bool isDebug) {
    _isDebugOn = isDebug;
    DebugMsg("Try Init");
    _worker = std::make_shared<CloudWorker_Google>();
    _worker->Init();
    _deleteListKnown = false;
    _writes.clear();
    if (!_worker->IsInit()) return;
    DebugMsg(fmt::format("IsInit {}", Word(true)));
    _worker->GetListFilenameOnCloud(
        Callback<bool, std::vector<std::string>>(this, [this](bool listed, std::vector<std::string> names) {
            if (!listed) return;
            DebugMsg(fmt::format("GetListFilenameOnCloud Count: {}", names.size()));
            CheckProfileNames(names);
        }));
}

void CloudSaver_Google::CheckProfileNames(const std::vector<std::string>& names) {
    // Until the cloud's deleted-profiles list has been read and merged, removals wait to write it.
    _deleteListKnown =
        std::ranges::none_of(names, [](const std::string& name) { return name.starts_with(kDeleteProfilesName); });
    // Shared with the read callbacks, which may run after this method has returned.
    auto triage = std::make_shared<Triage>();
    for (const std::string& name : names) {
        DebugMsg(fmt::format("CheckProfileNames: {}", name));
        // "delete-profiles-info" contains dashes, so the list's own entry passes this test and
        // reaches the next one.
        if (name.starts_with("cpnp") || name.find('-') == std::string::npos || name == ProfileVars::COMMON_NAME) {
            Remove(name);
        } else if (name.starts_with(kDeleteProfilesName)) {
            LoadDeleteProfilesFromCloud(triage, name);
        } else if (Profile::IsProfileGuidExist(name)) {
            AddProfileToResolveConflict(triage, name);
        } else {
            LoadProfileFromCloud(triage, name);
        }
    }
    // Guards against reads that answer at once. If the first of two does, the count goes from 1 to
    // 0 inside the loop, but FinishRead sees allStarted false and opens nothing. The panel is then
    // opened by the line below or by the last read to end, not by both.
    triage->allStarted = true;
    if (!names.empty() && triage->pendingReads == 0) OpenResolveConflictPopup();
}

void CloudSaver_Google::LoadDeleteProfilesFromCloud(const std::shared_ptr<Triage>& triage, const std::string& name) {
    DebugMsg(fmt::format("LoadProfileFromCloud guid: {}", name));
    ReadEntry(triage, name, &CloudSaver_Google::ApplyDeleteProfiles);
}

void CloudSaver_Google::LoadProfileFromCloud(const std::shared_ptr<Triage>& triage, const std::string& name) {
    DebugMsg(fmt::format("LoadProfileFromCloud guid: {}", name));
    ReadEntry(triage, name, &CloudSaver_Google::AdoptProfile);
}

void CloudSaver_Google::AddProfileToResolveConflict(const std::shared_ptr<Triage>& triage, const std::string& name) {
    DebugMsg(fmt::format("AddProfileToResolveConflict guid: {}", name));
    ReadEntry(triage, name, &CloudSaver_Google::TestConflict);
}

// Counts the read before starting it, so that an immediate answer finds its own count to take off.
// `use` is the member that handles the content.
void CloudSaver_Google::ReadEntry(const std::shared_ptr<Triage>& triage, const std::string& name, EntryUse use) {
    ++triage->pendingReads;
    _worker->LoadWithAutomatic(
        name, Callback<bool, std::string>(this, [this, triage, name, use](bool read, std::string content) {
            if (read) (this->*use)(name, content);
            // Runs for a failed read too; otherwise the count would never reach 0 and the
            // conflicts found by other reads would not be shown.
            FinishRead(triage);
        }));
}

void CloudSaver_Google::FinishRead(const std::shared_ptr<Triage>& triage) {
    --triage->pendingReads;
    if (triage->allStarted && triage->pendingReads == 0) OpenResolveConflictPopup();
}

void CloudSaver_Google::ApplyDeleteProfiles(const std::string& name, const std::string& content) {
    const std::optional<std::string> text = EntryText(name, content);
    if (!text) return;
    // An empty text counts as an empty list, not as a damaged one. A damaged one returns below
    // with _deleteListKnown still false, so Remove does not write over it.
    const std::optional<CloudSaver_DeleteProfilesInfo> cloudList =
        text->empty() ? CloudSaver_DeleteProfilesInfo() : CloudSaver_DeleteProfilesInfo::FromJson(*text);
    if (!cloudList) {
        Log::Warning(fmt::format("The cloud entry {} is no list of deleted profiles; it is passed over", name));
        return;
    }
    // Merged, not replaced: ids removed here meanwhile must still reach the other devices.
    CloudSaver_DeleteProfilesInfo merged = *cloudList;
    merged.Merge(_deleteProfiles);
    // The merge starts from the cloud's ids, so a longer result means that some were known only
    // here. Cloud [a, b] with local [b, c] gives [a, b, c], 3 against 2, and is written back; with
    // local [b] it stays at 2 and no write is made.
    const bool cloudLacksSome = merged.DeleteProfilesGuid.size() > cloudList->DeleteProfilesGuid.size();
    _deleteProfiles = std::move(merged);
    _deleteListKnown = true;
    if (cloudLacksSome) WriteDeleteProfiles();
    // Goes through a copy, so the loop stays valid even if a deletion leads to the member list
    // being changed.
    for (const std::string& guid : std::vector(_deleteProfiles.DeleteProfilesGuid)) Profile::DeleteProfileByGuid(guid);
}

void CloudSaver_Google::TestConflict(const std::string& name, const std::string& content) {
    std::shared_ptr<ProfileData> data = EntryProfile(name, content);
    if (!data) return;
    // An entry last stamped by this device is no conflict; only a copy from another device is held
    // for the player's choice.
    if (data->DeviceId != Profile::DeviceUniqueId()) _conflictedProfile.push_back(data);
    DebugMsg(fmt::format("AddProfileToResolveConflict FileName: {}", data->FileName));
}

void CloudSaver_Google::AdoptProfile(const std::string& name, const std::string& content) {
    std::shared_ptr<ProfileData> data = EntryProfile(name, content);
    if (!data) return;
    // Stamped before it is stored and uploaded, so that both copies carry this device's id and a
    // later TestConflict here does not take the entry for a foreign one.
    data->DeviceId = Profile::DeviceUniqueId();
    DebugMsg(fmt::format("LoadProfileFromCloud FileName: {}", data->FileName));
    Profile::AddProfile(data, /*addToInfo=*/true);
    Put(*data);
}

void CloudSaver_Google::OpenResolveConflictPopup() {
    DebugMsg(fmt::format("OpenResolveConflictPopup Count: {}", _conflictedProfile.size()));
    if (_conflictedProfile.empty()) return;
    GameScenesManager::Instance()->LoadPanel("Savefiles", false);
}

void CloudSaver_Google::Put(const ProfileData& profileData) {
    if (!Reachable()) return;
    // The file id becomes the entry's name, and EntryProfile turns away a profile whose id is not
    // a guid, so such an upload could not be read back.
    if (!ProfileGuids::IsGuid(profileData.FileGuid)) {
        Log::Warning(fmt::format("The profile {} has no file id and is not uploaded", profileData.FileName));
        return;
    }
    DebugMsg(fmt::format("Put FileName: {}", profileData.FileName));
    Commit(profileData.FileGuid, StringCompressor::CompressString(CompactJson(profileData)), profileData.FileName);
}

// Deletes the entry and, once the worker has answered, lists the id whatever the result, so that
// other devices learn of the removal from the list.
void CloudSaver_Google::Remove(std::string profileGuid) {
    if (!Reachable()) return;
    DebugMsg(fmt::format("Remove FileName: {}", profileGuid));
    _worker->Delete(profileGuid, Callback<bool>(this, [this, profileGuid](bool deleted) {
                        DebugMsg(fmt::format("Remove FileName: {} isDelete: {}", profileGuid, Word(deleted)));
                        _deleteProfiles.Add(profileGuid);
                        // Otherwise the list is written once the cloud's has been merged.
                        if (_deleteListKnown) WriteDeleteProfiles();
                    }));
}

// Replaces the whole cloud entry. Callers make sure that the cloud's list has been merged, or that
// there is none, or ids from other devices would be lost.
void CloudSaver_Google::WriteDeleteProfiles() {
    if (!Reachable()) return;
    Commit(std::string(kDeleteProfilesName), StringCompressor::CompressString(_deleteProfiles.ToJson()),
           std::string(kDeleteProfilesName));
}

// Starts a write, or parks it while one for the same entry runs. Just the newest waits: if B and
// then C arrive during A, C replaces B and is sent when A ends. This keeps an older state from
// landing after a newer one.
void CloudSaver_Google::Commit(const std::string& entry, std::string bytes, std::string label) {
    EntryWrite& write = _writes[entry];
    if (write.inFlight) {
        write.next = std::move(bytes);
        write.nextLabel = std::move(label);
        return;
    }
    write.inFlight = true;
    _worker->CommitUpdateWithAutomatic(entry, std::move(bytes), Callback<bool>(this, [this, entry, label](bool saved) {
                                           DebugMsg(fmt::format("Put FileName: {} isSave: {}", label, Word(saved)));
                                           // Looked up again instead of captured, because Init may
                                           // have cleared the map while the write ran.
                                           EntryWrite& done = _writes[entry];
                                           // Lowered before the Commit below, which would
                                           // otherwise park the bytes again instead of sending
                                           // them.
                                           done.inFlight = false;
                                           if (!done.next || !Reachable()) return;
                                           // Takes the waiting bytes out and empties the slot in
                                           // one step, so they are not sent a second time when the
                                           // next write ends.
                                           std::string next = *std::exchange(done.next, std::nullopt);
                                           Commit(entry, std::move(next), done.nextLabel);
                                       }));
}

// Settles all held conflicts the same way: with toCloud the local profiles are uploaded over the
// cloud's copies, otherwise the cloud's copies replace the local ones.
void CloudSaver_Google::ResolveConflict(bool toCloud) {
    if (_conflictedProfile.empty()) return;
    // The list is taken over and emptied before any profile is handled, so a conflict that turns
    // up meanwhile goes into a fresh list and a second call does not handle these again.
    const std::vector<std::shared_ptr<ProfileData>> held = std::move(_conflictedProfile);
    _conflictedProfile.clear();
    for (const std::shared_ptr<ProfileData>& data : held) {
        if (toCloud) {
            Profile::Load(data->FileGuid,
                          Callback<std::shared_ptr<ProfileData>>(this, [this](std::shared_ptr<ProfileData> local) {
                              // No local profile means nothing to upload, and the cloud's copy
                              // stays as it is.
                              if (local) Put(*local);
                          }));
        } else {
            data->DeviceId = Profile::DeviceUniqueId();
            // Not added to the info: a conflict is held only for an id that the local profiles
            // already knew.
            Profile::AddProfile(data, /*addToInfo=*/false);
        }
    }
}

} // namespace VX::Profiles::Cloud
