/*
 * Carries the old common file and the old profile files into the current format through the saver,
 * renaming those it has dealt with. Converted leads the way: the common file is read first because
 * its variables list the profiles, then listed names are matched to files, then the folder is
 * swept for the rest. Each profile file goes from bytes into the unique maps, then into a
 * ProfileData and on to the saver. Two members span these steps: tried_ keeps the sweep off files
 * already handled, and writeFailed_ holds back the renaming of the common file.
 */
#include "AdvEngine/VXEngine/Profile/Old/OldProfileConverterCommon.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/IProfileSavers.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Systems/NullProfileChecker.h"
#include "AdvEngine/VXEngine/Profile/Old/OldBinaryStream.h"
#include "Engine/Services/Data/Device.h"
#include "Engine/Services/Files/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace VX {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNoCommonGuid = "00000000-0000-0000-0000-000000000000";
constexpr std::string_view kConverted = ".converted";

// Adds to the whole name instead of replacing the extension: "12.prf" becomes "12.prf.converted",
// which the sweep's "*.prf" no longer picks up.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path renamed = file;
    renamed += std::string(suffix);
    return renamed;
}

/// The local time in 100-nanosecond ticks since the start of year 1.
int64_t LocalTicks() {
    constexpr int64_t kTicksAt1970 = 621355968000000000;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count() / 100;
    // A tick is 100 ns, so a second is 10,000,000 ticks; a zone one hour ahead of UTC adds
    // 36,000,000,000.
    return kTicksAt1970 + sinceEpoch + int64_t{local.tm_gmtoff} * 10'000'000;
}

/// Reads `count` records into `vars`, stopping early at the end of the file; a name met twice keeps its first value.
void ReadRecords(BinaryReader& reader, int32_t count, OldProfileConverterBase::VarsMap& vars, std::string_view file) {
    // A count of zero or less reads nothing. A record cut short throws to the caller, with the
    // earlier records already in the map.
    for (int32_t round = 0; round < count && !reader.AtEnd(); ++round) {
        VariableBase variable = VariableBase::Read(reader);
        if (vars.Map.Contains(variable.VarName)) {
            Log::Warning(
                fmt::format("The old profile file {} holds '{}' twice; the first is kept", file, variable.VarName));
            continue;
        }
        std::string name = variable.VarName;
        vars.Map[name] = std::move(variable);
    }
}

void StoreVars(const OldProfileConverterBase::VarsMap& from, VarsData& to) {
    for (const auto& [name, variable] : from.Map) to.Set(name, OldProfileConverterBase::ReadVariable(variable));
}

} // namespace

void OldProfileConverterCommon::Converted(IProfileSavers& saver, Callback<> callback) {
    const fs::path common = profilesFolder_ / _commonProfile;
    // State from an earlier run would mislead this one: an old failure would keep the common file
    // unmarked, and old paths would hide files from the sweep.
    writeFailed_ = false;
    tried_.clear();
    if (const CommonRead read = LoadCommon(common); read != CommonRead::Missing) {
        if (read != CommonRead::Unreadable) {
            // A wrong header tells nothing of the profiles, so a common file already made stays as it is.
            ConverterCommon(saver, read == CommonRead::Read);
            ConverterUniquen(saver);
            // Last, so that a conversion cut short or failed is tried again at the next start.
            if (!writeFailed_) MarkConverted(common);
        }
    }
    // Reached for each result of LoadCommon, so the caller is answered even when there was nothing
    // to convert.
    callback();
    finished_ = true;
    Log::Info("-------------- OldProfileConverter");
}

