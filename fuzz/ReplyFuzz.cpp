// What servers answer, and the small settings files that tools and packages write.
#include "FuzzTarget.h"

#include "AdvEngine/Platforms/GameUpdateChecker.h"
#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsSettings.h"
#include "AdvEngine/VXEngine/AnalyticsDataSender/AnalyticsRequests.h"
#include "AdvEngine/VXEngine/Debug/DebugLoadAnyScenes.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "Engine/Core/Json.h"

using namespace VX;

// The update checker's list of published updates and the version file, and the analytics server's sign-in reply.
FUZZ_TARGET(reply, bytes) {
    const std::string text(bytes);
    (void)GameVersionInfo::Parse(text);
    (void)GameUpdateChecker::ParseUpdates(text);
    (void)AnalyticsSenderSystem::Requests::AnalyticsAuthData::Read(text);
}

// Tests.json for unattended runs, the analytics event lists and the developer's list of scenes.
FUZZ_TARGET(settings, bytes) {
    const std::string text(bytes);
    (void)TestsManager::ReadSettings(text);
    (void)DebugLoadAnyScenes::Parse(bytes);
    try {
        (void)OtherAnalyticsSystem::OtherAnalyticsSettings::Parse(text);
    } catch (const Engine::JsonError&) {
    }
}
