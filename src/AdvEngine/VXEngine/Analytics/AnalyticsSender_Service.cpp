/*
 * Passes events to the platform's analytics service, or queues them in pending_ until OnStarted
 * reports success. Start has to be called once the sender is held by a shared_ptr, because it
 * hands the service a callback made with shared_from_this.
 */
#include "AdvEngine/VXEngine/Analytics/AnalyticsSender_Service.h"

#include "Engine/Core/Log.h"

namespace OtherAnalyticsSystem {

AnalyticsSender_Service::AnalyticsSender_Service(Engine::Callback<std::string> analyticsSendCallback)
    : analyticsSendCallback_(std::move(analyticsSendCallback)) {}

void AnalyticsSender_Service::Start() {
    Engine::Log::Info("Analytics: starting the service");
    Engine::Services::Analytics().Start(
        Engine::Callback<bool>(shared_from_this(), &AnalyticsSender_Service::OnStarted));
}

void AnalyticsSender_Service::OnStarted(bool started) {
    isInit_ = started;
    Engine::Log::Info(started ? "Analytics: the service has started" : "Analytics: the service did not start");
    // After a failed start isInit_ stays false, so queued events remain and new ones join them.
    if (!started) return;
    // The queue is taken out of the member before the loop, so nothing that happens during sending
    // can change the list being walked.
    for (auto& [name, parameters] : std::exchange(pending_, {})) {
        Engine::Services::Analytics().LogEvent(name, parameters);
    }
}

void AnalyticsSender_Service::SendEvent(const std::string& name) { SendEvent(name, {}); }

void AnalyticsSender_Service::SendEvent(const std::string& name, const Engine::AnalyticsParameters& parameters) {
    if (isInit_) {
        Engine::Services::Analytics().LogEvent(name, parameters);
    } else {
        // Name and parameters are copied, as the caller's references need not outlive this call.
        pending_.emplace_back(name, parameters);
    }
    analyticsSendCallback_(name);
}

} // namespace OtherAnalyticsSystem
