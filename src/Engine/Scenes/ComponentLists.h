#pragma once

#include "Engine/Scenes/Component.h"

namespace Engine {

/// The components of the run, listed by class and by the callbacks they are owed, and the steps of the frame that make
/// those calls.
class ComponentLists {
public:
    /// Repeats until no component is waiting for its first frame.
    static void RunFirstFrames();
    /// In the order the components were enabled.
    static void Run(FrameHook hook);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    /// In no order, templates included. Tests one component of each class.
    static std::vector<Component*> OfKind(bool (*matches)(const Component&));
    /// The same into `found`, which it clears first.
    static void OfKind(bool (*matches)(const Component&), std::vector<Component*>& found);

private:
    friend class Component;

    static void Add(Component& component);
    static void Remove(Component& component);
    static void Resume(Component& component);
    static void Suspend(Component& component);
    static void DoesNotUse(Component& component, FrameHook hook);

    static void Unlist(Component& component, size_t hook);
    static void Compact(size_t hook);
    static void Notify(const std::function<void(Component&)>& call);
};

} // namespace Engine
