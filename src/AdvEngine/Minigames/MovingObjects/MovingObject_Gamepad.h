#pragma once

#include "AdvEngine/Minigames/Base/GamepadMarks.h"

namespace VX {
class DragableObject;
}

namespace Minigames {

/// The gamepad's look of a piece dragged freely: while the pad carries the piece, the put mark rides on it in place
/// of the pointer, which hides meanwhile. On only while the pad is the input.
class MovingObject_Gamepad : public GamepadInputMarks {
public:
    /// Shown while the piece is carried; without it nothing shows and the pointer stays.
    Ref<VX::GamepadZoneIcon> PutIconPrefab;
    Ref<VX::DragableObject> MyDragable;
    bool IsOver = false;
    bool IsMoving = false;
    Ref<VX::GamepadZoneIcon> PutIcon;

    bool ZoneOver(Ref<VX::GestureObjectBase> obj, bool bOver) final;
    void OnGamepadActivate(bool bActive) override;
    void OnPieceMoveStart(Ref<VX::DragableObject> obj);
    void OnPieceMoveEnd(Ref<VX::DragableObject> obj);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VX::GestureObjectBase> HoverSource() const override;
    void HideCursor(bool hide);
};

} // namespace Minigames
