#pragma once

namespace Minigames {

/// Subscribes the handler to the event, or takes it off: one call for both halves of a component's life.
template <class Event> void Follow(Event& event, bool follow, const typename Event::Handler& handler) {
    if (follow) {
        event.Add(handler);
    } else {
        event.Remove(handler);
    }
}

} // namespace Minigames
