#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsFactorys.h"

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/AchievementsWorkers.h"
#include "AdvEngine/Platforms/PlatformsFactorys/ApplicationSaveNames.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettings.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"
#include "Engine/Services/Files/Files.h"

namespace VX {
namespace {

std::shared_ptr<RatingRequestManagerV2> NewRatingRequestManager() { return std::make_shared<RatingRequestManagerV2>(); }

} // namespace

std::shared_ptr<RatingRequestManagerV2> PlatformsAndroidFactory::CreateRatingRequestManager() {
    return NewRatingRequestManager();
}
std::unique_ptr<PlatformSettingBase> PlatformsAndroidFactory::CreatePlatformSetting() {
    return std::make_unique<PlatformSettingAndroid>();
}
std::shared_ptr<IAchievementsWorker> PlatformsAndroidFactory::CreateAchievementsWorker() {
    return std::make_shared<AndroidAchievementsWorker>();
}

bool PlatformsAndroidFactory::IsRH1ApplicatonInstaled() {
    // The engine offers no device package manager to ask for the first episode's launch entry, so here it counts
    // as not installed.
    Log::Info(" ********LaunchOtherApp ");
    return false;
}

std::shared_ptr<RatingRequestManagerV2> PlatformsIosFactory::CreateRatingRequestManager() {
    return NewRatingRequestManager();
}
std::unique_ptr<PlatformSettingBase> PlatformsIosFactory::CreatePlatformSetting() {
    return std::make_unique<PlatformSettingIos>();
}
std::shared_ptr<IAchievementsWorker> PlatformsIosFactory::CreateAchievementsWorker() {
    return std::make_shared<IosAchievementsWorker>();
}

std::shared_ptr<RatingRequestManagerV2> PlatformsPCFactory::CreateRatingRequestManager() {
    return NewRatingRequestManager();
}
std::unique_ptr<PlatformSettingBase> PlatformsPCFactory::CreatePlatformSetting() {
    return std::make_unique<PlatformSettingPC>();
}
std::shared_ptr<IAchievementsWorker> PlatformsPCFactory::CreateAchievementsWorker() {
    return std::make_shared<BaseAchievementsWorker>();
}

bool PlatformsPCFactory::IsRH1ApplicatonInstaled() {
    std::string path = vxApplication::GetAppSaveDataPath();
    const std::optional<ApplicationSaveNames> names = ApplicationSaveNames::Current();
    const std::string product = names ? names->product : std::string();
    if (!product.empty()) {
        for (size_t at = path.find(product); at != std::string::npos; at = path.find(product, at)) {
            path.replace(at, product.size(), FirstEpisodeProduct);
            at += std::string_view(FirstEpisodeProduct).size();
        }
    }
    return Files::Exists(path + "/Profiles/common.dat");
}

std::shared_ptr<RatingRequestManagerV2> PlatformsXBoxFactory::CreateRatingRequestManager() {
    return NewRatingRequestManager();
}
std::unique_ptr<PlatformSettingBase> PlatformsXBoxFactory::CreatePlatformSetting() {
    return std::make_unique<PlatformSettingXBox>();
}
std::shared_ptr<IAchievementsWorker> PlatformsXBoxFactory::CreateAchievementsWorker() {
    return std::make_shared<XBoxCoreAchievementsWorker>();
}

std::shared_ptr<RatingRequestManagerV2> PlatformsSwitchFactory::CreateRatingRequestManager() {
    return NewRatingRequestManager();
}
std::unique_ptr<PlatformSettingBase> PlatformsSwitchFactory::CreatePlatformSetting() {
    return std::make_unique<PlatformSettingSwitch>();
}
std::shared_ptr<IAchievementsWorker> PlatformsSwitchFactory::CreateAchievementsWorker() {
    return std::make_shared<BaseAchievementsWorker>();
}

std::shared_ptr<RatingRequestManagerV2> PlatformsPS4Factory::CreateRatingRequestManager() {
    return NewRatingRequestManager();
}
std::unique_ptr<PlatformSettingBase> PlatformsPS4Factory::CreatePlatformSetting() {
    return std::make_unique<PlatformSettingPS4>();
}
std::shared_ptr<IAchievementsWorker> PlatformsPS4Factory::CreateAchievementsWorker() {
    return std::make_shared<BaseAchievementsWorker>();
}

} // namespace VX