// The result decides how far Converted goes: Missing and Unreadable stop it before any profile is
// touched, while WrongHeader still lets the profile files be converted.
OldProfileConverterCommon::CommonRead OldProfileConverterCommon::LoadCommon(const fs::path& path) {
    _globalVarsCommon.Map.clear();
    const FileContents contents = Files::Load(path);
    if (contents.IsMissing()) return CommonRead::Missing;
    if (!contents) {
        Log::Warning(fmt::format("The old common file {} cannot be read ({}); it is left for the next start",
                                 path.string(), contents.Message()));
        return CommonRead::Unreadable;
    }
    BinaryReader reader(contents.Bytes());
    int32_t count = 0;
    try {
        if (reader.ReadString() != MAGIC_VAR) {
            Log::Warning(
                fmt::format("The old common file {} has no header; its variables are passed over", path.string()));
            return CommonRead::WrongHeader;
        }
        count = reader.ReadInt32();
    } catch (const OldStreamEnd&) {
        Log::Warning(fmt::format("The old common file {} ends inside its header", path.string()));
        return CommonRead::WrongHeader;
    }
    // Damage ends the loop but not the conversion: if the fourth of ten records is cut short, the
    // first three are kept and the result is still Read.
    for (int32_t round = 0; round < count && !reader.AtEnd(); ++round) {
        try {
            VariableBase variable = VariableBase::Read(reader);
            if (_globalVarsCommon.Map.Contains(variable.VarName)) {
                Log::Warning("LoadCommonStream: not found VariableBase");
                continue;
            }
            std::string name = variable.VarName;
            _globalVarsCommon.Map[name] = std::move(variable);
        } catch (const OldStreamEnd&) {
            // Nothing after a damaged record can be told apart from noise.
            Log::Warning("LoadCommonStream: not found VariableBase");
            break;
        }
    }
    return CommonRead::Read;
}

// After a wrong header the map is empty, so the saver gets a common profile without variables, and
// only when no common file exists yet.
void OldProfileConverterCommon::ConverterCommon(IProfileSavers& saver, bool replace) {
    if (!replace &&
        Files::Exists(profilesFolder_ / fmt::format("{}{}", ProfileVars::COMMON_NAME, ProfileVars::END_FILE_EXTENSION)))
        return;
    ProfileData data(std::string(ProfileVars::COMMON_NAME), std::string(kNoCommonGuid), Engine::Device::Id());
    for (const auto& [name, variable] : _globalVarsCommon.Map)
        if (name != "AndroidGameStartTime") data.ProfileVars.Set(name, ReadVariable(variable));
    // The saver answers within the call; without a file id it writes the common file.
    bool written = false;
    saver.Save(data, ProfileVars::COMMON_NAME, {}, [&written](bool saved, ProfileInfo) { written = saved; });
    // Gathers failures, so a later success cannot hide an earlier one.
    writeFailed_ |= !written;
}

// Goes before the sweep because the display name is still tied to its file here; the sweep would
// hand out a generated name instead.
void OldProfileConverterCommon::ConverterUniquen(IProfileSavers& saver) {
    for (const auto& [name, hash] : GetProfiles()) {
        // A listed profile with a stored hash is found by the sweep below.
        if (!hash.empty()) continue;
        fs::path file = GetFileNameByNewHash(name);
        // The old hash is tried only when no file bears the new one, so the newer name wins if
        // both exist.
        if (!Files::Exists(file)) file = GetFileNameByOldHash(name);
        if (Files::Exists(file)) UniqParser(name, file, saver);
    }
    ConvertAllInDirectory(saver);
}

void OldProfileConverterCommon::ConvertAllInDirectory(IProfileSavers& saver) {
    std::vector<std::string> namesInUse;
    // The saver must answer before this call returns: the list is a local captured by reference,
    // and the names below are chosen against it.
    saver.GetProfileInfo([&namesInUse](std::vector<ProfileInfo> infos) {
        for (ProfileInfo& info : infos) namesInUse.push_back(std::move(info.ProfileName));
    });
    std::error_code error;
    // The error_code form answers false for a missing folder instead of throwing.
    if (!fs::is_directory(profilesFolder_, error)) return;
    std::vector<fs::path> files = Files::List(profilesFolder_, "*.prf");
    // Files that failed in the listed pass are dropped too, so each is tried once in a run.
    std::erase_if(files, [this](const fs::path& file) { return std::ranges::find(tried_, file) != tried_.end(); });
    const std::string selected = LoadGlobalVar<std::string>(SELECTED_PROFILE_VAR, true);
    for (size_t index = 0; index < files.size(); ++index) {
        std::string name = GenerateOldProfileName(namesInUse);
        // Only the first remaining file can take the selected name. With "OldProfile_0" in use and
        // "Hero" selected but free, two stored files become "Hero" and "OldProfile_1".
        if (index == 0 && IsGlobalVarExist(SELECTED_PROFILE_VAR, true) && !selected.empty() &&
            std::ranges::find(namesInUse, selected) == namesInUse.end())
            name = selected;
        // A name counts as in use once a profile was stored under it.
        if (UniqParser(name, files[index], saver)) namesInUse.push_back(std::move(name));
    }
}

