#pragma once

#include "AdvEngine/Platforms/PlatformsFactorys/IPlatformsFactory.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettingBase.h"

#include "AdvEngine/Game.h"

#include <memory>
#include <string>

namespace VX {

/// The one way to what differs between targets. The factory is the build's (the CMake option MOURNVALE_PLATFORM,
/// desktop by default); tests may put another in its place.
class PlatformsManager {
public:
    /// Which factory a build or a test picks.
    enum class Target { Android, Ios, PC, XBox, Switch, PS4 };

    static IPlatformsFactory& PlatformFactory();
    /// Made on first use and kept for the run.
    static PlatformSettingBase& PlatformSetting();

    /// New objects on every call.
    static std::unique_ptr<PlatformSettingBase> CreatePlatformSetting();
    static std::shared_ptr<RatingRequestManagerV2> CreateRatingRequestManager();
    static bool IsRH1ApplicatonInstaled();
    static std::shared_ptr<IAchievementsWorker> CreateAchievementsWorker();

    /// The build's target.
    static Target BuildTarget();
    /// Puts the factory of `target` in place for the rest of the run and forgets the settings made so far.
    static void UseFactory(Target target);
    static std::unique_ptr<IPlatformsFactory> MakeFactory(Target target);

    /// Asks the platform for its advertising identifier. The answer comes in a later frame: the identifier, whether
    /// the player allows ad tracking, and an error text (empty when there was none).
    static void RequestAdvertisingIdentifier(Callback<std::string, bool, std::string> done);
    /// Whether an answer of RequestAdvertisingIdentifier may be passed on: tracking allowed, no error, not empty.
    static bool IsAdvertisingIdentifierUsable(const std::string& advertisingId, bool trackingEnabled,
                                              const std::string& error);
};

} // namespace VX
