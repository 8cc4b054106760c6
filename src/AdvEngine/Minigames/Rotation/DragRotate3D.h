#pragma once

#include "AdvEngine/Game.h"

namespace VX {
class DragableObject;
class RotateObject;
} // namespace VX

namespace Minigames {

class mgRotationItem;

/// A drag handle that turns a piece by a straight drag along one of its own axes, for pieces that cannot be turned by
/// dragging round their centre. The handle springs back when let go; the piece then aligns to its step, or ends its
/// turn where it is.
class DragRotate3D : public Component {
public:
    enum class DragDirections : int32_t { X = 0, Y = 1 };
    enum class RotationAxis : int32_t { X = 0, Y = 1, Z = 2 };

    /// The piece to turn; it may sit on another object.
    Ref<VX::RotateObject> MyRotateObject;
    /// Which local coordinate of the handle's movement counts.
    DragDirections DragDirection = DragDirections::X;
    RotationAxis RotateDirection = RotationAxis::X;
    /// Degrees per unit of the handle's movement.
    float DragSpeed = 1;
    Ref<mgRotationItem> MyRotateItem;
    Ref<VX::DragableObject> MyDragable;
    float OldPos = 0;
    Vec3 RotateVector{0, 0, 0};

    /// Switches the handle's drag, looking it up again when it is missing.
    void SetEnabled(bool enabled);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    float HandlePosition() const;
    void HandleDragStart(Ref<VX::DragableObject> drag);
    void HandleDragMove(Ref<VX::DragableObject> drag);
    void HandleDragEnd(Ref<VX::DragableObject> drag);
    void HandleItemActivate(bool active) { SetEnabled(active); }
};

} // namespace Minigames
