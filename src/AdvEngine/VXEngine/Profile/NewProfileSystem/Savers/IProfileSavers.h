#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileInfo.h"

#include "Engine/Core/Callback.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace VX {

/// Where profiles and the common data are kept. Every operation has finished, and has called its callback, before
/// it returns; an empty callback is skipped. Base names are "common_info" or a file id in GUID form; any other name
/// is refused without touching a file.
class IProfileSavers {
public:
    /// Ready: "NULL". No room on the device: "DATA_ERROR_NO_SPACE_FS".
    static constexpr std::string_view MESSAGE_READY = "NULL";
    static constexpr std::string_view MESSAGE_NO_SPACE = "DATA_ERROR_NO_SPACE_FS";

    virtual ~IProfileSavers() = default;

    virtual bool IsAvailable() const = 0;
    virtual void Init(Engine::Callback<std::string> callbeck) = 0;
    /// The listed profiles, from the files' contents. Files that cannot be read are logged and passed over.
    virtual void GetProfileInfo(Engine::Callback<std::vector<ProfileInfo>> callback) = 0;
    /// Answers false, and logs, when the file exists and cannot be removed. A file already gone counts as deleted.
    virtual void DeleteProfile(std::string_view fileName, Engine::Callback<bool> callback) = 0;
    /// Writes under "common_info" when `fileName` is that, else under `fileGuid`. Answers false, and logs, when the
    /// write failed; the previous file is then whole.
    virtual void Save(const ProfileData& data, std::string_view fileName, std::string_view fileGuid,
                      Engine::Callback<bool, ProfileInfo> callback) = 0;
    virtual void SaveProfileDataFullPath(const ProfileData& data, const std::filesystem::path& path,
                                         Engine::Callback<bool> callback) = 0;
    /// Null when no profile could be read there.
    virtual void LoadProfileDataFullPath(const std::filesystem::path& path,
                                         Engine::Callback<std::shared_ptr<ProfileData>> callback) = 0;
    /// False and null when the file is missing, empty or damaged. "NULL" answers nothing at all.
    virtual void Load(std::string_view fileName, Engine::Callback<bool, std::shared_ptr<ProfileData>> callback) = 0;
    /// Rewrites the display name inside a profile's file; the file keeps its name.
    virtual void Rename(std::string_view fileName, std::string_view newName, Engine::Callback<bool> callback = {}) = 0;
    virtual void Close(Engine::Callback<bool> callback) = 0;
    /// Whether the older files are to be looked for.
    virtual bool NeedConvert() = 0;
    virtual void TransferFromDemo(Engine::Callback<> callback) = 0;
    virtual void Discard(Engine::Callback<bool> callback) = 0;
};

} // namespace VX
