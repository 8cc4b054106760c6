#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudSaver_DeleteProfilesInfo.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/ICloudSaver.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace VX {
class CloudWorker_Google;
}

namespace VX::Profiles::Cloud {

/// The cloud saver on the games service's saved games: one entry per profile, named by its file id and holding its
/// JSON compressed with LZF, plus the list of deleted profiles.
class CloudSaver_Google : public ICloudSaver, public std::enable_shared_from_this<CloudSaver_Google> {
public:
    CloudSaver_Google();
    ~CloudSaver_Google() override;

    bool IsInit() const override;
    void Init(bool isDebug) override;
    void Put(const ProfileData& profileData) override;
    void Remove(std::string profileGuid) override;
    void ResolveConflict(bool toCloud) override;

    /// The deleted-profiles list as this device knows it.
    const CloudSaver_DeleteProfilesInfo& DeleteProfiles() const { return _deleteProfiles; }
    /// How many cloud copies wait for the player's answer.
    size_t ConflictCount() const { return _conflictedProfile.size(); }

private:
    /// One listing and the reads it started; the dialog step runs once the last of them has come back.
    struct Triage {
        int pendingReads = 0;
        bool allStarted = false;
    };
    using EntryUse = void (CloudSaver_Google::*)(const std::string& name, const std::string& content);

    void DebugMsg(std::string_view message) const;
    bool Reachable() const;
    void CheckProfileNames(const std::vector<std::string>& names);
    void LoadDeleteProfilesFromCloud(const std::shared_ptr<Triage>& triage, const std::string& name);
    void LoadProfileFromCloud(const std::shared_ptr<Triage>& triage, const std::string& name);
    void AddProfileToResolveConflict(const std::shared_ptr<Triage>& triage, const std::string& name);
    /// Reads an entry and hands its content to `use`; a failed read is passed over.
    void ReadEntry(const std::shared_ptr<Triage>& triage, const std::string& name, EntryUse use);
    void FinishRead(const std::shared_ptr<Triage>& triage);
    void ApplyDeleteProfiles(const std::string& name, const std::string& content);
    void TestConflict(const std::string& name, const std::string& content);
    void AdoptProfile(const std::string& name, const std::string& content);
    void OpenResolveConflictPopup();
    void WriteDeleteProfiles();
    /// Writes an entry, one write at a time per entry: answers may come in any order, so a newer content waits
    /// for the write before it and the newest always lands last. `label` names it in the messages.
    void Commit(const std::string& entry, std::string bytes, std::string label);

    bool _isDebugOn = false;
    std::vector<std::shared_ptr<ProfileData>> _conflictedProfile;
    CloudSaver_DeleteProfilesInfo _deleteProfiles;
    std::shared_ptr<CloudWorker_Google> _worker;
    /// The cloud's deleted-profiles list has been merged since the last sign-in, or the cloud has none: only then
    /// may the list be written, or deletions recorded on other devices would be lost.
    bool _deleteListKnown = false;

    struct EntryWrite {
        bool inFlight = false;
        std::optional<std::string> next;
        std::string nextLabel;
    };
    /// Per entry name; cleared at each sign-in, so that a write the service never answered blocks nothing.
    std::unordered_map<std::string, EntryWrite> _writes;
};

} // namespace VX::Profiles::Cloud
