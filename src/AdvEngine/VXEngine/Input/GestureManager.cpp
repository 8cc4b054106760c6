#include "AdvEngine/VXEngine/Input/GestureManager.h"

#include "AdvEngine/VXEngine/Input/AllowTouchZone.h"
#include "AdvEngine/VXEngine/Input/DisableTouchZone.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

ENGINE_TYPE(VX::GestureManager, Engine::Component);

namespace VX {

namespace {

RunStatic<Ref<GestureManager>> existing;

} // namespace

Ref<GestureManager> GestureManager::IfExists() { return *existing; }

void GestureManager::OnCreate() { *existing = this; }
void GestureManager::OnEnable() {}
void GestureManager::OnFirstFrame() {}
void GestureManager::OnDisable() {}
void GestureManager::OnDestroy() { SingletonMB::OnDestroy(); }
void GestureManager::OnFrame() {}
void GestureManager::OnLateFrame() {}

void GestureManager::AddGestureObject(Ref<GestureObjectBase> object) {
    if (std::ranges::find(gestureObjects_, object) != gestureObjects_.end()) return;
    gestureObjects_.push_back(object);
    gestureObjectsListIsDirty_ = true;
}

void GestureManager::RemoveGestureObject(Ref<GestureObjectBase> object) {
    if (!object) return;
    if (object == overZone_) ResetMouseOver();
    std::erase(gestureObjects_, object);
}

namespace {

/// Appends unless present; true when it did.
template <class T> bool AddOnce(std::vector<Ref<T>>& list, Ref<T> entry) {
    if (!entry || std::ranges::find(list, entry) != list.end()) return false;
    list.push_back(entry);
    return true;
}

} // namespace

void GestureManager::AddAllowTouchZone(Ref<AllowTouchZone> zone) { AddOnce(allowTouchZones_, zone); }
void GestureManager::RemoveAllowTouchZone(Ref<AllowTouchZone> zone) { std::erase(allowTouchZones_, zone); }
void GestureManager::AddDisabledZone(Ref<DisableTouchZone> zone) { AddOnce(disableTouchZones_, zone); }
void GestureManager::RemoveDisabledZone(Ref<DisableTouchZone> zone) { std::erase(disableTouchZones_, zone); }

void GestureManager::AddDropZone(Ref<DropZone> zone) {
    if (AddOnce(dropZones_, zone)) dropZonesListIsDirty_ = true;
}

void GestureManager::RemoveDropZone(Ref<DropZone> zone) { std::erase(dropZones_, zone); }

void GestureManager::ResetMouseOver() {
    const Ref<GestureObjectBase> over = std::exchange(overZone_, nullptr);
    if (over) over->ZoneOver(false);
}

void GestureManager::SetOverZone(Ref<GestureObjectBase> object) {
    if (object == overZone_) return;
    ResetMouseOver();
    overZone_ = object;
    if (object) object->ZoneOver(true);
}

bool GestureManager::DragStart(Ref<DragableObject> object, int finger, Vec2 position, Vec2 startPosition,
                               bool clickClick, bool manual) {
    if (!object || capturedObjects_.contains(finger)) return false;
    if (!object->DragStart(Vec3(position, 0), Vec3(startPosition, 0), clickClick, manual)) return false;
    capturedObjects_[finger] = object;
    return true;
}

void GestureManager::UncaptureAllObjects() { capturedObjects_.clear(); }

} // namespace VX
