#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/VarsData.h"

#include <memory>
#include <string>
#include <string_view>

namespace VX {

/// What every saved data set carries: its names, the last patch applied, the device it was made on, and its global
/// variables.
class BaseData {
public:
    /// Display name: what the player typed, or "player" for the default profile.
    std::string FileName;
    /// File id, a GUID; profile files are named by it.
    std::string FileGuid;
    /// The number of the last profile patch applied; 0 for new data.
    int Version = 0;
    std::string DeviceId;
    VarsData ProfileVars;

    BaseData() = default;
    BaseData(std::string fileName, std::string fileGuid, std::string deviceId)
        : FileName(std::move(fileName)), FileGuid(std::move(fileGuid)), DeviceId(std::move(deviceId)) {}
    virtual ~BaseData() = default;

    /// Drops every variable; the names, version and device id stay.
    virtual void Clear() { ProfileVars = VarsData(); }
};

/// A profile, or the common data: global variables plus one variable set per location (a scene name or another
/// fixed name that a subsystem chooses).
class ProfileData : public BaseData {
public:
    Engine::OrderedMap<std::string, VarsData> ProfileLocalVars;

    using BaseData::BaseData;

    void Clear() override;

    /// The live set of a location, for the storage and the patches to change in place; null when it is missing.
    VarsData* GetProfileLocalVars(std::string_view location);
    const VarsData* GetProfileLocalVars(std::string_view location) const;
    /// The location's set, added empty when missing.
    VarsData& AddLocalVars(std::string_view location);
    /// Adds `vars` when the location is missing; an existing set stays and `vars` is dropped.
    void AddLocalVars(std::string_view location, VarsData vars);
    void RemoveLocalVars(std::string_view location) { ProfileLocalVars.Remove(location); }
    bool IsExistProfileLocalVars(std::string_view location, std::string_view name) const;

    /// Marks every content pack as present.
    void AddressableEnable();

    /// An independent copy.
    std::shared_ptr<ProfileData> Clone() const { return std::make_shared<ProfileData>(*this); }
    static bool Equals(const ProfileData& a, const ProfileData& b);
};

} // namespace VX
