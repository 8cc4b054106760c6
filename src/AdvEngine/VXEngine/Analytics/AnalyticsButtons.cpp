/*
 * Turns button presses into AnalyticInPoint events, each carrying one authored string as its only
 * parameter.
 */
#include "AdvEngine/VXEngine/Analytics/AnalyticsButtons.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"

ENGINE_TYPE(OtherAnalyticsSystem::Button_AddToAnalytics, Engine::Component, AnaliticScreenName, OnPressButton);
ENGINE_TYPE(OtherAnalyticsSystem::Button_AddToAnalyticsSceenVisit, Engine::Component, CustomEventType, OnButtonPress);
ENGINE_TYPE(OtherAnalyticsSystem::Button_SendToAnalytics, VX::ButtonHandler, AnaliticEventName, AnalyticsEventType);

namespace OtherAnalyticsSystem {

void Button_AddToAnalytics::OnPressButton() {
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_ScreenVisit, {AnaliticScreenName});
}

void Button_AddToAnalyticsSceenVisit::OnButtonPress() {
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_UseBonusMaterials, {CustomEventType});
}

// The other two classes fix the event type in code. Here content picks it as well, so the authored
// name must be what the chosen event expects as its first parameter.
void Button_SendToAnalytics::OnButtonClick() { AnalyticInPoint::OutsideEvent(AnalyticsEventType, {AnaliticEventName}); }

} // namespace OtherAnalyticsSystem
