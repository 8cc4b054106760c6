#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scenes/Component.h"
#include "Engine/UI/EventHandlers.h"

#include <vector>

namespace Engine::UI {

enum class EventTriggerType { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick };

/// Passes the pointer events that reach its object on to whatever each entry names, for objects that take pointer
/// events without a handler of their own.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerEnter;
        Event<EventData&> callback;
    };

    /// In the order added; every entry of a kind is called. Set up by code, through Add.
    std::vector<Entry> triggers;

    /// Appends an entry and answers its event, to subscribe to.
    Event<EventData&>& Add(EventTriggerType kind);

    void OnPointerEnter(PointerEventData& event) override { Send(EventTriggerType::PointerEnter, event); }
    void OnPointerExit(PointerEventData& event) override { Send(EventTriggerType::PointerExit, event); }
    void OnPointerDown(PointerEventData& event) override { Send(EventTriggerType::PointerDown, event); }
    void OnPointerUp(PointerEventData& event) override { Send(EventTriggerType::PointerUp, event); }
    void OnPointerClick(PointerEventData& event) override { Send(EventTriggerType::PointerClick, event); }

private:
    void Send(EventTriggerType kind, EventData& event);
};

} // namespace Engine::UI
