/*
 * Keeps track of which event system is current and which object it has selected, finds the widgets
 * under a screen point, and hands each ProcessCurrent call to an input module. An enabled system
 * takes the current place only if no active one holds it, and a disabled one passes it to another
 * active system. ProcessCurrent drops a selection that has become inactive before the module runs,
 * so the module does not start with it.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Core/Lists.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/InputModule.h"

ENGINE_TYPE(Engine::UI::EventSystem, Engine::Component, FirstSelected, SendNavigationEvents, DragThreshold);

namespace Engine::UI {

namespace {

RunStatic<Ref<EventSystem>> current;
RunStatic<bool> inputBlocked;

} // namespace

Ref<EventSystem> EventSystem::Current() {
    // A current system that is no longer active counts as none, which lets OnEnable put another in
    // its place.
    if (*current && current->Get()->IsActiveAndEnabled()) return *current;
    return nullptr;
}

void EventSystem::SetCurrent(Ref<EventSystem> system) {
    if (*current == system) return;
    *current = system;
    if (system && system->FirstSelected && !system->selected_) system->SetSelected(system->FirstSelected);
}

void EventSystem::OnEnable() {
    if (!Current()) SetCurrent(this);
}

void EventSystem::OnDisable() {
    if (*current != Ref<EventSystem>(this)) return;
    // Done before the hand-over, so that the selected object is told it lost the selection.
    SetSelected(nullptr);
    Ref<EventSystem> next;
    for (const Ref<EventSystem>& other : FindComponents<EventSystem>()) {
        if (other != Ref<EventSystem>(this) && other->IsActiveAndEnabled()) {
            next = other;
            break;
        }
    }
    *current = nullptr;
    // Without a successor both sides are null and SetCurrent returns at once, leaving the place
    // free for the next system enabled.
    SetCurrent(next);
}

void EventSystem::SetSelected(Ref<SceneObject> object) {
    // A handler that changes the selection from within OnDeselect or OnSelect is ignored, not
    // queued; this keeps the two events from nesting.
    if (selecting_ || object == selected_) return;
    selecting_ = true;
    EventData event;
    ExecuteEvents::Execute<DeselectHandler>(selected_, [&](DeselectHandler& handler) { handler.OnDeselect(event); });
    // Changed between the two events: during OnDeselect the old object is still the selected one,
    // during OnSelect the new one already is.
    selected_ = object;
    ExecuteEvents::Execute<SelectHandler>(selected_, [&](SelectHandler& handler) { handler.OnSelect(event); });
    selecting_ = false;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPoint) const {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPoint, hits);
    return hits;
}

void EventSystem::RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& hits) const {
    hits.clear();
    Lists::Borrowed graphics(graphics_);
    Graphic::InDrawOrder(*graphics);
    // Runs from the last drawn to the first, so the topmost hit comes first. If graphics 0 and 2
    // of three are hit, the results carry draw indices 2 and 0.
    for (int index = static_cast<int>(graphics->size()) - 1; index >= 0; --index) {
        const Ref<Graphic>& graphic = (*graphics)[index];
        if (!graphic->IsHitAt(screenPoint)) continue;
        // The graphic's own canvas may be nested, so the point is taken on the plane of the top
        // one, which is fitted to the screen or camera.
        const Vec3 world = graphic->GetCanvas()->RootCanvas()->ScreenToWorld(screenPoint);
        hits.push_back({&graphic->Owner(), graphic, world, index});
    }
}

Ref<InputModule> EventSystem::CurrentInputModule() const {
    // Asked every frame: the components are looked at in place rather than listed.
    const SceneObject& owner = Owner();
    for (int index = 0; index < owner.ComponentCount(); ++index) {
        auto* module = dynamic_cast<InputModule*>(&owner.ComponentAt(index));
        if (module && module->IsEnabled()) return module;
    }
    return nullptr;
}

bool EventSystem::Click(Ref<SceneObject> object) {
    if (!object || !object->IsActiveInHierarchy()) return false;
    PointerEventData pointer;
    pointer.current.object = object;
    // The press goes to the object or an ancestor that handles it, and the release goes to
    // whichever took the press. The click searches from the object again, so a different ancestor
    // may take it; the answer tells only whether something took the click.
    pointer.pointerPress = ExecuteEvents::ExecuteHierarchy<PointerDownHandler>(
        object, [&](PointerDownHandler& handler) { handler.OnPointerDown(pointer); });
    ExecuteEvents::Execute<PointerUpHandler>(pointer.pointerPress,
                                             [&](PointerUpHandler& handler) { handler.OnPointerUp(pointer); });
    pointer.clickCount = 1;
    return static_cast<bool>(ExecuteEvents::ExecuteHierarchy<PointerClickHandler>(
        object, [&](PointerClickHandler& handler) { handler.OnPointerClick(pointer); }));
}

void EventSystem::SetInputBlocked(bool blocked) { *inputBlocked = blocked; }

bool EventSystem::IsInputBlocked() { return *inputBlocked; }

void EventSystem::ProcessCurrent() {
    const Ref<EventSystem> system = Current();
    if (!system) return;
    if (system->selected_ && !system->selected_->IsActiveInHierarchy()) system->SetSelected(nullptr);
    if (const Ref<InputModule> module = system->CurrentInputModule()) Guard(module, [&] { module->Process(*system); });
}

} // namespace Engine::UI
