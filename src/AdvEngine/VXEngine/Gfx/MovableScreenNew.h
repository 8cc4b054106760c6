#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class DragableObject;

/// The pan of the full-screen pinch-zoom object: a drag of its draggable, kept inside its box collider.
class MovableScreenNew : public Component {
public:
    /// The screen moved after a zoom step.
    Event<Ref<MovableScreenNew>> OnMoveScreenByZoom;

    bool IsScreenMoveLocked = false;

    /// A zoom step around `centre` from zoom `previous` to `current` moves the object so that the centre stays put.
    void ZoomMove(float current, float previous, Vec2 centre);
    /// Keeps the scaled area covering the screen.
    void CheckBounds();

private:
    void OnCreate() override;

    Ref<DragableObject> myDragable_;
    Vec3 initPos_;
};

} // namespace VX
