#pragma once

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettingBase.h"

namespace VX {

/// Which platforms something authored is meant for: a mask of platform flags, or every platform outside it.
struct PlatformRestriction {
    PlatformsEnum Platforms = PlatformsEnum::All;
    bool Invert = false;

    /// Whether the running platform is in the mask, reversed by Invert.
    bool IsRightPlatform() const;
    static bool IsPlatform(PlatformsEnum platforms, bool invert);
};

} // namespace VX
