#include "Engine/UI/EventTrigger.h"

#include "Engine/Core/Declare.h"

ENGINE_ENUM(Engine::UI::EventTriggerType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick);
ENGINE_TYPE(Engine::UI::EventTrigger, Engine::Component);

namespace Engine::UI {

Event<EventData&>& EventTrigger::Add(EventTriggerType kind) {
    triggers.push_back({.eventID = kind});
    return triggers.back().callback;
}

void EventTrigger::Send(EventTriggerType kind, EventData& event) {
    // By index, and each event over a copy: a handler may add entries.
    for (size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID != kind) continue;
        const Event<EventData&> callback = triggers[i].callback;
        callback.Raise(event);
    }
}

} // namespace Engine::UI
