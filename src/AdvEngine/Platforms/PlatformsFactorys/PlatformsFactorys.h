#pragma once

#include "AdvEngine/Platforms/AchievementsWorkers.h"
#include "AdvEngine/Platforms/PlatformsFactorys/IPlatformsFactory.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettings.h"

#include <string>

namespace VX {

/// Every target has the same rate-app manager.
std::shared_ptr<RatingRequestManagerV2> NewRatingRequestManager();

/// A target's factory: its settings and its achievements worker. The build picks one (see PlatformsManager).
template <class Setting, class Worker> class PlatformsFactory : public IPlatformsFactory {
public:
    std::shared_ptr<RatingRequestManagerV2> CreateRatingRequestManager() override { return NewRatingRequestManager(); }
    std::unique_ptr<PlatformSettingBase> CreatePlatformSetting() override { return std::make_unique<Setting>(); }
    bool IsRH1ApplicatonInstaled() override { return false; }
    std::shared_ptr<IAchievementsWorker> CreateAchievementsWorker() override { return std::make_shared<Worker>(); }
};

class PlatformsAndroidFactory : public PlatformsFactory<PlatformSettingAndroid, AndroidAchievementsWorker> {
public:
    /// The device's package manager would be asked for the first episode's launch entry; the engine has none.
    bool IsRH1ApplicatonInstaled() override;
};

class PlatformsIosFactory : public PlatformsFactory<PlatformSettingIos, IosAchievementsWorker> {};

class PlatformsPCFactory : public PlatformsFactory<PlatformSettingPC, BaseAchievementsWorker> {
public:
    /// The first episode's product folder, which takes the place of this game's in the save-data folder.
    static constexpr const char* FirstEpisodeProduct = "MournVale_AshenRites";

    /// Looks for the first episode's common profile file beside this game's save-data folder.
    bool IsRH1ApplicatonInstaled() override;
};

class PlatformsXBoxFactory : public PlatformsFactory<PlatformSettingXBox, XBoxCoreAchievementsWorker> {};

class PlatformsSwitchFactory : public PlatformsFactory<PlatformSettingSwitch, BaseAchievementsWorker> {};

class PlatformsPS4Factory : public PlatformsFactory<PlatformSettingPS4, BaseAchievementsWorker> {};

} // namespace VX
