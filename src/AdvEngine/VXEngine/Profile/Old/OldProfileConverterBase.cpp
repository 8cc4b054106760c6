/*
 * Looks up variables already read, lists the profiles they name and works out which file a display
 * name leads to. The maps start empty and are filled by a derived class; until then the lookups
 * find nothing. The file name functions only build paths and do not check that a file is there.
 */
#include "AdvEngine/VXEngine/Profile/Old/OldProfileConverterBase.h"

#include "Engine/Services/Data/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace VX {

OldProfileConverterBase::OldProfileConverterBase(std::filesystem::path profilesFolder)
    : profilesFolder_(std::move(profilesFolder)) {}

std::shared_ptr<IConvertedProfile>
OldProfileConverterBase::Setup(std::shared_ptr<NullProfile::INullProfileChecker> checker) {
    _nullProfileChecker = std::move(checker);
    // Needs a converter already held by a shared_ptr, as the factory makes it; otherwise this
    // throws.
    return shared_from_this();
}

float OldProfileConverterBase::GetConvertedProcess() {
    _convertedProcess = std::clamp(_convertedProcess, 0.0f, 1.0f);
    return _convertedProcess;
}

bool OldProfileConverterBase::IsGlobalVarExist(std::string_view name, bool bCommon) const {
    return Vars(bCommon).Map.Contains(name);
}

std::vector<std::pair<std::string, std::string>> OldProfileConverterBase::GetProfiles() const {
    std::vector<std::pair<std::string, std::string>> profiles;
    if (!IsGlobalVarExist(NUM_PROFILES_VAR, true)) return profiles;
    // No more profiles can be listed than the file holds variables, whatever the count says.
    const auto count = std::min<int64_t>(LoadGlobalVar<int32_t>(NUM_PROFILES_VAR, true),
                                         static_cast<int64_t>(_globalVarsCommon.Map.size()));
    // A negative count runs no rounds, and a gap in the numbering skips that entry only.
    for (int64_t index = 0; index < count; ++index) {
        const std::string nameVar = fmt::format("{}{}", PROFILE_VAR, index);
        if (!IsGlobalVarExist(nameVar, true)) {
            Log::Error(fmt::format("Player profile var 'Profile{}' not exists in common file!", index));
            continue;
        }
        std::string name = LoadGlobalVar<std::string>(nameVar, true);
        // A missing hash variable gives empty text, which ConverterUniquen takes as the sign to
        // look for the file by name.
        std::string hash = LoadGlobalVar<std::string>("Hash_" + name, true);
        profiles.emplace_back(std::move(name), std::move(hash));
    }
    return profiles;
}

std::string OldProfileConverterBase::GenerateOldProfileName(const std::vector<std::string>& namesInUse) {
    for (int number = 0;; ++number) {
        std::string name = fmt::format("OldProfile_{}", number);
        if (std::ranges::find(namesInUse, name) == namesInUse.end()) return name;
    }
}

// Even and odd positions feed separate sums, and a zero unit ends the text. For "A", even becomes
// (5381 * 33) ^ 65 = 177636 while odd stays 5381. Unsigned arithmetic makes the wrap at 32 bits
// well defined.
uint32_t OldProfileConverterBase::NewHash(std::string_view displayName) {
    uint32_t even = 5381;
    uint32_t odd = 5381;
    const std::u16string units = Engine::Text::ToUtf16(displayName);
    for (size_t position = 0; position < units.size() && units[position] != 0; ++position) {
        uint32_t& accumulator = position % 2 == 0 ? even : odd;
        accumulator = (accumulator * 33) ^ units[position];
    }
    return even + odd * 1566083941u;
}

// "AB" gives 65 * 31 + 66 = 2081. The result is signed, so a file name made from it may start with
// a minus.
int32_t OldProfileConverterBase::OldHash(std::string_view displayName) {
    uint32_t hash = 0;
    for (const char16_t unit : Engine::Text::ToUtf16(displayName)) hash = hash * 31 + unit;
    return static_cast<int32_t>(hash);
}

std::filesystem::path OldProfileConverterBase::GetFileNameByNewHash(std::string_view displayName) const {
    return profilesFolder_ / fmt::format("{}.prf", NewHash(displayName));
}

std::filesystem::path OldProfileConverterBase::GetFileNameByOldHash(std::string_view displayName) const {
    return profilesFolder_ / fmt::format("{}.prf", OldHash(displayName));
}

} // namespace VX
