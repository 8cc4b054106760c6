/*
 * Keeps profiles as files in one folder and recovers damaged ones. FileOf turns a file id or the
 * common name into a path; listing and loading then go through ReadOrRestore, which sets a damaged
 * file aside and falls back on the previous copy that Save leaves behind. The names of files
 * recovered this way gather in a list shared by all savers until TakeRestoredFiles empties it.
 * Callbacks run before the method that takes them returns, and Rename depends on that.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Services/Files/Files.h"

#include <fmt/format.h>

namespace VX {
namespace {

namespace fs = std::filesystem;
using Engine::Files::WriteDurably;

std::string FileNameOf(std::string_view baseName) {
    return fmt::format("{}{}", baseName, ProfileVars::END_FILE_EXTENSION);
}

bool IsCommonFile(const fs::path& file) { return file.filename() == FileNameOf(ProfileVars::COMMON_NAME); }

Engine::RunStatic<std::vector<std::string>> restoredFiles;

} // namespace

/// What a file holds: no data when it is missing or holds none, and a line for the log when it is damaged: it cannot
/// be read, is not a regular file, or is not a profile.
struct ProfileSavers_Base::Read {
    // ReadFile leaves one of three states: data alone for a good file, neither for a missing or
    // empty one, and damage alone for a damaged one.
    std::shared_ptr<ProfileData> data;
    std::string damage;

    bool IsDamaged() const { return !damage.empty(); }
};

ProfileSavers_Base::Read ProfileSavers_Base::ReadFile(const fs::path& file) {
    Read result;
    Engine::FileContents contents = Engine::Files::Load(file);
    // Asked before the general failure test, because a file that does not exist yet is no damage
    // and must not be set aside or reported.
    if (contents.IsMissing()) return result;
    if (!contents) {
        result.damage = fmt::format("The profile file {} is damaged: {}", file.string(), contents.Message());
        return result;
    }
    try {
        result.data = ProfileFile::Read(std::move(contents).Bytes());
    } catch (const std::exception& error) {
        result.damage = fmt::format("The profile file {} is damaged: {}", file.string(), error.what());
    }
    return result;
}

namespace {

/// Writes the file, keeping the one it replaces as its previous copy when asked to.
bool Write(const ProfileData& data, const fs::path& file, bool keepPrevious) {
    // The empty path stands for "keep no copy".
    const fs::path previous = keepPrevious ? ProfileSavers_Base::PreviousOf(file) : fs::path();
    const Engine::FileResult result = WriteDurably(file, ProfileFile::Write(data), previous);
    if (!result) Engine::Log::Error(fmt::format("The profile could not be saved: {}", result.Message()));
    return result.Succeeded();
}

} // namespace

// Only forms the path; the folder itself is created in GetProfileInfo.
ProfileSavers_Base::ProfileSavers_Base(const fs::path& saveDataFolder)
    : _appSaveDataPath(saveDataFolder / "Profiles") {}

fs::path ProfileSavers_Base::PreviousOf(const fs::path& file) {
    fs::path previous = file;
    // Appends to the file name, where "/=" would add a path level. The result no longer ends in
    // ".pfl", so the "*.pfl" listings pass it over.
    previous += ".previous";
    return previous;
}

// Hands the list over and leaves an empty one, so a second call does not report the same
// restoration again.
std::vector<std::string> ProfileSavers_Base::TakeRestoredFiles() { return std::exchange(*restoredFiles, {}); }

void ProfileSavers_Base::Init(Engine::Callback<std::string> callbeck) { callbeck(std::string(MESSAGE_READY)); }

std::optional<fs::path> ProfileSavers_Base::FileOf(std::string_view baseName) const {
    // The name becomes part of a path, so a text that is neither the common name nor accepted by
    // IsGuid gets none, and callers have to handle that answer.
    if (baseName != ProfileVars::COMMON_NAME && !ProfileGuids::IsGuid(baseName)) return {};
    return _appSaveDataPath / FileNameOf(baseName);
}

ProfileSavers_Base::Read ProfileSavers_Base::ReadOrRestore(const fs::path& file) {
    Read read = ReadFile(file);
    if (!read.IsDamaged()) return read;
    // Read before the damaged file is touched, because the outcome decides how SetAside works. A
    // copy that is missing, empty or damaged itself counts as not restorable.
    Read previous = ReadFile(PreviousOf(file));
    const bool restorable = previous.data != nullptr;
    const std::optional<fs::path> aside = SetAside(file, /*keepItsName=*/restorable);
    if (!aside) {
        Engine::Log::Error(fmt::format("{}; it could not be set aside and is passed over", read.damage));
        // Left in place, the damaged common file would be replaced by the next save of the common data.
        if (IsCommonFile(file)) _isAvailable = false;
        // This result has no data, so callers see a failed load. If it was the common file,
        // IsAvailable stays false for the life of this object.
        return read;
    }
    Engine::Log::Error(fmt::format("{}; it is kept as {}", read.damage, aside->filename().string()));
    // The damage is logged and the file is out of the way, so the caller gets the same answer as
    // for a missing file.
    if (!restorable) return {};
    // The copy takes the file's place, so that every later read and write finds it there.
    if (const Engine::FileResult restored = Engine::Files::KeepCopy(PreviousOf(file), file); !restored) {
        // Not fatal: the data of the previous copy is already in memory and is answered even when
        // the copy could not be put in place.
        Engine::Log::Warning(restored.Message());
    }
    Engine::Log::Warning(fmt::format("The previous copy of {} is loaded in its place", file.filename().string()));
    restoredFiles->push_back(file.filename().string());
    return previous;
}

