#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace VX {
class ProfileData;
}

namespace VX::Profiles::Cloud {

/// Keeps copies of the named profiles among the player's cloud saved games, so that they follow the player to another
/// device. Every operation does nothing while the player is not signed in.
class ICloudSaver {
public:
    virtual ~ICloudSaver() = default;

    /// The saver can reach the service now.
    virtual bool IsInit() const = 0;
    /// After each sign-in: lists the cloud entries, adopts the profiles this device lacks, applies deletions made on
    /// other devices and collects conflicts for the player to resolve.
    virtual void Init(bool isDebug) = 0;
    /// Uploads the profile under its file id; the data is copied before the call returns.
    virtual void Put(const ProfileData& profileData) = 0;
    /// Deletes the cloud copy of a profile deleted here, and records the id for the other devices.
    virtual void Remove(std::string profileGuid) = 0;
    /// The player's answer to the conflict panel: true keeps this device's profiles, false takes the cloud copies.
    virtual void ResolveConflict(bool toCloud) = 0;
};

} // namespace VX::Profiles::Cloud
