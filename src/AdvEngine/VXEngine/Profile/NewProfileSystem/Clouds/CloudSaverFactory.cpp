/*
 * Makes a new Google saver on each call; its Init must run before it can reach the cloud.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudSaverFactory.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/CloudSaver_Google.h"

namespace VX::Profiles::Cloud {

std::shared_ptr<ICloudSaver> CloudSaverFactory::GetCloudSavers() { return std::make_shared<CloudSaver_Google>(); }

} // namespace VX::Profiles::Cloud
