#pragma once

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"

#include <memory>

namespace OtherAnalyticsSystem {

class BaseOtherAnalyticsEvent;
class IAnalyticsSender;

/// Makes one object per kind of event, in a fixed order (their handlers of one game event run in that order), and
/// hands each outside event to the objects of its type.
class OtherAnalyticsWorker_Service : public IOtherAnalyticsWorker {
public:
    OtherAnalyticsWorker_Service(OtherAnalyticsSettings analyticsSettings,
                                 Engine::Callback<std::string> analyticsSendCallback);

    void OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters) override;
    void Discard() override;
    const std::vector<std::shared_ptr<BaseOtherAnalyticsEvent>>& Events() const { return _analyticsEvents; }

private:
    void Add(std::shared_ptr<BaseOtherAnalyticsEvent> event);

    OtherAnalyticsSettings _analyticsSettings;
    std::shared_ptr<IAnalyticsSender> _sender;
    std::vector<std::shared_ptr<BaseOtherAnalyticsEvent>> _analyticsEvents;
};

} // namespace OtherAnalyticsSystem
