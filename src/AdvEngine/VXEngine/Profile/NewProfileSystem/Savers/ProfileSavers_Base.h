#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/IProfileSavers.h"

#include <filesystem>
#include <map>
#include <optional>

namespace VX {

/// Profiles as indented JSON files, one per profile plus "common_info.pfl", in the folder "Profiles" of the save
/// folder. Every write is durable: the old file or the new one is found afterwards, never a mixture. Each write keeps
/// the file it replaces whole, as "NAME.pfl.previous", which nothing lists. A file that cannot be read (damaged, or
/// not a regular file) is never overwritten or deleted: it is set aside as "NAME.pfl.damaged", and its previous copy,
/// when that reads, takes its place.
class ProfileSavers_Base : public IProfileSavers {
public:
    explicit ProfileSavers_Base(const std::filesystem::path& saveDataFolder);

    bool IsAvailable() const override { return _isAvailable; }
    void Init(Engine::Callback<std::string> callbeck) override;
    void GetProfileInfo(Engine::Callback<std::vector<ProfileInfo>> callback) override;
    void DeleteProfile(std::string_view fileName, Engine::Callback<bool> callback) override;
    void Save(const ProfileData& data, std::string_view fileName, std::string_view fileGuid,
              Engine::Callback<bool, ProfileInfo> callback) override;
    void SaveProfileDataFullPath(const ProfileData& data, const std::filesystem::path& path,
                                 Engine::Callback<bool> callback) override;
    void LoadProfileDataFullPath(const std::filesystem::path& path,
                                 Engine::Callback<std::shared_ptr<ProfileData>> callback) override;
    void Load(std::string_view fileName, Engine::Callback<bool, std::shared_ptr<ProfileData>> callback) override;
    void Rename(std::string_view fileName, std::string_view newName, Engine::Callback<bool> callback = {}) override;
    void Close(Engine::Callback<bool> callback) override;
    bool NeedConvert() override { return true; }
    void TransferFromDemo(Engine::Callback<> callback) override;
    void Discard(Engine::Callback<bool> callback) override;

    /// Every "*.pfl" file of the profile folder, the common file included, by file name; empty when there is no folder.
    std::map<std::string, std::string> GetProfileFiles() const;
    /// The profile folder.
    const std::filesystem::path& Folder() const { return _appSaveDataPath; }
    /// Where a file's previous whole copy is kept.
    static std::filesystem::path PreviousOf(const std::filesystem::path& file);

    /// The files that could not be read in this run and whose previous copies were loaded instead, once each; the
    /// player is told of them.
    static std::vector<std::string> TakeRestoredFiles();

private:
    struct Read;

    static Read ReadFile(const std::filesystem::path& file);
    /// The file of a base name; none for a name that is neither "common_info" nor a file id.
    std::optional<std::filesystem::path> FileOf(std::string_view baseName) const;
    /// Reads a file; one that cannot be read is set aside, and its previous copy, when that reads, is put in its
    /// place and answered.
    Read ReadOrRestore(const std::filesystem::path& file);
    /// Keeps a file that cannot be read under a name that is never listed or replaced; none when it cannot be.
    /// `keepItsName`: the file is about to be replaced, so its name may hold it meanwhile.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file, bool keepItsName);

    std::filesystem::path _appSaveDataPath;
    bool _isAvailable = true;
};

/// The profile storage of this build.
struct SaversFactory {
    static std::shared_ptr<IProfileSavers> GetProfileSavers();
};

} // namespace VX
