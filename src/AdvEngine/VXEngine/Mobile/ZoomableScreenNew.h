#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class BoxCollider2D;
}

namespace VX {

class MovableScreenNew;
class ZoomableObject;

/// The pinch-zoom steps of the full-screen pinch-zoom object: reports each step with the zoom before and after it.
class ZoomableScreenNew : public Component {
public:
    using ZoomScreenHandlerNew = Callback<Ref<ZoomableScreenNew>, float, float, Vec2>;
    using ZoomScreenInitializedHandlerNew = Callback<Ref<ZoomableScreenNew>>;

    static constexpr float ScaleUnderZoom = 1.1f;
    static constexpr float ScaleTime = 0.5f;

    /// The screen, the zoom now, the zoom before, the zoom centre in screen pixels.
    Event<Ref<ZoomableScreenNew>, float, float, Vec2> OnZoomScreen;
    Event<Ref<ZoomableScreenNew>> OnZoomScreenInitialized;

    /// The area to frame when the movable screen initialises.
    Ref<Engine::BoxCollider2D> InitialZoomRect;
    bool IsScreenZoomLocked = false;
    Ref<ZoomableObject> MyZoomable;
    Ref<MovableScreenNew> MyMovableScreen;

    Ref<ZoomableObject> ZoomableObj() const { return MyZoomable; }
    /// Zooms out to the zoomable's smallest scale around the screen's centre.
    void ResetZoom();
    /// Shrinks or grows the object by ScaleUnderZoom over ScaleTime.
    void ScaleDown();
    void ScaleUp();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void HandleZoom(Ref<ZoomableObject> zoomable, Vec2 centre);
    void HandleMoveScreenInitialized(Ref<MovableScreenNew> screen);

    float prevZoom = 1;
};

} // namespace VX
