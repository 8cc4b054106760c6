#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class BoxCollider2D;
}

namespace VX {

class MovableScreen;
class ZoomableObject;

/// The pinch zoom of a view placed in a scene; reports each step with the zoom before and after it, and frames
/// InitialZoomRect when its movable screen initialises.
class ZoomableScreen : public Component {
public:
    using ZoomScreenHandler = Callback<Ref<ZoomableScreen>, float, float, Vec2>;
    using ZoomScreenInitializedHandler = Callback<Ref<ZoomableScreen>>;

    static constexpr float ScaleUnderZoom = 1.1f;
    static constexpr float ScaleTime = 0.5f;

    Event<Ref<ZoomableScreen>, float, float, Vec2> OnZoomScreen;
    Event<Ref<ZoomableScreen>> OnZoomScreenInitialized;

    Ref<Engine::BoxCollider2D> InitialZoomRect;
    bool IsScreenZoomLocked = false;
    Ref<ZoomableObject> MyZoomable;
    Ref<MovableScreen> MyMovableScreen;

    Ref<ZoomableObject> ZoomableObj() const { return MyZoomable; }
    void ScaleDown();
    void ScaleUp();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void HandleZoom(Ref<ZoomableObject> zoomable, Vec2 centre);
    void HandleMoveScreenInitialized(Ref<MovableScreen> screen);

    float prevZoom = 1;
};

} // namespace VX
