/*
 * Translates the current platform setting, or a given platform, into its runtime code. The switch
 * compares whole values rather than testing bits, and a platform it does not name becomes 0
 * instead of an error.
 */
#include "AdvEngine/Platforms/RuntimePlatform.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"

namespace VX {

int32_t RuntimePlatformCode(PlatformsEnum platform) {
    switch (platform) {
    case PlatformsEnum::Mac: return 1;
    case PlatformsEnum::Windows: return 2;
    case PlatformsEnum::iOS: return 8;
    case PlatformsEnum::Android: return 11;
    case PlatformsEnum::PS4: return 25;
    case PlatformsEnum::XBox: return 27;
    case PlatformsEnum::Switch: return 32;
    default: return 0;
    }
}

int32_t RuntimePlatformCode() { return RuntimePlatformCode(PlatformsManager::PlatformSetting().CurrentPlatform); }

} // namespace VX
