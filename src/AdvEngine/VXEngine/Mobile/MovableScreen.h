#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class BoxCollider2D;
}

namespace VX {

class DragableObject;
class ZoomableScreen;

/// A pannable view placed in a scene (a zoom window's picture): a drag of its draggable, kept so that its box
/// collider always covers the area it covered when the screen was initialised. It follows the zoom steps of a
/// zoomable screen on its object.
class MovableScreen : public Component {
public:
    using MoveScreenHandler = Callback<Ref<MovableScreen>>;

    Event<Ref<MovableScreen>> OnMoveScreenInitialized;
    /// After each drag step, bounds already enforced.
    Event<Ref<MovableScreen>> OnMoveScreen;

    bool IsScreenMoveLocked = false;
    bool InitializeOnEnable = false;
    Ref<Engine::BoxCollider2D> MyBoxCollider;
    Ref<DragableObject> MyDragable;

    bool IsInitialized() const { return isInitialized_; }
    void Initialize();
    void CheckBounds();
    /// The drag is off while a night-vision view is on.
    void NightVisionEnabled(bool enabled);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    Routine InitializeNextFrame();
    void HandleDragStart(Ref<DragableObject> dragable);
    void HandleDragMove(Ref<DragableObject> dragable);
    void HandleZoomScreen(Ref<ZoomableScreen> screen, float current, float previous, Vec2 centre);
    void EnableDrag();

    Vec3 posMin{0, 0, 0};
    Vec3 posMax{0, 0, 0};
    bool isInitialized_ = false;
    Ref<ZoomableScreen> followedZoom_;
    bool nightVision_ = false;
};

} // namespace VX
