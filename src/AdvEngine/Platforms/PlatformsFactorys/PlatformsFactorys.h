#pragma once

#include "AdvEngine/Platforms/PlatformsFactorys/IPlatformsFactory.h"

#include <string>

namespace VX {

// One factory per target; the build picks one (see PlatformsManager).

class PlatformsAndroidFactory : public IPlatformsFactory {
public:
    std::shared_ptr<RatingRequestManagerV2> CreateRatingRequestManager() override;
    std::unique_ptr<PlatformSettingBase> CreatePlatformSetting() override;
    /// The device's package manager would be asked for the first episode's launch entry; the engine has none.
    bool IsRH1ApplicatonInstaled() override;
    std::shared_ptr<IAchievementsWorker> CreateAchievementsWorker() override;
};

class PlatformsIosFactory : public IPlatformsFactory {
public:
    std::shared_ptr<RatingRequestManagerV2> CreateRatingRequestManager() override;
    std::unique_ptr<PlatformSettingBase> CreatePlatformSetting() override;
    bool IsRH1ApplicatonInstaled() override { return false; }
    std::shared_ptr<IAchievementsWorker> CreateAchievementsWorker() override;
};

class PlatformsPCFactory : public IPlatformsFactory {
public:
    /// The first episode's product folder, which takes the place of this game's in the save-data folder.
    static constexpr const char* FirstEpisodeProduct = "MournVale_AshenRites";

    std::shared_ptr<RatingRequestManagerV2> CreateRatingRequestManager() override;
    std::unique_ptr<PlatformSettingBase> CreatePlatformSetting() override;
    /// Looks for the first episode's common profile file beside this game's save-data folder.
    bool IsRH1ApplicatonInstaled() override;
    std::shared_ptr<IAchievementsWorker> CreateAchievementsWorker() override;
};

class PlatformsXBoxFactory : public IPlatformsFactory {
public:
    std::shared_ptr<RatingRequestManagerV2> CreateRatingRequestManager() override;
    std::unique_ptr<PlatformSettingBase> CreatePlatformSetting() override;
    bool IsRH1ApplicatonInstaled() override { return false; }
    std::shared_ptr<IAchievementsWorker> CreateAchievementsWorker() override;
};

class PlatformsSwitchFactory : public IPlatformsFactory {
public:
    std::shared_ptr<RatingRequestManagerV2> CreateRatingRequestManager() override;
    std::unique_ptr<PlatformSettingBase> CreatePlatformSetting() override;
    bool IsRH1ApplicatonInstaled() override { return false; }
    std::shared_ptr<IAchievementsWorker> CreateAchievementsWorker() override;
};

class PlatformsPS4Factory : public IPlatformsFactory {
public:
    std::shared_ptr<RatingRequestManagerV2> CreateRatingRequestManager() override;
    std::unique_ptr<PlatformSettingBase> CreatePlatformSetting() override;
    bool IsRH1ApplicatonInstaled() override { return false; }
    std::shared_ptr<IAchievementsWorker> CreateAchievementsWorker() override;
};

} // namespace VX
