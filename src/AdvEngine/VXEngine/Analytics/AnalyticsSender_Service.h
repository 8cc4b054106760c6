#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Services/Platform/AnalyticsService.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OtherAnalyticsSystem {

/// Hands named events to the platform's analytics service.
class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SendEvent(const std::string& name, const Engine::AnalyticsParameters& parameters) = 0;
};

/// Starts the platform's analytics service in the background and sends to it once it has started; events given
/// before that wait in memory and go, in order, when it has. Every event is told to the callback when it is given.
class AnalyticsSender_Service : public IAnalyticsSender, public std::enable_shared_from_this<AnalyticsSender_Service> {
public:
    explicit AnalyticsSender_Service(Engine::Callback<std::string> analyticsSendCallback);

    /// Begins the service's start; separate from construction so that the answer can reach this sender.
    void Start();
    void SendEvent(const std::string& name) override;
    void SendEvent(const std::string& name, const Engine::AnalyticsParameters& parameters) override;
    bool IsInit() const { return isInit_; }

private:
    void OnStarted(bool started);

    Engine::Callback<std::string> analyticsSendCallback_;
    bool isInit_ = false;
    /// Given before the service started; once-only markers are already set for them, so they must not be lost.
    std::vector<std::pair<std::string, Engine::AnalyticsParameters>> pending_;
};

} // namespace OtherAnalyticsSystem
