#pragma once

#include <memory>

namespace VX {

class IAchievementsWorker;
class PlatformSettingBase;
class RatingRequestManagerV2;

/// Builds the per-target objects of one build. Factories hold no state.
class IPlatformsFactory {
public:
    virtual ~IPlatformsFactory() = default;

    virtual std::shared_ptr<RatingRequestManagerV2> CreateRatingRequestManager() = 0;
    virtual std::unique_ptr<PlatformSettingBase> CreatePlatformSetting() = 0;
    /// Whether the first episode of the series is installed on this device.
    virtual bool IsRH1ApplicatonInstaled() = 0;
    virtual std::shared_ptr<IAchievementsWorker> CreateAchievementsWorker() = 0;
};

} // namespace VX
