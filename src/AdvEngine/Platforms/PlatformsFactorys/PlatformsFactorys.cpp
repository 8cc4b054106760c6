#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsFactorys.h"

#include "AdvEngine/Game.h"
#include "AdvEngine/Platforms/PlatformsFactorys/ApplicationSaveNames.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"
#include "Engine/Services/Files/Files.h"

namespace VX {

std::shared_ptr<RatingRequestManagerV2> NewRatingRequestManager() { return std::make_shared<RatingRequestManagerV2>(); }

bool PlatformsAndroidFactory::IsRH1ApplicatonInstaled() {
    // The engine offers no device package manager to ask for the first episode's launch entry, so here it counts
    // as not installed.
    Log::Info(" ********LaunchOtherApp ");
    return false;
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

} // namespace VX
