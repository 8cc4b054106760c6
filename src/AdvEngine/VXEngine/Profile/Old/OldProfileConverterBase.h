#pragma once

#include "AdvEngine/VXEngine/Profile/Old/IConvertedProfile.h"
#include "AdvEngine/VXEngine/Profile/Old/VariableBase.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace VX {

/// What the converters of the older binary profiles share: the old variables read, the lookups among them and the
/// names of the old files.
class OldProfileConverterBase : public IConvertedProfile, public std::enable_shared_from_this<OldProfileConverterBase> {
public:
    static constexpr std::string_view MAGIC_VAR = "_grprf_";
    static constexpr std::string_view NUM_PROFILES_VAR = "Profiles_NumProfiles";
    static constexpr std::string_view PROFILE_VAR = "Profiles_Profile_";
    static constexpr std::string_view SELECTED_PROFILE_VAR = "Profiles_CurrentProfile";

    /// Old variables by name, in the order they were read.
    struct VarsMap {
        Engine::OrderedMap<std::string, VariableBase> Map;
    };

    /// `profilesFolder`: where both the old files and the profile files are.
    explicit OldProfileConverterBase(std::filesystem::path profilesFolder);

    bool Finished() const override { return finished_; }
    std::shared_ptr<IConvertedProfile> Setup(std::shared_ptr<NullProfile::INullProfileChecker> checker) override;
    float GetConvertedProcess() override;

    bool IsGlobalVarExist(std::string_view name, bool bCommon) const;
    /// The value when it is there and of kind T; T's default otherwise.
    template <class T> T LoadGlobalVar(std::string_view name, bool bCommon) const;
    /// Pairs of display name and stored hash text.
    std::vector<std::pair<std::string, std::string>> GetProfiles() const;
    static ProfileValue ReadVariable(const VariableBase& variable) { return variable.VarValue; }
    /// "OldProfile_" and the smallest number from 0 that makes a name not in use.
    static std::string GenerateOldProfileName(const std::vector<std::string>& namesInUse);
    std::filesystem::path GetFileNameByNewHash(std::string_view displayName) const;
    std::filesystem::path GetFileNameByOldHash(std::string_view displayName) const;

    /// The hashes of a display name's UTF-16 code units that named the old files.
    static uint32_t NewHash(std::string_view displayName);
    static int32_t OldHash(std::string_view displayName);

protected:
    const VarsMap& Vars(bool bCommon) const { return bCommon ? _globalVarsCommon : _globalVarsUnique; }

    std::filesystem::path profilesFolder_;
    std::string _commonProfile = "common.dat";
    VarsMap _globalVarsCommon;
    VarsMap _globalVarsUnique;
    Engine::OrderedMap<std::string, VarsMap> _localVarsUnique;
    std::shared_ptr<NullProfile::INullProfileChecker> _nullProfileChecker;
    float _convertedProcess = 0;
    bool finished_ = false;
};

template <class T> T OldProfileConverterBase::LoadGlobalVar(std::string_view name, bool bCommon) const {
    const VariableBase* variable = Vars(bCommon).Map.Find(name);
    if (!variable) return T();
    try {
        return variable->VarValue.As<T>();
    } catch (const ProfileCastError&) {
        return T();
    }
}

} // namespace VX
