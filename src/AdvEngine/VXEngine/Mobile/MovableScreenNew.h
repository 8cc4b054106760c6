#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class BoxCollider2D;
class Camera;
} // namespace Engine

namespace VX {

class DragableObject;
class ZoomableScreenNew;

/// The pan of the full-screen pinch-zoom object: a drag of its draggable, kept so that its box collider always
/// covers the area it covered when the screen was initialised.
class MovableScreenNew : public Component {
public:
    using MoveScreenHandlerNew = Callback<Ref<MovableScreenNew>>;

    Event<Ref<MovableScreenNew>> OnMoveScreenInitialized;
    /// After each drag step, bounds already enforced.
    Event<Ref<MovableScreenNew>> OnMoveScreenByPlayer;
    /// After each zoom step, bounds already enforced.
    Event<Ref<MovableScreenNew>> OnMoveScreenByZoom;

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
    /// The world position at creation: where the pan is measured from.
    Vec3 InitPos() const { return initPos; }
    /// It follows the zoom steps of a zoomable screen on its object, moving so that the zoom centre stays put.
    bool FollowsZoom() const { return bool(followedZoom_); }
    /// A zoom step from `previous` to `current` around `centre`: moves toward the centre, then keeps the bounds.
    void ZoomMove(float current, float previous, Vec2 centre);
    /// A zoom step that it does not follow still changes what the collider covers: keeps the bounds.
    void KeepBoundsAfterZoom();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    Routine InitializeNextFrame();
    void HandleDragStart(Ref<DragableObject> dragable);
    void HandleDragMove(Ref<DragableObject> dragable);
    void HandleZoomScreen(Ref<ZoomableScreenNew> screen, float current, float previous, Vec2 centre);
    void EnableDrag();

    Vec3 posMin{0, 0, 0};
    Vec3 posMax{0, 0, 0};
    bool isInitialized_ = false;
    Ref<Engine::Camera> mCamera;
    Vec3 initPos{0, 0, 0};
    Ref<ZoomableScreenNew> followedZoom_;
    bool nightVision_ = false;
};

} // namespace VX
