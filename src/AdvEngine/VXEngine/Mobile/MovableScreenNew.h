#pragma once

#include "AdvEngine/VXEngine/Mobile/MovableScreenBase.h"

namespace Engine {
class Camera;
}

namespace VX {

class ZoomableScreenNew;

/// The pan of the full-screen pinch-zoom object. It does not spring back when let go, and reports drag steps and zoom
/// steps apart.
class MovableScreenNew : public MovableScreenBase<MovableScreenNew, ZoomableScreenNew> {
public:
    using MoveScreenHandlerNew = Callback<Ref<MovableScreenNew>>;

    /// After each drag step, bounds already enforced.
    Event<Ref<MovableScreenNew>> OnMoveScreenByPlayer;
    /// After each zoom step, bounds already enforced.
    Event<Ref<MovableScreenNew>> OnMoveScreenByZoom;

    /// The world position at creation: where the pan is measured from.
    Vec3 InitPos() const { return initPos; }

private:
    void OnCreate() override;
    void MovedByPlayer() override { OnMoveScreenByPlayer.Raise(this); }
    void MovedByZoom() override { OnMoveScreenByZoom.Raise(this); }

    Ref<Engine::Camera> mCamera;
    Vec3 initPos{0, 0, 0};
};

extern template class MovableScreenBase<MovableScreenNew, ZoomableScreenNew>;

} // namespace VX
