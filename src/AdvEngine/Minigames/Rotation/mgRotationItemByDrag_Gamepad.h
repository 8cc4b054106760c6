#pragma once

#include "AdvEngine/Minigames/Base/GamepadMarks.h"

namespace VX {
class RotateObject;
}

namespace Minigames {

/// The gamepad's marks over a piece turned by a drag: press while the cursor is over it, move while it turns, and
/// put down while it turns with the press let go.
class mgRotationItemByDrag_Gamepad : public GamepadMoveMarks {
public:
    Ref<VX::RotateObject> MyRotable;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<VX::GestureObjectBase> HoverSource() const override;
    void FollowMove(bool follow) override;
    /// Only a named press action is followed.
    bool FollowsUnnamedPress() const override { return false; }
    void OnRotateBegin(Ref<VX::RotateObject> /*rotable*/) { SetMoving(true); }
    void OnRotateEnd(Ref<VX::RotateObject> /*rotable*/) { SetMoving(false); }
};

} // namespace Minigames
