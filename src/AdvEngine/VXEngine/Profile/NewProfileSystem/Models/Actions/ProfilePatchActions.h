#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfilePatch.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/VarsData.h"

#include <string>
#include <vector>

namespace VX {

/// What a patch step does to one data set, in place.
class ProfilePatchAction {
public:
    EPatchActionType ActionType = EPatchActionType::ADD;

    virtual ~ProfilePatchAction() = default;
    virtual void Execute(ProfileData& data) const = 0;

protected:
    explicit ProfilePatchAction(EPatchActionType type) : ActionType(type) {}
};

/// A variable name and a value, as patches carry them.
struct ProfilePatchPair {
    std::string Key;
    ProfileValue Value;
};

/// Stores a value, replacing one of any kind.
class ProfilePatchAction_Add : public ProfilePatchAction {
public:
    EDestType DestType = EDestType::LOCAL;
    std::string Location;
    ProfilePatchPair Value;

    ProfilePatchAction_Add() : ProfilePatchAction(EPatchActionType::ADD) {}
    ProfilePatchAction_Add(EDestType destType, std::string location, ProfilePatchPair value);
    void Execute(ProfileData& data) const override;
};

/// Removes the listed names.
class ProfilePatchAction_Remove : public ProfilePatchAction {
public:
    EDestType DestType = EDestType::LOCAL;
    std::string Location;
    std::vector<std::string> Value;

    ProfilePatchAction_Remove() : ProfilePatchAction(EPatchActionType::REMOVE) {}
    ProfilePatchAction_Remove(EDestType destType, std::string location, std::vector<std::string> names);
    void Execute(ProfileData& data) const override;
};

/// Stores a value only when the name is missing.
class ProfilePatchAction_AddIfNotExist : public ProfilePatchAction {
public:
    EDestType DestType = EDestType::LOCAL;
    std::string Location;
    ProfilePatchPair Value;

    ProfilePatchAction_AddIfNotExist() : ProfilePatchAction(EPatchActionType::ADD_IF_NOT_EXIST) {}
    ProfilePatchAction_AddIfNotExist(EDestType destType, std::string location, ProfilePatchPair value);
    void Execute(ProfileData& data) const override;
};

/// Moves a location's variables to a new location name.
class ProfilePatchAction_RenameLocation : public ProfilePatchAction {
public:
    std::string LocationNameOld;
    std::string LocationNameNew;

    ProfilePatchAction_RenameLocation() : ProfilePatchAction(EPatchActionType::RENAME_LOCATION) {}
    ProfilePatchAction_RenameLocation(std::string locationNameOld, std::string locationNameNew);
    void Execute(ProfileData& data) const override;
};

/// Replaces every occurrence of a text inside a text variable.
class ProfilePatchAction_ReplaceValue : public ProfilePatchAction {
public:
    EDestType DestType = EDestType::LOCAL;
    std::string Location;
    std::string Key;
    std::string ReplaceFrom;
    std::string ReplaceTo;

    ProfilePatchAction_ReplaceValue() : ProfilePatchAction(EPatchActionType::REPLACE_VALUE) {}
    ProfilePatchAction_ReplaceValue(EDestType destType, std::string location, std::string key, std::string replaceFrom,
                                    std::string replaceTo);
    void Execute(ProfileData& data) const override;
};

} // namespace VX
