/*
 * Hands the interface from one event system to the next as objects come and go. The list's last
 * entry is the one meant to be in charge: adding switches to the new object, and removing switches
 * back to whichever is then last.
 */
#include "AdvEngine/VXEngine/Input/EventSystemManager.h"

#include "Engine/UI/EventSystem.h"

#include <algorithm>

ENGINE_TYPE(VX::EventSystemManager, Engine::Component);

namespace VX {

namespace {

Ref<UI::EventSystem> EventSystemOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<UI::EventSystem>() : nullptr;
}

void Enable(const Ref<UI::EventSystem>& events) {
    events->SetEnabled(true);
    UI::EventSystem::SetCurrent(events);
}

} // namespace

void EventSystemManager::AddEventSystem(Ref<SceneObject> obj) {
    const Ref<UI::EventSystem> events = EventSystemOf(obj);
    if (!events) return;
    Enable(events);
    if (!objects.empty()) {
        // When the last object is announced again, this comparison stops it from disabling the
        // system just enabled.
        if (const Ref<UI::EventSystem> previous = EventSystemOf(objects.back()); previous && previous != events) {
            previous->SetEnabled(false);
        }
    }
    objects.push_back(obj);
}

void EventSystemManager::RemoveEventSystem(Ref<SceneObject> obj) {
    if (const auto listed = std::ranges::find(objects, obj); listed != objects.end()) objects.erase(listed);
    // Dead references go too, so that back() below is a living object.
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
    if (objects.empty()) return;
    if (const Ref<UI::EventSystem> last = EventSystemOf(objects.back())) Enable(last);
}

} // namespace VX
