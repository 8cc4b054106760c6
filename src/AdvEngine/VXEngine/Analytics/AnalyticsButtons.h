#pragma once

#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsEventType.h"
#include "AdvEngine/VXEngine/Interface/ButtonHandler.h"

// Components that report a press of the interface button they are bound to.

namespace OtherAnalyticsSystem {

/// Reports a screen visit named by content; its OnPressButton is bound to a button.
class Button_AddToAnalytics : public Engine::Component {
public:
    std::string AnaliticScreenName;
    void OnPressButton();
};

/// Reports a use of bonus material of the authored kind; its OnButtonPress is bound to a button.
class Button_AddToAnalyticsSceenVisit : public Engine::Component {
public:
    std::string CustomEventType;
    void OnButtonPress();
};

/// A button behaviour whose click reports the authored event with the authored name.
class Button_SendToAnalytics : public VX::ButtonHandler {
public:
    std::string AnaliticEventName;
    OtherAnalyticsEventType AnalyticsEventType = OtherAnalyticsEventType::AdvEvent_ScreenVisit;
    void OnButtonClick() override;
};

} // namespace OtherAnalyticsSystem
