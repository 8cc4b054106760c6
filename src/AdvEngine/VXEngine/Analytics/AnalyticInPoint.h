#pragma once

#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsEventType.h"

#include "Engine/Core/Event.h"
#include "Engine/Services/Platform/AnalyticsService.h"

#include <memory>
#include <string>
#include <vector>

namespace VX {

/// One parameter of an in-game analytics event.
using AnalyticsParameter = Engine::AnalyticsValue;

/// Takes an in-game event and reports it.
class IOtherAnalyticsWorker {
public:
    virtual ~IOtherAnalyticsWorker() = default;
    virtual void OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// Where every in-game analytics event goes in.
class AnalyticInPoint {
public:
    /// Raised with the name of each event sent.
    static Engine::StaticEvent<std::string> OnAnalyticsSended;

    /// Reads "Analytics/OtherAnalyticSettings" and makes the workers: none when the settings are missing.
    static void Init();
    /// Hands the event to every worker, in order; nothing before Init or without workers.
    static void OutsideEvent(OtherAnalyticsEventType eventType, const std::vector<AnalyticsParameter>& parameters = {});
    static void OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters = {});

    static bool IsInitialized();
    /// For tests: adds a worker after Init.
    static void AddWorker(std::shared_ptr<IOtherAnalyticsWorker> worker);
};

} // namespace VX
