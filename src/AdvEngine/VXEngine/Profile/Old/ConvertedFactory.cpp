#include "AdvEngine/VXEngine/Profile/Old/ConvertedFactory.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Profile/Old/OldProfileConverterCommon.h"

namespace VX {

std::shared_ptr<IConvertedProfile> ConvertedFactory::GetProfileConverter() {
    // The old files lie in the folder of the profile files.
    const std::filesystem::path saveFolder = PlatformsManager::PlatformSetting().GetAppSaveDataPath();
    return std::make_shared<OldProfileConverterCommon>(saveFolder / "Profiles");
}

} // namespace VX