std::optional<fs::path> ProfileSavers_Base::SetAside(const fs::path& file, bool keepItsName) {
    fs::path aside;
    // Looks for the first free name, so that earlier damaged files are kept too: "X.pfl.damaged",
    // then "X.pfl.damaged-2", then "X.pfl.damaged-3".
    for (int attempt = 1;; ++attempt) {
        aside = file;
        aside += attempt == 1 ? std::string(".damaged") : fmt::format(".damaged-{}", attempt);
        std::error_code error;
        // symlink_status looks at the link itself, so a link whose target is gone still counts as
        // a taken name.
        if (!fs::exists(fs::symlink_status(aside, error))) break;
    }
    // A second name keeps the file's own name filled until its copy replaces it; where there are none, it moves.
    if (keepItsName && Engine::Files::KeepCopy(file, aside)) return aside;
    const Engine::FileResult moved = Engine::Files::Rename(file, aside);
    if (!moved) {
        // The empty answer tells ReadOrRestore that the damaged file still stands under its own
        // name.
        Engine::Log::Error(moved.Message());
        return {};
    }
    return aside;
}

void ProfileSavers_Base::GetProfileInfo(Engine::Callback<std::vector<ProfileInfo>> callback) {
    std::error_code ignored;
    fs::create_directories(_appSaveDataPath, ignored);
    std::vector<ProfileInfo> list;
    for (const fs::path& file : Engine::Files::List(_appSaveDataPath, "*.pfl")) {
        const std::string stem = file.stem().string();
        // Matches the common name anywhere in the stem, so a stem such as "common_info_2" is
        // passed over as well.
        if (stem.find(ProfileVars::COMMON_NAME) != std::string::npos) continue;
        const Read read = ReadOrRestore(file);
        if (!read.data) continue;
        // Load, Save and DeleteProfile build the path from the file id, so an entry whose id
        // differs from its file's stem would lead them to another file.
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
    // The common file is a valid name for FileOf but is not a profile, so it is refused here. For
    // a profile, fileName is the file id, not the name the player gave.
    if (!file || fileName == ProfileVars::COMMON_NAME) return callback(false);
    // The previous copy first: left alone, it would bring the profile back.
    if (const Engine::FileResult result = Engine::Files::Delete(PreviousOf(*file)); !result) {
        // Stopping here leaves the profile's main file untouched.
        Engine::Log::Error(fmt::format("The profile could not be deleted: {}", result.Message()));
        return callback(false);
    }
    std::error_code ignored;
    if (!fs::exists(fs::symlink_status(*file, ignored))) {
        // An absent file is already what the caller asked for, so this counts as success.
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
    // The path comes from the file id, so a new player name does not move the file. The fileName
    // argument helps choose the common file and fills the answered info; it is not written into
    // the data, which is why Rename sets FileName itself.
    const std::optional<fs::path> file = FileOf(isCommon ? ProfileVars::COMMON_NAME : fileGuid);
    ProfileInfo info{std::string(fileName), std::string(fileGuid)};
    if (!file) {
        Engine::Log::Error(fmt::format("A profile with the file id \"{}\" cannot be saved", fileGuid));
        return callback(false, std::move(info));
    }
    callback(Write(data, *file, /*keepPrevious=*/true), std::move(info));
}

void ProfileSavers_Base::SaveProfileDataFullPath(const ProfileData& data, const fs::path& path,
                                                 Engine::Callback<bool> callback) {
    // The path is used as given, without FileOf, and the file it replaces is not kept as a
    // previous copy.
    callback(Write(data, path, /*keepPrevious=*/false));
}

void ProfileSavers_Base::LoadProfileDataFullPath(const fs::path& path,
                                                 Engine::Callback<std::shared_ptr<ProfileData>> callback) {
    // Uses ReadFile, not ReadOrRestore: a damaged file is logged but stays where it is. The
    // callback gets null alike for a missing, empty or damaged file.
    Read read = ReadFile(path);
    if (read.IsDamaged()) Engine::Log::Error(read.damage);
    callback(std::move(read.data));
}

void ProfileSavers_Base::Load(std::string_view fileName,
                              Engine::Callback<bool, std::shared_ptr<ProfileData>> callback) {
    // For this name the callback is not run at all.
    if (fileName == "NULL") return;
    const std::optional<fs::path> file = FileOf(fileName);
    if (!file) return callback(false, nullptr);
    Read read = ReadOrRestore(*file);
    // Worked out before the call, because the order of evaluating arguments is not fixed and the
    // move could empty the pointer first.
    const bool loaded = read.data != nullptr;
    callback(loaded, std::move(read.data));
}

void ProfileSavers_Base::Rename(std::string_view fileName, std::string_view newName, Engine::Callback<bool> callback) {
    // The lambdas capture this by reference, which holds only while Load and Save run their
    // callbacks before returning. It stays false when the load fails, the save fails or Load gives
    // no answer.
    bool renamed = false;
    Load(fileName, [&](bool loaded, std::shared_ptr<ProfileData> data) {
        if (!loaded) return;
        data->FileName = newName;
        Save(*data, newName, fileName, [&](bool saved, const ProfileInfo&) { renamed = saved; });
    });
    callback(renamed);
}

// Save writes at once, so nothing is pending to be flushed here or dropped in Discard.
void ProfileSavers_Base::Close(Engine::Callback<bool> callback) { callback(true); }

void ProfileSavers_Base::TransferFromDemo(Engine::Callback<> callback) { callback(); }

void ProfileSavers_Base::Discard(Engine::Callback<bool> callback) { callback(true); }

std::map<std::string, std::string> ProfileSavers_Base::GetProfileFiles() const {
    std::map<std::string, std::string> files;
    for (const fs::path& file : Engine::Files::List(_appSaveDataPath, "*.pfl")) {
        // Takes the raw bytes without parsing or restoring, so a readable file with broken JSON is
        // included as it is. One that vanished after the listing is skipped without a warning.
        Engine::FileContents contents = Engine::Files::Load(file);
        if (contents) {
            files.emplace(file.filename().string(), std::move(contents).Bytes());
        } else if (contents.IsDamaged()) {
            Engine::Log::Warning(fmt::format("{}; it is left out", contents.Message()));
        }
    }
    return files;
}

std::shared_ptr<IProfileSavers> SaversFactory::GetProfileSavers() {
    // Each call makes a new saver with its own availability flag, while the list of restored files
    // is common to them all.
    return std::make_shared<ProfileSavers_Base>(PlatformsManager::PlatformSetting().GetAppSaveDataPath());
}

} // namespace VX
