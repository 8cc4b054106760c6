#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfilePatch.h"

#include <vector>

namespace VX {

class IProfilePatcher {
public:
    virtual ~IProfilePatcher() = default;
    /// Brings the data set up to the latest patch of its type; new data only takes the latest version.
    virtual void TryPatched(ProfileData& data, EPatchType profileType, bool isNew) = 0;
};

/// The patches of the resource folder "ProfilePatchs", read once, sorted by version for each kind of data set.
class ProfilePatcher : public IProfilePatcher {
public:
    ProfilePatcher() { LoadPatches(); }

    /// A patch that cannot be read is logged and left out.
    void LoadPatches();
    void TryPatched(ProfileData& data, EPatchType profileType, bool isNew) override;
    /// Fills a missing device id with this device's.
    static void FixDeviceId(ProfileData& data);

    const std::vector<ProfilePatch>& CommonPatches() const { return _commonPatches; }
    const std::vector<ProfilePatch>& ProfilePatches() const { return _profilePatches; }

private:
    std::vector<ProfilePatch> _commonPatches;
    std::vector<ProfilePatch> _profilePatches;
};

} // namespace VX
