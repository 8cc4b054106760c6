#pragma once

#include "AdvEngine/Game.h"

#include <map>
#include <set>
#include <string>

namespace VX {
class AddressableContentPackage;
}

namespace OtherAnalyticsSystem {

/// Download measurements kept between runs: per content pack (by name) when it began and ended to hold the player
/// up, which packs are still being measured, and running average speeds in megabytes per second (0: none yet).
struct AnalyticsLocketTimeCheckerStatus {
    std::map<std::string, float> AddressablesLoadTimeStart;
    std::map<std::string, float> AddressablesLoadTimeEnd;
    std::set<std::string> CurrentAddressablesLoading;
    float MobileDataMedium = 0;
    float WiFiDataMedium = 0;
};

/// Measures how long the player waited for content packs and how fast they came, and reports it once when every
/// pack is there.
class AnalyticsLockedTimeChecker : public Engine::Component {
public:
    static constexpr const char* PrefsKey = "AnalyticsLockedTimeChecker_Info";
    /// The highest average speed kept.
    static constexpr float MaxMedium = 10000;

    const AnalyticsLocketTimeCheckerStatus& Status() const { return _status; }

    void OnDownloadStarted(Engine::Ref<VX::AddressableContentPackage> pack);
    void OnDownloadProgress(Engine::Ref<VX::AddressableContentPackage> pack, float progress);
    void OnDownloadEnded(bool success, Engine::Ref<VX::AddressableContentPackage> pack, std::string result);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void RegisterStart(const std::string& pack);
    void Save() const;

    AnalyticsLocketTimeCheckerStatus _status;
    float _previousProgress = 0;
    float _previousTime = 0;
    bool _subscribed = false;
};

} // namespace OtherAnalyticsSystem

namespace VX {
using OtherAnalyticsSystem::AnalyticsLockedTimeChecker;
}
