#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/IProfileSavers.h"

#include <filesystem>
#include <map>
#include <optional>

namespace VX {

/// Profiles as indented JSON files, one per profile plus "common_info.pfl", in the folder "Profiles" of the save
/// folder. Every write is durable: the old file or the new one is found afterwards, never a mixture. A file that
/// cannot be read is never overwritten or deleted; a damaged common file is renamed aside before a new one is written.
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

private:
    /// The file of a base name; none for a name that is neither "common_info" nor a file id.
    std::optional<std::filesystem::path> FileOf(std::string_view baseName) const;
    /// Keeps a common file that cannot be read, under a name that is never listed or replaced.
    void SetAside(const std::filesystem::path& file);

    std::filesystem::path _appSaveDataPath;
    bool _isAvailable = true;
};

/// The profile storage of this build.
struct SaversFactory {
    static std::shared_ptr<IProfileSavers> GetProfileSavers();
};

} // namespace VX
