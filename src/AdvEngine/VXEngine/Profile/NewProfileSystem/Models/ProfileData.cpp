/*
 * Looks up, adds, clears and compares the variable sets of a data set, one global and one per
 * location. Reads go through Find and never add a location; only the two AddLocalVars methods do.
 * The inherited fields and the per-location map together make up the state that Equals compares.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileData.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"

namespace VX {

void ProfileData::Clear() {
    BaseData::Clear();
    ProfileLocalVars.clear();
}

VarsData* ProfileData::GetProfileLocalVars(std::string_view location) { return ProfileLocalVars.Find(location); }

const VarsData* ProfileData::GetProfileLocalVars(std::string_view location) const {
    return ProfileLocalVars.Find(location);
}

VarsData& ProfileData::AddLocalVars(std::string_view location) {
    if (VarsData* vars = ProfileLocalVars.Find(location)) return *vars;
    return ProfileLocalVars[location];
}

void ProfileData::AddLocalVars(std::string_view location, VarsData vars) {
    // Tested first because assigning through [] would overwrite a set that is already there.
    if (!ProfileLocalVars.Contains(location)) ProfileLocalVars[location] = std::move(vars);
}

bool ProfileData::IsExistProfileLocalVars(std::string_view location, std::string_view name) const {
    const VarsData* vars = GetProfileLocalVars(location);
    return vars && vars->IsExist(name);
}

void ProfileData::AddressableEnable() {
    // ProfileVars is here the inherited member, which hides the struct of the same name.
    for (std::string_view name : AddressableVars::All) ProfileVars.Set(name, true);
}

bool ProfileData::Equals(const ProfileData& a, const ProfileData& b) {
    if (&a == &b) return true;
    if (a.FileName != b.FileName || a.FileGuid != b.FileGuid || a.DeviceId != b.DeviceId || a.Version != b.Version) {
        return false;
    }
    // With equal counts a one-way search is enough: if each location of `a` is found in `b`, `b`
    // can hold no extra one.
    if (a.ProfileLocalVars.size() != b.ProfileLocalVars.size()) return false;
    for (const auto& [location, vars] : a.ProfileLocalVars) {
        const VarsData* other = b.GetProfileLocalVars(location);
        if (!other || !VarsData::Equals(vars, *other)) return false;
    }
    return VarsData::Equals(a.ProfileVars, b.ProfileVars);
}

} // namespace VX
