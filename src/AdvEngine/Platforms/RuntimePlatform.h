#pragma once

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettingBase.h"

#include <cstdint>

namespace VX {

/// The code by which the servers and authored link lists name a player build (the Android player is 11). Distinct
/// from the platform flags, which are masks.
int32_t RuntimePlatformCode(PlatformsEnum platform);
/// The code of the running build.
int32_t RuntimePlatformCode();

} // namespace VX
