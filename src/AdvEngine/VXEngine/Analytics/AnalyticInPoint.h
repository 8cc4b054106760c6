#pragma once

#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsEventType.h"
#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsSettings.h"

#include "Engine/Core/Event.h"
#include "Engine/Services/Platform/AnalyticsService.h"

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace OtherAnalyticsSystem {

/// Dialog ids with the seconds each took to open.
using DialogTimes = std::vector<std::pair<std::string, double>>;
/// One value of an event's parameter array: a plain value, a ready parameter map (hint answers) or dialog times.
using AnalyticsParameter = std::variant<std::string, int64_t, double, bool, Engine::AnalyticsParameters, DialogTimes>;

/// Takes an in-game event and reports it.
class IOtherAnalyticsWorker {
public:
    virtual ~IOtherAnalyticsWorker() = default;
    virtual void OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters) = 0;
    /// Stops listening to the game; the worker is being replaced.
    virtual void Discard() {}
};

/// Where every in-game analytics event goes in. Most events are reported once per installation: their markers are
/// booleans "Analytics_" + key in the profile data that all profiles share.
class AnalyticInPoint {
public:
    /// Raised with the name of each event sent.
    static Engine::StaticEvent<std::string> OnAnalyticsSended;

    /// Reads "Analytics/OtherAnalyticSettings" and makes the workers: none when the settings are missing or empty.
    static void Init();
    static void LoadSettings();
    static void CreateAnalyticsWorker();
    /// Hands the event to every worker, in order; nothing before Init or without workers.
    static void OutsideEvent(OtherAnalyticsEventType eventType, const std::vector<AnalyticsParameter>& parameters = {});
    static void OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters = {});
    /// What the sender calls after each event it was given.
    static void AnalyticsSendCallback(std::string name);

    /// True when the marker "Analytics_" + key is already set; otherwise sets it and answers false.
    static bool IsAlreadyAdded(const std::string& key);
    /// The same with the marker "Analytics_" + key + "_" + prefix.
    static bool IsAlreadyAdded(const std::string& prefix, const std::string& key);

    /// Absent when the resource is missing, empty or unreadable.
    static const std::optional<OtherAnalyticsSettings>& Settings();
    static bool IsInitialized();
    /// Adds a worker after Init, as a platform with a second analytics service would.
    static void AddWorker(std::shared_ptr<IOtherAnalyticsWorker> worker);
};

} // namespace OtherAnalyticsSystem

namespace VX {
using OtherAnalyticsSystem::AnalyticInPoint;
using OtherAnalyticsSystem::AnalyticsParameter;
using OtherAnalyticsSystem::IOtherAnalyticsWorker;
} // namespace VX
