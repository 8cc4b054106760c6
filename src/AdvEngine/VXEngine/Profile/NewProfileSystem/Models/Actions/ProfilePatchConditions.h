#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/Actions/ProfilePatchActions.h"

#include <memory>
#include <string>
#include <vector>

namespace VX {

class ICondition {
public:
    virtual ~ICondition() = default;
    virtual bool IsCheck(const ProfileData& data) const = 0;
};

/// A test that a patch step makes of the data set before it runs.
class ProfilePatchCondition : public ICondition {
public:
    EPatchConditionType ConditionType = EPatchConditionType::IS_EXIST;

protected:
    explicit ProfilePatchCondition(EPatchConditionType type) : ConditionType(type) {}
};

/// The set holds every listed name.
class ProfilePatchCondition_IsExist : public ProfilePatchCondition {
public:
    EDestType DestType = EDestType::LOCAL;
    std::string Location;
    std::vector<std::string> Value;

    ProfilePatchCondition_IsExist() : ProfilePatchCondition(EPatchConditionType::IS_EXIST) {}
    ProfilePatchCondition_IsExist(EDestType destType, std::string location, std::vector<std::string> names);
    bool IsCheck(const ProfileData& data) const override;
};

/// The set holds the name with a value of the same kind and value.
class ProfilePatchCondition_IsExistValue : public ProfilePatchCondition {
public:
    EDestType DestType = EDestType::LOCAL;
    std::string Location;
    ProfilePatchPair Value;

    ProfilePatchCondition_IsExistValue() : ProfilePatchCondition(EPatchConditionType::IS_EXIST_VALUE) {}
    ProfilePatchCondition_IsExistValue(EDestType destType, std::string location, ProfilePatchPair value);
    bool IsCheck(const ProfileData& data) const override;
};

/// The location exists (always true for the global set).
class ProfilePatchCondition_IsExistLocation : public ProfilePatchCondition {
public:
    EDestType DestType = EDestType::LOCAL;
    std::string Location;

    ProfilePatchCondition_IsExistLocation() : ProfilePatchCondition(EPatchConditionType::IS_EXIST_LOCATION) {}
    ProfilePatchCondition_IsExistLocation(EDestType destType, std::string location);
    bool IsCheck(const ProfileData& data) const override;
};

/// The set's text variable contains the given text.
class ProfilePatchCondition_IsExistStringValuePart : public ProfilePatchCondition {
public:
    EDestType DestType = EDestType::LOCAL;
    std::string Location;
    std::string Key;
    std::string Value;

    ProfilePatchCondition_IsExistStringValuePart()
        : ProfilePatchCondition(EPatchConditionType::IS_EXIST_VALUE_PART_STRING) {}
    ProfilePatchCondition_IsExistStringValuePart(EDestType destType, std::string location, std::string key,
                                                 std::string value);
    bool IsCheck(const ProfileData& data) const override;
};

namespace ConditionsManager {
/// True when every condition holds, stopping at the first that fails; an empty list holds.
bool IsCheckConditions(const std::vector<std::shared_ptr<ProfilePatchCondition>>& conditions, const ProfileData& data);
} // namespace ConditionsManager

} // namespace VX
