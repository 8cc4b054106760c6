/*
 * Answers the yes-or-no tests that decide whether a patch step applies, without changing the data.
 * Each test looks up its variable set through the const ProfilePatchTarget::Find, so a missing
 * location makes it false instead of being created. ConditionsManager joins a list of tests with a
 * logical and.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/Actions/ProfilePatchConditions.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/Actions/ProfilePatchTarget.h"

#include <algorithm>

namespace VX {

ProfilePatchCondition_IsExist::ProfilePatchCondition_IsExist(EDestType destType, std::string location,
                                                             std::vector<std::string> names)
    : ProfilePatchCondition(EPatchConditionType::IS_EXIST), DestType(destType), Location(std::move(location)),
      Value(std::move(names)) {}

// An empty name list is true if the set exists and false if the location is missing.
bool ProfilePatchCondition_IsExist::IsCheck(const ProfileData& data) const {
    const VarsData* vars = ProfilePatchTarget::Find(data, DestType, Location);
    return vars && std::ranges::all_of(Value, [&](const std::string& name) { return vars->IsExist(name); });
}

ProfilePatchCondition_IsExistValue::ProfilePatchCondition_IsExistValue(EDestType destType, std::string location,
                                                                       ProfilePatchPair value)
    : ProfilePatchCondition(EPatchConditionType::IS_EXIST_VALUE), DestType(destType), Location(std::move(location)),
      Value(std::move(value)) {}

// Find gives a pointer, so a missing name stays distinct from a stored value, and both a missing
// set and a missing name end as null here.
bool ProfilePatchCondition_IsExistValue::IsCheck(const ProfileData& data) const {
    const VarsData* vars = ProfilePatchTarget::Find(data, DestType, Location);
    const ProfileValue* stored = vars ? vars->Find(Value.Key) : nullptr;
    return stored && *stored == Value.Value;
}

ProfilePatchCondition_IsExistLocation::ProfilePatchCondition_IsExistLocation(EDestType destType, std::string location)
    : ProfilePatchCondition(EPatchConditionType::IS_EXIST_LOCATION), DestType(destType), Location(std::move(location)) {
}

// For GLOBAL the lookup returns the address of a member, which is never null, so Location plays no
// part.
bool ProfilePatchCondition_IsExistLocation::IsCheck(const ProfileData& data) const {
    return ProfilePatchTarget::Find(data, DestType, Location) != nullptr;
}

ProfilePatchCondition_IsExistStringValuePart::ProfilePatchCondition_IsExistStringValuePart(EDestType destType,
                                                                                           std::string location,
                                                                                           std::string key,
                                                                                           std::string value)
    : ProfilePatchCondition(EPatchConditionType::IS_EXIST_VALUE_PART_STRING), DestType(destType),
      Location(std::move(location)), Key(std::move(key)), Value(std::move(value)) {}

// The match is case-sensitive and may sit anywhere: "12" is found in "level_12" at position 6. A
// match at position 0 counts too, hence the comparison with npos. An empty Value is contained in
// every text that is not null.
bool ProfilePatchCondition_IsExistStringValuePart::IsCheck(const ProfileData& data) const {
    const VarsData* vars = ProfilePatchTarget::Find(data, DestType, Location);
    const ProfileValue* stored = vars ? vars->Find(Key) : nullptr;
    if (!stored || stored->IsNullText()) return false; // A null text contains nothing.
    return stored->As<std::string>().find(Value) != std::string::npos;
}

bool ConditionsManager::IsCheckConditions(const std::vector<std::shared_ptr<ProfilePatchCondition>>& conditions,
                                          const ProfileData& data) {
    // Every pointer in the list must be set, as each is dereferenced without a test. Tests run in
    // list order.
    return std::ranges::all_of(conditions, [&](const auto& condition) { return condition->IsCheck(data); });
}

} // namespace VX
