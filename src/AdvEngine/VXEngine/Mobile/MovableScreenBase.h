#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class BoxCollider2D;
}

namespace VX {

class DragableObject;

/// What both kinds of movable screen share: a drag of its draggable, kept so that its box collider always covers the
/// area it covered when the screen was initialised, and that follows the zoom steps of the `Zoomable` on its object.
/// `Self` is the kind itself, so that its events carry it.
template <class Self, class Zoomable> class MovableScreenBase : public Component {
public:
    Event<Ref<Self>> OnMoveScreenInitialized;

    /// The drag stays off.
    bool IsScreenMoveLocked = false;
    /// Take the bounds when first enabled rather than a frame after first running.
    bool InitializeOnEnable = false;
    Ref<Engine::BoxCollider2D> MyBoxCollider;
    Ref<DragableObject> MyDragable;

    bool IsInitialized() const { return isInitialized_; }
    /// Takes the area the collider covers now as the one to keep covered.
    void Initialize();
    /// Moves the object back until the collider covers the initial area again.
    void CheckBounds();
    /// The drag is off while a night-vision view is on.
    void NightVisionEnabled(bool enabled);
    /// It follows the zoom steps of a zoomable screen on its object, moving so that the zoom centre stays put.
    bool FollowsZoom() const { return bool(followedZoom_); }
    /// A zoom step from `previous` to `current` around `centre`: moves toward the centre, then keeps the bounds.
    void ZoomMove(float current, float previous, Vec2 centre);
    /// A zoom step that it does not follow still changes what the collider covers: keeps the bounds.
    void KeepBoundsAfterZoom();

protected:
    void OnCreate() override;
    /// After a drag step, bounds already enforced.
    virtual void MovedByPlayer() {}
    /// After a zoom step, bounds already enforced.
    virtual void MovedByZoom() {}
    Self& Itself() { return static_cast<Self&>(*this); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    Routine InitializeNextFrame();
    void HandleDragStart(Ref<DragableObject> dragable);
    void HandleDragMove(Ref<DragableObject> dragable);
    void HandleZoomScreen(Ref<Zoomable> screen, float current, float previous, Vec2 centre);
    void EnableDrag();

    Vec3 posMin{0, 0, 0};
    Vec3 posMax{0, 0, 0};
    bool isInitialized_ = false;
    Ref<Zoomable> followedZoom_;
    bool nightVision_ = false;
};

} // namespace VX
