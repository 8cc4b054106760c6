/*
 * Picks the starting language: a choice saved in the shared profile data wins, otherwise the
 * question goes to a detector that fits the platform. The detector is kept for the run and shared
 * by its callers.
 */
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatform.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Localizations/LocalizationsPlatformBase.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

namespace VX {
namespace {

bool IsMobile() { return HasAny(PlatformsManager::PlatformSetting().CurrentPlatform, PlatformsEnum::Mobile); }

/// Made once per run, and again only if the platform itself is switched (as the developer tools can).
struct Detector {
    std::unique_ptr<LocalizationsPlatformBase> main;
    bool mobile = false;
};

RunStatic<Detector> detector;

} // namespace

LocalizationsPlatformBase& LocalizationsPlatform::main() {
    const bool mobile = IsMobile();
    // A change between mobile and desktop replaces the detector and destroys the old one, so a
    // reference from main() must not be held across a switch.
    if (!detector->main || detector->mobile != mobile) {
        detector->mobile = mobile;
        if (mobile) {
            detector->main = std::make_unique<LocalizationsPlatformMobile>();
        } else {
            detector->main = std::make_unique<LocalizationsPlatformStandalone>();
        }
    }
    return *detector->main;
}

void LocalizationsPlatform::GetCurrentLanguage(Callback<std::string> done) {
    if (Profile::IsGlobalVarExist(SELECTED_LANG_VAR, /*bCommon=*/true)) {
        // The saved name is passed on as it stands; neither the detector nor the list of supported
        // languages is consulted.
        return done(Profile::LoadGlobalVar<std::string>(SELECTED_LANG_VAR, /*bCommon=*/true));
    }
    main().GetSystemLang(std::move(done));
}

} // namespace VX