// True only when a profile was stored; a file already converted, unreadable, judged empty or not
// written gives false.
bool OldProfileConverterCommon::UniqParser(const std::string& name, const fs::path& file, IProfileSavers& saver) {
    // Noted before the checks, so that a file turned away by them is not met again in the sweep.
    tried_.push_back(file);
    if (Files::Exists(WithSuffix(file, kConverted))) return false;
    if (!ReadUniqueFile(file)) return false;
    return StoreProfile(name, file, saver);
}

bool OldProfileConverterCommon::ReadUniqueFile(const fs::path& file) {
    // Both maps are reused from file to file; without clearing, one profile's variables would leak
    // into the next.
    _globalVarsUnique.Map.clear();
    _localVarsUnique.clear();
    const FileContents contents = Files::Load(file);
    if (contents.IsDamaged()) {
        Log::Warning(fmt::format("The old profile file {} cannot be read ({}); it is left as it is", file.string(),
                                 contents.Message()));
    }
    if (!contents) return false;
    BinaryReader reader(contents.Bytes());
    try {
        if (reader.ReadString() != MAGIC_VAR) return false;
        // After the header come a count and the global records, then a location count, and for
        // each location its name, a count and its records. A file that ends just before either of
        // the first two counts is accepted as having none.
        ReadRecords(reader, reader.AtEnd() ? 0 : reader.ReadInt32(), _globalVarsUnique, file.string());
        const int32_t locations = reader.AtEnd() ? 0 : reader.ReadInt32();
        for (int32_t round = 0; round < locations && !reader.AtEnd(); ++round) {
            std::string location = reader.ReadString();
            const int32_t count = reader.ReadInt32();
            // A location named twice gathers the records of both blocks.
            ReadRecords(reader, count, _localVarsUnique[location], file.string());
        }
    } catch (const OldStreamEnd& end) {
        Log::Warning(
            fmt::format("The old profile file {} is damaged ({}); it is left as it is", file.string(), end.what()));
        // Unlike the common file, a damaged profile is given up whole; whatever reached the maps
        // is cleared by the next read.
        return false;
    }
    return true;
}

bool OldProfileConverterCommon::StoreProfile(const std::string& name, const fs::path& file, IProfileSavers& saver) {
    ProfileData data(name, ProfileGuids::NewGuid(), Engine::Device::Id());
    StoreVars(_globalVarsUnique, data.ProfileVars);
    for (const auto& [location, vars] : _localVarsUnique) StoreVars(vars, data.AddLocalVars(location));

    // Without a checker every profile is kept. One judged empty is not saved but is still marked
    // below, so later starts pass it over.
    const bool keep = !_nullProfileChecker || _nullProfileChecker->IsNotNullProfile(data);
    if (keep) {
        bool written = false;
        saver.Save(data, data.FileName, data.FileGuid, [&written](bool saved, ProfileInfo) { written = saved; });
        if (!written) {
            // The file keeps its name, and so does the common file, so the next start tries this
            // profile again.
            writeFailed_ = true;
            return false;
        }
    }
    // Comes after the save, so that a stop in between leaves the old file still to be converted.
    MarkConverted(file);
    return keep;
}

void OldProfileConverterCommon::MarkConverted(const fs::path& file) {
    fs::path renamed = WithSuffix(file, kConverted);
    // An earlier marked file is not overwritten: the ticks go between the name and the suffix, as
    // in "common.dat", the number, then ".converted".
    if (Files::Exists(renamed)) renamed = WithSuffix(file, fmt::format("{}{}", LocalTicks(), kConverted));
    if (const FileResult result = Files::Rename(file, renamed); !result) Log::Warning(result.Message());
}

} // namespace VX
