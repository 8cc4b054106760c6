#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <vector>

namespace VX {

/// A gesture object that follows the finger while it is dragged, and may return to where it started.
class DragableObject : public GestureObjectBase {
public:
    /// Every draggable that exists.
    static std::vector<Ref<DragableObject>> mDragableList();

    /// Back to the start position when released.
    bool ReturnBack = true;
    /// The pointer cursor hides while the object is carried.
    bool HideCursorIcon = true;
    /// Tap-to-take is allowed.
    bool allowClickClick = true;

    bool DragStarted() const { return dragStarted_; }
    /// Remembers where the drag began and whether this drag returns there.
    bool DragStart();
    /// Ends a running drag where the object is now, or back at its start when it should return.
    void DragEnd();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Vec3 backPosition_;
    bool returnBackOnce_ = false;
    bool dragStarted_ = false;
};

} // namespace VX
