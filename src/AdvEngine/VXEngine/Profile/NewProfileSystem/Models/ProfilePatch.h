#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace VX {

class ProfileData;
class ProfilePatchAction;
class ProfilePatchCondition;

/// Which kind of data set a patch is for.
enum class EPatchType { COMMON = 0, PROFILE = 1 };
/// Where a patch step works: a location's variable set, or the global variables.
enum class EDestType { LOCAL = 0, GLOBAL = 1 };
enum class EPatchActionType { ADD = 0, REMOVE = 1, ADD_IF_NOT_EXIST = 2, RENAME_LOCATION = 3, REPLACE_VALUE = 4 };
enum class EPatchConditionType {
    IS_EXIST = 0,
    IS_EXIST_VALUE = 1,
    IS_EXIST_LOCATION = 2,
    IS_EXIST_VALUE_PART_STRING = 3
};

/// One step of a patch: its actions run in order when all its conditions hold (no conditions: always).
class ProfilePatchInfo {
public:
    std::vector<std::shared_ptr<ProfilePatchAction>> Actions;
    std::vector<std::shared_ptr<ProfilePatchCondition>> Conditions;

    void TryPatchProfile(ProfileData& data) const;
};

/// A change to saved progress that a later build of the game needs, applied once to each data set whose version is
/// lower than the patch's.
class ProfilePatch {
public:
    int Version = 0;
    EPatchType PatchType = EPatchType::COMMON;
    std::vector<ProfilePatchInfo> PatchInfos;

    /// Applies the patch when the data is older; new data only takes the version. Throws ProfileCastError, with the
    /// data unchanged, when a step meets a variable of another kind.
    void PatchProfile(ProfileData& data, bool isNew) const;

    /// One patch resource. Throws Engine::JsonError (or std::invalid_argument for an unknown kind) when it is
    /// malformed.
    static ProfilePatch Parse(std::string_view text);
};

} // namespace VX
