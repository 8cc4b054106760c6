#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class BoxCollider2D;
}

namespace VX {

class DragableObject;

/// The pan of the full-screen pinch-zoom object: a drag of its draggable, kept so that its box collider always
/// covers the area it covered when the screen was initialised.
class MovableScreenNew : public Component {
public:
    /// The screen moved after a zoom step.
    Event<Ref<MovableScreenNew>> OnMoveScreenByZoom;

    /// The drag stays off.
    bool IsScreenMoveLocked = false;

    bool IsInitialized() const { return isInitialized_; }
    /// Takes the area the collider covers now as the one to keep covered.
    void Initialize();
    /// A zoom step from `previous` to `current` around `centre` keeps the centre where it is on the screen.
    void ZoomMove(float current, float previous, Vec2 centre);
    /// Moves the object back until the collider covers the initial area again.
    void CheckBounds();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Ref<BoxCollider2D> myBoxCollider_;
    Ref<DragableObject> myDragable_;
    Vec3 posMin_;
    Vec3 posMax_;
    bool isInitialized_ = false;
    Vec3 initPos_;
};

} // namespace VX
