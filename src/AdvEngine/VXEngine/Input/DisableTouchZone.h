#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
}

namespace VX {

/// A screen area inside which touches are refused; a strong one refuses even objects that allow disabled zones. The
/// area is the 2D collider on the same object.
class DisableTouchZone : public Component {
public:
    bool Strong = false;

    /// The camera that draws the zone, searched again whenever it is gone.
    Ref<Camera> MyCamera();
    /// The camera's ray through the screen point meets the zone's collider.
    bool Contains(Vec2 position);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> myCamera_;
};

} // namespace VX
