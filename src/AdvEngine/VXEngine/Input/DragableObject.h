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
    /// Ends a running drag where the object is now, returning it home when it should.
    void DragEnd();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;

    friend class GestureManager;
    void DragStart();

    Vec3 backPosition_;
    bool returnBackOnce_ = false;
    bool dragStarted_ = false;
};

} // namespace VX
