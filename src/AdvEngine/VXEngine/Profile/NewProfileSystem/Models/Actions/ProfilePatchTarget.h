#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfilePatch.h"

#include <string_view>

namespace VX::ProfilePatchTarget {

/// The set a patch step works on: the global variables, or a location's set (null when it is missing).
inline VarsData* Find(ProfileData& data, EDestType destType, std::string_view location) {
    return destType == EDestType::GLOBAL ? &data.ProfileVars : data.GetProfileLocalVars(location);
}
inline const VarsData* Find(const ProfileData& data, EDestType destType, std::string_view location) {
    return destType == EDestType::GLOBAL ? &data.ProfileVars : data.GetProfileLocalVars(location);
}
/// The same, adding an empty location set when it is missing.
inline VarsData& Add(ProfileData& data, EDestType destType, std::string_view location) {
    return destType == EDestType::GLOBAL ? data.ProfileVars : data.AddLocalVars(location);
}

} // namespace VX::ProfilePatchTarget
