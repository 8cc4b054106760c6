/*
 * Tests the platform kept by PlatformsManager against an authored mask.
 */
#include "AdvEngine/Platforms/PlatformRestriction.h"

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"

ENGINE_RECORD(VX::PlatformRestriction, Platforms, Invert);

namespace VX {

bool PlatformRestriction::IsRightPlatform() const { return IsPlatform(Platforms, Invert); }

bool PlatformRestriction::IsPlatform(PlatformsEnum platforms, bool invert) {
    // The inequality works as an exclusive or: Windows (1) against PC (3) overlaps, giving true,
    // or false with invert.
    return HasAny(platforms, PlatformsManager::PlatformSetting().CurrentPlatform) != invert;
}

} // namespace VX
