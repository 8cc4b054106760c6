#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
}

namespace VX {

class GestureManager;

/// A screen area given by the 2D collider on the same object, that the gesture manager lists while it is enabled.
class TouchZone : public Component {
public:
    /// The camera that draws the zone, searched again whenever it is gone.
    Ref<Camera> MyCamera();
    /// The camera's ray through the screen point meets the zone's collider.
    bool Contains(Vec2 position);

protected:
    /// The type's name, for the error about a missing collider.
    virtual const char* ZoneKind() const = 0;
    virtual void JoinList(GestureManager& manager) = 0;
    virtual void LeaveList(GestureManager& manager) = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Camera> myCamera_;
};

} // namespace VX
