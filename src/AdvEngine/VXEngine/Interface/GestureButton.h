#pragma once

#include "AdvEngine/Game.h"
#include "Engine/UI/EventHandlers.h"

namespace VX {

/// Tells listeners when the pointer enters or leaves its object.
class GestureButton : public Component, public UI::PointerEnterHandler, public UI::PointerExitHandler {
public:
    using ZoneOverHandler = Callback<Ref<SceneObject>, bool>;

    Event<Ref<SceneObject>, bool> OnZoneOverEvent;

    void AddZoneOverListener(const ZoneOverHandler& handler) { OnZoneOverEvent.Add(handler); }
    void RemoveZoneOverListener(const ZoneOverHandler& handler) { OnZoneOverEvent.Remove(handler); }
    void OnPointerEnter(UI::PointerEventData& event) override;
    void OnPointerExit(UI::PointerEventData& event) override;

    /// Relays the pointer's entering and leaving through an event trigger on the object as well, for scenes that
    /// want the relay at run time; each then reaches the listeners twice.
    void InitEventTrigger();
    void OnPoinerEnter(UI::EventData& event);
    void OnPoinerExit(UI::EventData& event);
};

} // namespace VX
