#pragma once

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Analytics/CustomParamsNames.h"

#include <memory>

namespace OtherAnalyticsSystem {

class IAnalyticsSender;

/// One kind of in-game event: what it needs of the settings, the game events it listens to, and how it is sent.
class BaseOtherAnalyticsEvent {
public:
    BaseOtherAnalyticsEvent(OtherAnalyticsEventType eventType, std::shared_ptr<IAnalyticsSender> analyticsSender);
    virtual ~BaseOtherAnalyticsEvent() = default;

    /// The event raised from outside, with its parameter array.
    virtual void Custom(const std::vector<AnalyticsParameter>& parameters) = 0;
    /// Removes the subscriptions Subscribe made.
    virtual void Discard() {}
    /// Subscribes to the game events this kind listens to; the worker calls it once, right after making it.
    virtual void Subscribe() {}

    int32_t EventType() const { return _eventType; }
    std::string EventName() const;

protected:
    void Send();
    void Send(const Engine::AnalyticsParameters& parameters);

    int32_t _eventType;
    std::shared_ptr<IAnalyticsSender> _analyticsSender;
};

/// A parameter's key as sent.
std::string ParamName(CustomParamsNames name);
/// The parameter array's value at `index` as text: numbers in the default format, none when absent.
std::optional<std::string> TextAt(const std::vector<AnalyticsParameter>& parameters, size_t index);

} // namespace OtherAnalyticsSystem
