/*
 * Holds what the event kinds share: the event's name, the two ways to send it, and the conversion
 * of loosely typed parameters to text. The sender is used without a null test, so an event needs
 * one from construction on.
 */
#include "AdvEngine/VXEngine/Analytics/BaseOtherAnalyticsEvent.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticsSender_Service.h"
#include "Engine/Core/Type.h"

#include <fmt/format.h>

namespace OtherAnalyticsSystem {

BaseOtherAnalyticsEvent::BaseOtherAnalyticsEvent(OtherAnalyticsEventType eventType,
                                                 std::shared_ptr<IAnalyticsSender> analyticsSender)
    : _eventType(static_cast<int32_t>(eventType)), _analyticsSender(std::move(analyticsSender)) {}

std::string BaseOtherAnalyticsEvent::EventName() const {
    // The name comes from the enum value itself, so renaming a value changes the event that is
    // sent.
    return Engine::EnumName(static_cast<OtherAnalyticsEventType>(_eventType));
}

void BaseOtherAnalyticsEvent::Send() { _analyticsSender->SendEvent(EventName()); }

void BaseOtherAnalyticsEvent::Send(const Engine::AnalyticsParameters& parameters) {
    _analyticsSender->SendEvent(EventName(), parameters);
}

std::string ParamName(CustomParamsNames name) { return Engine::EnumName(name); }

// An index past the end gives none, which lets callers test for missing parameters without looking
// at the array's size.
std::optional<std::string> TextAt(const std::vector<AnalyticsParameter>& parameters, size_t index) {
    if (index >= parameters.size()) return std::nullopt;
    return std::visit(
        [](const auto& value) -> std::optional<std::string> {
            using T = std::decay_t<decltype(value)>;
            // The branches are resolved per type at compile time. bool has to come before the
            // arithmetic test, because it is an arithmetic type too and would be formatted as
            // "true" instead of "True".
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? "True" : "False";
            } else if constexpr (std::is_arithmetic_v<T>) {
                return fmt::format("{}", value);
            } else {
                // Compound values, such as a list of parameters, have no single text and count as
                // absent.
                return std::nullopt;
            }
        },
        parameters[index]);
}

} // namespace OtherAnalyticsSystem
