/*
 * Chooses the factory for the build's target and passes every request for a platform object
 * through it. The factory and the setting are made on first use and kept in shared slots, while
 * rating managers and achievements workers are requested from the factory on each call. The
 * advertising identifier is the exception: it comes from the engine's services and a player
 * setting.
 */
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"

#include "AdvEngine/Platforms/AchievementsWorkers.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsFactorys.h"
#include "AdvEngine/VXEngine/RatingRequest/RatingRequestManagerV2.h"
#include "Engine/Services/Files/Settings.h"
#include "Engine/Services/Platform/GalleryService.h"

#ifndef MOURNVALE_PLATFORM
// The value is pasted after "Target::", so it must be the exact name of an enumerator.
#define MOURNVALE_PLATFORM PC
#endif

namespace VX {
namespace {

struct Slots {
    std::unique_ptr<IPlatformsFactory> factory;
    std::unique_ptr<PlatformSettingBase> setting;
};

RunStatic<Slots> slots;

} // namespace

PlatformsManager::Target PlatformsManager::BuildTarget() { return Target::MOURNVALE_PLATFORM; }

std::unique_ptr<IPlatformsFactory> PlatformsManager::MakeFactory(Target target) {
    switch (target) {
    case Target::Android: return std::make_unique<PlatformsAndroidFactory>();
    case Target::Ios: return std::make_unique<PlatformsIosFactory>();
    case Target::PC: return std::make_unique<PlatformsPCFactory>();
    case Target::XBox: return std::make_unique<PlatformsXBoxFactory>();
    case Target::Switch: return std::make_unique<PlatformsSwitchFactory>();
    case Target::PS4: return std::make_unique<PlatformsPS4Factory>();
    }
    // Reached only by a value outside the listed targets, which then gets the desktop factory.
    return std::make_unique<PlatformsPCFactory>();
}

IPlatformsFactory& PlatformsManager::PlatformFactory() {
    if (!slots->factory) slots->factory = MakeFactory(BuildTarget());
    return *slots->factory;
}

PlatformSettingBase& PlatformsManager::PlatformSetting() {
    if (!slots->setting) slots->setting = CreatePlatformSetting();
    return *slots->setting;
}

// The kept setting belongs to the old factory, so it is dropped and the next PlatformSetting call
// makes a new one. References obtained earlier from PlatformFactory or PlatformSetting are invalid
// after this.
void PlatformsManager::UseFactory(Target target) {
    slots->factory = MakeFactory(target);
    slots->setting.reset();
}

std::unique_ptr<PlatformSettingBase> PlatformsManager::CreatePlatformSetting() {
    return PlatformFactory().CreatePlatformSetting();
}

std::shared_ptr<RatingRequestManagerV2> PlatformsManager::CreateRatingRequestManager() {
    return PlatformFactory().CreateRatingRequestManager();
}

bool PlatformsManager::IsRH1ApplicatonInstaled() { return PlatformFactory().IsRH1ApplicatonInstaled(); }

std::shared_ptr<IAchievementsWorker> PlatformsManager::CreateAchievementsWorker() {
    return PlatformFactory().CreateAchievementsWorker();
}

void PlatformsManager::RequestAdvertisingIdentifier(Callback<std::string, bool, std::string> done) {
    // The engine answers an empty id both while the player limits tracking and when the id cannot be kept; the
    // setting tells the two apart.
    const bool trackingEnabled = Settings::Text("advertisingTracking") == "allowed";
    // Both values are captured by copy, so the answer does not depend on this call's locals and
    // reports the tracking setting as it was at the time of the request.
    Services::AdvertisingId([done, trackingEnabled](std::string advertisingId, bool failed) {
        // A failure counts as an error only with tracking allowed; otherwise the caller gets false
        // and an empty error.
        const std::string error = failed && trackingEnabled ? "The advertising identifier could not be kept" : "";
        done(std::move(advertisingId), trackingEnabled, error);
    });
}

bool PlatformsManager::IsAdvertisingIdentifierUsable(const std::string& advertisingId, bool trackingEnabled,
                                                     const std::string& error) {
    // An empty id is refused even when tracking is allowed and no error was given.
    return trackingEnabled && error.empty() && !advertisingId.empty();
}

} // namespace VX
