#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <map>
#include <vector>

namespace VX {

class DragableObject;
class GestureObjectBase;
class ZoomableObject;

/// Turns touches into actions on the registered gesture objects: keeps them by priority, tracks the hovered object and
/// the objects captured by a finger.
class GestureManager : public SingletonMB<GestureManager> {
public:
    /// The manager when it exists; unlike Instance, never makes one.
    static Ref<GestureManager> IfExists();

    void AddGestureObject(Ref<GestureObjectBase> object);
    /// A hovered object is told first that the pointer left it.
    void RemoveGestureObject(Ref<GestureObjectBase> object);
    /// The registered objects, highest priority first once the frame has re-sorted them.
    const std::vector<Ref<GestureObjectBase>>& GestureObjects() const { return gestureObjects_; }
    /// Re-sort the objects at the end of the frame.
    void MarkGestureObjectsDirty() { gestureObjectsListIsDirty_ = true; }

    /// The hovered object, if any.
    Ref<GestureObjectBase> OverZone() const { return overZone_; }
    /// Makes `object` the hovered one, telling the old one that the pointer left it.
    void SetOverZone(Ref<GestureObjectBase> object);
    /// Clears the hover, telling the hovered object that the pointer left it.
    void ResetMouseOver();

    /// Starts the drag of `object` by `finger` and captures it; false when it is missing or the finger holds another.
    bool DragStart(Ref<DragableObject> object, int finger);
    /// Ends the finger's drag without a drop and releases the object.
    void DragEnd(Ref<DragableObject> object, int finger);
    bool IsObjectCaptured(Ref<GestureObjectBase> object) const;
    int GetCapturedCount() const;
    /// Ends every captured drag without a drop and forgets all captures.
    void UncaptureAllObjects();

    /// The object being pinch-zoomed.
    Ref<ZoomableObject> ZoomObject() const { return zoomObject_; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    /// While the cursor is shown, the pointer hides again as the carried object asks.
    static bool HidesCursor(const DragableObject& object);

    std::vector<Ref<GestureObjectBase>> gestureObjects_;
    bool gestureObjectsListIsDirty_ = false;
    Ref<GestureObjectBase> overZone_;
    std::map<int, Ref<GestureObjectBase>> capturedObjects_;
    Ref<ZoomableObject> zoomObject_;
};

} // namespace VX
