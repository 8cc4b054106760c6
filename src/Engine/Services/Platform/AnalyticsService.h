#pragma once

#include "Engine/Core/Callback.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

using AnalyticsValue = std::variant<std::string, int64_t, double, bool>;
/// Parameters keep their order.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// Counts what players do as named events. It starts in the background; events logged before it has started are
/// dropped, as a remote service would drop them.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    /// `started` comes in a later frame on the main thread; starting again just answers again.
    virtual void Start(Callback<bool> started) = 0;
    virtual bool IsStarted() const = 0;
    /// Answers whether the event was taken.
    virtual bool LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
    /// The installation's own id, once started; empty before.
    virtual std::string UserId() const = 0;
    /// The device's push token, passed on with the events.
    virtual void SetPushToken(std::string token) = 0;
};

namespace Services {

/// By default one that appends each event as a line of JSON to a file in the data folder.
AnalyticsService& Analytics();
void SetAnalytics(std::unique_ptr<AnalyticsService> service);

} // namespace Services
} // namespace Engine
