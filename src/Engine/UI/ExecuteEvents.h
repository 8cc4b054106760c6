#pragma once

#include "Engine/Scenes/SceneObject.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine::UI::ExecuteEvents {

/// The enabled components of the object that take this kind of event.
template <class Handler> std::vector<Handler*> HandlersOn(const SceneObject& object) {
    std::vector<Handler*> handlers;
    if (!object.IsActiveInHierarchy()) return handlers;
    for (int index = 0; index < object.ComponentCount(); ++index) {
        Component& component = object.ComponentAt(index);
        if (!component.IsEnabled()) continue;
        if (auto* handler = dynamic_cast<Handler*>(&component)) handlers.push_back(handler);
    }
    return handlers;
}

/// Sends the event to every handler on the object; answers whether there was one. A handler that throws costs an
/// error line.
template <class Handler, class Send> bool Execute(Ref<SceneObject> object, Send send) {
    if (!object) return false;
    const std::vector<Handler*> handlers = HandlersOn<Handler>(*object);
    for (Handler* handler : handlers) {
        const Ref<Component> owner = dynamic_cast<Component*>(handler);
        if (owner) Guard(owner, [&] { send(*handler); });
    }
    return !handlers.empty();
}

/// The object itself or its nearest ancestor with a handler of that kind.
template <class Handler> Ref<SceneObject> HandlerOf(Ref<SceneObject> object) {
    for (Ref<SceneObject> at = object; at; at = at->Parent()) {
        if (!HandlersOn<Handler>(*at).empty()) return at;
    }
    return nullptr;
}

/// Sends the event to the nearest object with a handler, from `object` up; answers that object.
template <class Handler, class Send> Ref<SceneObject> ExecuteHierarchy(Ref<SceneObject> object, Send send) {
    const Ref<SceneObject> target = HandlerOf<Handler>(object);
    Execute<Handler>(target, send);
    return target;
}

} // namespace Engine::UI::ExecuteEvents
