#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class BoxCollider2D;
}

namespace VX {

class ZoomableObject;

/// What both kinds of zoomable screen share: the pinch zoom of its zoomable, reported step by step with the zoom
/// before and after, and the framing of InitialZoomRect when the `Movable` screen initialises. `Self` is the kind
/// itself, so that its events carry it.
template <class Self, class Movable> class ZoomableScreenBase : public Component {
public:
    static constexpr float ScaleUnderZoom = 1.1f;
    static constexpr float ScaleTime = 0.5f;

    /// The screen, the zoom now, the zoom before, the zoom centre in screen pixels.
    Event<Ref<Self>, float, float, Vec2> OnZoomScreen;
    Event<Ref<Self>> OnZoomScreenInitialized;

    /// The area to frame when the movable screen initialises.
    Ref<Engine::BoxCollider2D> InitialZoomRect;
    bool IsScreenZoomLocked = false;
    Ref<ZoomableObject> MyZoomable;
    Ref<Movable> MyMovableScreen;

    Ref<ZoomableObject> ZoomableObj() const { return MyZoomable; }
    /// Shrinks or grows the object by ScaleUnderZoom over ScaleTime.
    void ScaleDown();
    void ScaleUp();

protected:
    /// The zoom that a step of `zoomable` has reached.
    virtual float ZoomAfterStep(ZoomableObject& zoomable);
    /// After a zoom step has been reported.
    virtual void ZoomStepped() {}
    Self& Itself() { return static_cast<Self&>(*this); }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void HandleZoom(Ref<ZoomableObject> zoomable, Vec2 centre);
    void HandleMoveScreenInitialized(Ref<Movable> screen);

    float prevZoom = 1;
};

} // namespace VX
