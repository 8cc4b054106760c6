#include "AdvEngine/VXEngine/Input/GestureManager.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Input/ZoomableObject.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"

#include <algorithm>

ENGINE_TYPE(VX::GestureManager, Engine::Component);

namespace VX {

namespace {

RunStatic<Ref<GestureManager>> existing;

} // namespace

Ref<GestureManager> GestureManager::IfExists() { return *existing; }

void GestureManager::OnCreate() { *existing = this; }

// A focus change or the cursor hiding or showing ends the hover.
void GestureManager::OnEnable() {
    vxApplication::OnGameFocused.Add(this, &GestureManager::ResetMouseOver);
    PlayerCursor::OnCursorHide.Add(this, &GestureManager::ResetMouseOver);
}

void GestureManager::OnDisable() {
    vxApplication::OnGameFocused.Remove(this, &GestureManager::ResetMouseOver);
    PlayerCursor::OnCursorHide.Remove(this, &GestureManager::ResetMouseOver);
}

void GestureManager::AddGestureObject(Ref<GestureObjectBase> object) {
    if (std::ranges::find(gestureObjects_, object) != gestureObjects_.end()) return;
    gestureObjects_.push_back(object);
    gestureObjectsListIsDirty_ = true;
}

void GestureManager::RemoveGestureObject(Ref<GestureObjectBase> object) {
    if (!object) return;
    if (object == overZone_) ResetMouseOver();
    if (const Ref<DragableObject> dragable = object.As<DragableObject>()) {
        for (const auto& [finger, captured] : std::map(capturedObjects_)) {
            if (captured == object) DragEnd(dragable, finger);
        }
    }
    std::erase(gestureObjects_, object);
    if (zoomObject_ == object) zoomObject_ = nullptr;
}

// Priority descending, stable so that equal priorities keep their order of registration.
void GestureManager::OnLateFrame() {
    if (!gestureObjectsListIsDirty_) return;
    gestureObjectsListIsDirty_ = false;
    std::erase_if(gestureObjects_, [](const Ref<GestureObjectBase>& object) { return !object; });
    std::ranges::stable_sort(gestureObjects_, std::greater(),
                             [](const Ref<GestureObjectBase>& object) { return object->Priority(); });
}

void GestureManager::SetOverZone(Ref<GestureObjectBase> object) {
    if (object == overZone_) return;
    ResetMouseOver();
    overZone_ = object;
    if (object) object->ZoneOver(true);
}

void GestureManager::ResetMouseOver() {
    const Ref<GestureObjectBase> over = std::exchange(overZone_, nullptr);
    if (over) over->ZoneOver(false);
}

bool GestureManager::HidesCursor(const DragableObject& object) {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return object.HideCursorIcon && input && (input->IsMouseActive() || input->IsGamepadActive());
}

bool GestureManager::DragStart(Ref<DragableObject> object, int finger) {
    if (!object || capturedObjects_.contains(finger) || IsObjectCaptured(object)) return false;
    // Asked first: making the input manager on this first use would release the capture.
    const bool hideCursor = HidesCursor(*object);
    if (!object->DragStart()) return false;
    capturedObjects_[finger] = object;
    if (hideCursor) PlayerCursor::SetVisible(false, &object->Owner());
    return true;
}

void GestureManager::DragEnd(Ref<DragableObject> object, int finger) {
    const auto captured = capturedObjects_.find(finger);
    if (!object || captured == capturedObjects_.end() || captured->second != object) return;
    capturedObjects_.erase(captured);
    const bool hidCursor = HidesCursor(*object);
    object->DragEnd();
    if (object && hidCursor) PlayerCursor::SetVisible(true, &object->Owner());
}

bool GestureManager::IsObjectCaptured(Ref<GestureObjectBase> object) const {
    return std::ranges::any_of(capturedObjects_, [&](const auto& entry) { return entry.second == object; });
}

int GestureManager::GetCapturedCount() const { return static_cast<int>(capturedObjects_.size()); }

void GestureManager::UncaptureAllObjects() {
    for (const auto& [finger, captured] : std::map(capturedObjects_)) {
        if (const Ref<DragableObject> dragable = captured.As<DragableObject>()) DragEnd(dragable, finger);
    }
    capturedObjects_.clear();
}

} // namespace VX
