/*
 * Keeps the run's components in three kinds of list: by class for searches, awaiting their first
 * frame, and one per frame hook. Add and Remove frame a component's whole life, while Resume and
 * Suspend follow its being enabled. Resume sends a newcomer to the waiting list; RunFirstFrames
 * moves it on to the hook lists, which Run walks. Components store their own places in the class
 * and hook lists, so leaving needs no search, but whatever moves an entry must update its place.
 */
#include "Engine/Scenes/ComponentLists.h"

#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Type.h"

#include <bitset>

namespace Engine {
namespace {

struct ClassEntry {
    std::vector<Component*> instances;
    // Set when a default callback runs, and from then on Resume leaves the whole class off that
    // hook's list.
    std::bitset<kFrameHookCount> unusedHooks;
};

/// A component that leaves is nulled in place, so the list can change while it is walked.
struct HookList {
    std::vector<Component*> components;
    bool hasGaps = false;
};

struct Lists {
    std::vector<ClassEntry> classes;
    // Refs, as a component may be destroyed while it waits. Suspend does not remove it, so one
    // disabled and enabled again can be here twice.
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::array<HookList, kFrameHookCount> hooks;
};

RunStatic<Lists> lists;

// The reference holds only until a class with a higher index makes the vector grow.
ClassEntry& ClassOf(const Component& component) {
    const size_t index = component.GetType().index;
    if (index >= lists->classes.size()) lists->classes.resize(index + 1);
    return lists->classes[index];
}

} // namespace

void ComponentLists::RunFirstFrames() {
    std::vector<Ref<Component>>& waiting = lists->awaitingFirstFrame;
    // By index, since a callback may enable more components, which join the end and are handled in
    // this same pass.
    for (size_t i = 0; i < waiting.size(); ++i) {
        Component* component = waiting[i].Get();
        // The flag lets a component listed twice through once. One that is not running is dropped,
        // and Resume lists it again when it is enabled.
        if (!component || !component->running_ || std::exchange(component->hadFirstFrame_, true)) continue;
        // `hadFirstFrame_` is now set, so this enters the hook lists. It precedes the callback so
        // that a component disabling itself there is taken off again.
        Resume(*component);
        Guard(component, [component] { component->OnFirstFrame(); });
    }
    waiting.clear();
}

void ComponentLists::Run(FrameHook hook) {
    // In the order of FrameHook, whose value is the index.
    static constexpr std::array kCallbacks{&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame,
                                           &Component::OnOverlay};
    const auto index = static_cast<size_t>(hook);
    Compact(index);
    const std::vector<Component*>& components = lists->hooks[index].components;
    // The count is fixed at the start, so components enabled by these callbacks wait for the next
    // Run. Entries are read anew through the vector, which may have moved as it grew.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        if (Component* component = components[i]) Guard(component, [&] { (component->*kCallbacks[index])(); });
    }
}

void ComponentLists::NotifyFocus(bool focused) {
    Notify([focused](Component& component) { component.OnFocus(focused); });
}

void ComponentLists::NotifyQuit() { Notify(&Component::OnQuit); }

std::vector<Component*> ComponentLists::OfKind(bool (*matches)(const Component&)) {
    std::vector<Component*> found;
    OfKind(matches, found);
    return found;
}

void ComponentLists::OfKind(bool (*matches)(const Component&), std::vector<Component*>& found) {
    found.clear();
    for (const ClassEntry& entry : lists->classes) {
        // One instance speaks for its class, so `matches` must depend on the type alone.
        if (entry.instances.empty() || !matches(*entry.instances.front())) continue;
        found.insert(found.end(), entry.instances.begin(), entry.instances.end());
    }
}

void ComponentLists::Add(Component& component) {
    std::vector<Component*>& instances = ClassOf(component).instances;
    component.typeSlot_ = instances.size();
    instances.push_back(&component);
}

void ComponentLists::Remove(Component& component) {
    Suspend(component);
    std::vector<Component*>& instances = ClassOf(component).instances;
    // The last instance fills the gap: removing slot 1 of four moves slot 3 there and leaves
    // three. This is why the class lists have no order.
    instances.back()->typeSlot_ = component.typeSlot_;
    instances[component.typeSlot_] = instances.back();
    instances.pop_back();
}

void ComponentLists::Resume(Component& component) {
    if (!component.hadFirstFrame_) {
        lists->awaitingFirstFrame.emplace_back(component);
        return;
    }
    const std::bitset<kFrameHookCount> unused = ClassOf(component).unusedHooks;
    for (size_t hook = 0; hook < kFrameHookCount; ++hook) {
        if (unused[hook]) continue;
        std::vector<Component*>& components = lists->hooks[hook].components;
        // The component must not be on the list already, or its old entry could no longer be
        // found; CatchUp resumes only one that was not running.
        component.hookSlots_[hook] = static_cast<int>(components.size());
        components.push_back(&component);
    }
}

void ComponentLists::Suspend(Component& component) {
    for (size_t hook = 0; hook < kFrameHookCount; ++hook) Unlist(component, hook);
}

void ComponentLists::DoesNotUse(Component& component, FrameHook hook) {
    ClassOf(component).unusedHooks.set(static_cast<size_t>(hook));
    Unlist(component, static_cast<size_t>(hook));
}

void ComponentLists::Unlist(Component& component, size_t hook) {
    // -1 means not listed, so leaving twice does no harm.
    const int slot = std::exchange(component.hookSlots_[hook], -1);
    if (slot < 0) return;
    lists->hooks[hook].components[slot] = nullptr;
    lists->hooks[hook].hasGaps = true;
}

void ComponentLists::Compact(size_t hook) {
    HookList& list = lists->hooks[hook];
    if (!std::exchange(list.hasGaps, false)) return;
    // Keeps the order and renumbers: in [A, null, B], B goes from slot 2 to 1. Doing this during a
    // walk of the same list would make it skip entries.
    std::erase(list.components, nullptr);
    int slot = 0;
    for (Component* component : list.components) component->hookSlots_[hook] = slot++;
}

void ComponentLists::Notify(const std::function<void(Component&)>& call) {
    for (const Ref<Component> component : FindComponents<Component>()) {
        // An earlier callback may have destroyed this one, in which case its Ref is empty.
        if (component && component->created_) Guard(component, [&] { call(*component); });
    }
}

} // namespace Engine
