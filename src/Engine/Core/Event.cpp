/*
 * Keeps an event's handlers in a shared list, copied before a change while anyone else holds it,
 * so other holders keep the list they have.
 */
#include "Engine/Core/Event.h"

#include <algorithm>

namespace Engine {

bool EventBase::HasListeners() const {
    return handlers_ && std::ranges::any_of(*handlers_, &CallbackBase::operator bool);
}

void EventBase::AddHandler(const CallbackBase& handler) {
    if (!handler) return;
    Handlers& handlers = Editable();
    // Many owners never unsubscribe. Sweeping them out before the list grows keeps it bounded at constant cost.
    if (handlers.size() == handlers.capacity()) {
        std::erase_if(handlers, [](const CallbackBase& entry) { return !entry; });
    }
    handlers.push_back(handler);
    OnHandlerAdded();
}

void EventBase::RemoveHandler(const CallbackBase& handler) {
    // Checked before Editable, so an unknown handler costs no copy and the search below cannot
    // miss.
    if (!ContainsHandler(handler)) return;
    Handlers& handlers = Editable();
    // Drops the latest equal entry. In A, B, A the match's base() is index 3, so index 2 goes.
    handlers.erase(std::find(handlers.rbegin(), handlers.rend(), handler).base() - 1);
}

bool EventBase::ContainsHandler(const CallbackBase& handler) const {
    return handlers_ && std::ranges::find(*handlers_, handler) != handlers_->end();
}

EventBase::Handlers& EventBase::Editable() {
    if (!handlers_) {
        handlers_ = std::make_shared<Handlers>();
    } else if (handlers_.use_count() > 1) {
        handlers_ = std::make_shared<Handlers>(*handlers_);
    }
    return *handlers_;
}

} // namespace Engine
