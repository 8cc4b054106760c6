#pragma once

#include "AdvEngine/Game.h"

#include "Engine/Core/OrderedMap.h"

#include <map>
#include <string>

namespace VX {
class AddressableContentPackage;
class RootObject;
} // namespace VX

namespace OtherAnalyticsSystem {

/// Sums the time spent in each scene while content packs are still downloading, and reports the sums once every
/// pack is there.
class AnalyticsLoadDialogsTimeChecker : public Engine::Component {
public:
    static constexpr const char* PrefsKey = "AnalyticsLoadDialogsTimers";

    /// Seconds per scene, in the order the scenes were first left.
    const Engine::OrderedMap<std::string, double>& TotalSpendedTime() const { return _totalSpendedTime; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;
    void OnSceneLoaded(Engine::Ref<VX::RootObject> root);
    void OnSceneUnloaded(Engine::Ref<VX::RootObject> root);
    void OnDownloadEnded(bool success, Engine::Ref<VX::AddressableContentPackage> pack, std::string result);
    void Unsubscribe();

    std::map<std::string, double> _timers;
    Engine::OrderedMap<std::string, double> _totalSpendedTime;
    bool _subscribed = false;
};

} // namespace OtherAnalyticsSystem

namespace VX {
using OtherAnalyticsSystem::AnalyticsLoadDialogsTimeChecker;
}
