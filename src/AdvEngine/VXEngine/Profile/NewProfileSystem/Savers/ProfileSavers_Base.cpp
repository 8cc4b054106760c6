#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Services/Files/Files.h"

#include <fmt/format.h>

namespace VX {
namespace {

namespace fs = std::filesystem;
using Engine::Files::WriteDurably;

std::string FileNameOf(std::string_view baseName) {
    return fmt::format("{}{}", baseName, ProfileVars::END_FILE_EXTENSION);
}

/// What a file holds: none when it is missing, null data when it holds none, and an error line when it cannot be
/// read or is not a profile.
struct ReadResult {
    bool exists = false;
    std::shared_ptr<ProfileData> data;
    std::string error;
};

ReadResult ReadProfileFile(const fs::path& file) {
    ReadResult result;
    if (!Engine::Files::Exists(file)) return result;
    result.exists = true;
    const std::optional<std::string> text = Engine::Files::Read(file);
    if (!text) {
        result.error = fmt::format("The profile file {} cannot be read", file.string());
        return result;
    }
    try {
        result.data = ProfileFile::Read(*text);
    } catch (const std::exception& error) {
        result.error =
            fmt::format("The profile file {} is damaged and is passed over: {}", file.string(), error.what());
    }
    return result;
}

bool Write(const ProfileData& data, const fs::path& file) {
    const Engine::FileResult result = WriteDurably(file, ProfileFile::Write(data));
    if (!result) Engine::Log::Error(fmt::format("The profile could not be saved: {}", result.Message()));
    return result.Succeeded();
}

} // namespace

ProfileSavers_Base::ProfileSavers_Base(const fs::path& saveDataFolder)
    : _appSaveDataPath(saveDataFolder / "Profiles") {}

void ProfileSavers_Base::Init(Engine::Callback<std::string> callbeck) { callbeck(std::string(MESSAGE_READY)); }

std::optional<fs::path> ProfileSavers_Base::FileOf(std::string_view baseName) const {
    if (baseName != ProfileVars::COMMON_NAME && !ProfileGuids::IsGuid(baseName)) return {};
    return _appSaveDataPath / FileNameOf(baseName);
}

void ProfileSavers_Base::GetProfileInfo(Engine::Callback<std::vector<ProfileInfo>> callback) {
    std::error_code ignored;
    fs::create_directories(_appSaveDataPath, ignored);
    std::vector<ProfileInfo> list;
    for (const fs::path& file : Engine::Files::List(_appSaveDataPath, "*.pfl")) {
        const std::string stem = file.stem().string();
        if (stem.find(ProfileVars::COMMON_NAME) != std::string::npos) continue;
        const ReadResult read = ReadProfileFile(file);
        if (!read.error.empty()) Engine::Log::Error(read.error);
        if (!read.data) continue;
        if (read.data->FileGuid != stem) {
            Engine::Log::Warning(
                fmt::format("The profile file {} names another file id and is passed over", file.string()));
            continue;
        }
        list.emplace_back(read.data->FileName, read.data->FileGuid);
    }
    callback(std::move(list));
}

void ProfileSavers_Base::DeleteProfile(std::string_view fileName, Engine::Callback<bool> callback) {
    Engine::Log::Info(fmt::format("DeleteProfile: {}", fileName));
    const std::optional<fs::path> file = FileOf(fileName);
    if (!file || fileName == ProfileVars::COMMON_NAME) return callback(false);
    std::error_code ignored;
    if (!fs::exists(*file, ignored)) {
        Engine::Log::Info("DeleteProfile Not Exist");
        return callback(true);
    }
    const Engine::FileResult result = Engine::Files::Delete(*file);
    if (!result) Engine::Log::Error(fmt::format("The profile could not be deleted: {}", result.Message()));
    callback(result.Succeeded());
}

void ProfileSavers_Base::Save(const ProfileData& data, std::string_view fileName, std::string_view fileGuid,
                              Engine::Callback<bool, ProfileInfo> callback) {
    // The common data carries no file id; a profile that the player named "common_info" still has its own.
    const bool isCommon = fileName == ProfileVars::COMMON_NAME && !ProfileGuids::IsGuid(fileGuid);
    const std::optional<fs::path> file = FileOf(isCommon ? ProfileVars::COMMON_NAME : fileGuid);
    ProfileInfo info{std::string(fileName), std::string(fileGuid)};
    if (!file) {
        Engine::Log::Error(fmt::format("A profile with the file id \"{}\" cannot be saved", fileGuid));
        return callback(false, std::move(info));
    }
    callback(Write(data, *file), std::move(info));
}

void ProfileSavers_Base::SaveProfileDataFullPath(const ProfileData& data, const fs::path& path,
                                                 Engine::Callback<bool> callback) {
    callback(Write(data, path));
}

void ProfileSavers_Base::LoadProfileDataFullPath(const fs::path& path,
                                                 Engine::Callback<std::shared_ptr<ProfileData>> callback) {
    ReadResult read = ReadProfileFile(path);
    if (!read.error.empty()) Engine::Log::Error(read.error);
    callback(std::move(read.data));
}

void ProfileSavers_Base::Load(std::string_view fileName,
                              Engine::Callback<bool, std::shared_ptr<ProfileData>> callback) {
    if (fileName == "NULL") return;
    const std::optional<fs::path> file = FileOf(fileName);
    if (!file) return callback(false, nullptr);
    ReadResult read = ReadProfileFile(*file);
    if (!read.error.empty()) {
        Engine::Log::Error(read.error);
        if (fileName == ProfileVars::COMMON_NAME) SetAside(*file);
    }
    const bool loaded = read.data != nullptr;
    callback(loaded, std::move(read.data));
}

void ProfileSavers_Base::SetAside(const fs::path& file) {
    fs::path aside;
    for (int attempt = 1;; ++attempt) {
        aside = file;
        aside += attempt == 1 ? std::string(".damaged") : fmt::format(".damaged-{}", attempt);
        if (!Engine::Files::Exists(aside)) break;
    }
    const Engine::FileResult result = Engine::Files::Rename(file, aside);
    if (!result) {
        // Left in place, it would be replaced by the next save of the common data: stop using this folder.
        Engine::Log::Error(fmt::format("The damaged common file could not be kept aside: {}", result.Message()));
        _isAvailable = false;
        return;
    }
    Engine::Log::Warning(fmt::format("The damaged common file is kept as {}", aside.string()));
}

void ProfileSavers_Base::Rename(std::string_view fileName, std::string_view newName, Engine::Callback<bool> callback) {
    bool renamed = false;
    Load(fileName, [&](bool loaded, std::shared_ptr<ProfileData> data) {
        if (!loaded) return;
        data->FileName = newName;
        Save(*data, newName, fileName, [&](bool saved, const ProfileInfo&) { renamed = saved; });
    });
    callback(renamed);
}

void ProfileSavers_Base::Close(Engine::Callback<bool> callback) { callback(true); }

void ProfileSavers_Base::TransferFromDemo(Engine::Callback<> callback) { callback(); }

void ProfileSavers_Base::Discard(Engine::Callback<bool> callback) { callback(true); }

std::map<std::string, std::string> ProfileSavers_Base::GetProfileFiles() const {
    std::map<std::string, std::string> files;
    for (const fs::path& file : Engine::Files::List(_appSaveDataPath, "*.pfl")) {
        if (std::optional<std::string> bytes = Engine::Files::Read(file))
            files.emplace(file.filename().string(), std::move(*bytes));
    }
    return files;
}

std::shared_ptr<IProfileSavers> SaversFactory::GetProfileSavers() {
    return std::make_shared<ProfileSavers_Base>(PlatformsManager::PlatformSetting().GetAppSaveDataPath());
}

} // namespace VX
