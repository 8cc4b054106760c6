#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/ICloudSaver.h"

#include <memory>

namespace VX::Profiles::Cloud {

/// Makes the cloud saver of the profile system.
class CloudSaverFactory {
public:
    /// A new saver on the games service, the same on every platform.
    static std::shared_ptr<ICloudSaver> GetCloudSavers();
};

} // namespace VX::Profiles::Cloud
