#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace Engine::UI {
class Scrollbar;
class Slider;
} // namespace Engine::UI

namespace VX {

class ButtonBase;

/// The hooks of a slider behaviour, for content that binds to them; the game raises none of these events.
class UISliderHandler : public Component {
public:
    bool incButtonChild = true;
    bool AlwaysClickAllow = false;
    std::vector<Ref<UI::Slider>> mSliders;
    std::vector<Ref<UI::Scrollbar>> mScrollbars;

    static inline StaticEvent<Ref<UISliderHandler>> OnStartBroadcast;
    static inline StaticEvent<Ref<UISliderHandler>, bool> OnZoneOverBroadcast;
    Event<Ref<ButtonBase>, bool> OnZoneOverEvent;
    Event<Ref<ButtonBase>, bool> OnSelectEvent;
    Event<> OnValueChangedEvent;

    static std::vector<Ref<UISliderHandler>>& GetSliderList();
};

} // namespace VX
