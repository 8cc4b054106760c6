/*
 * Supplies the base class with the RotateObject as hover source and, through FollowMove, with the
 * begin and end of its turns.
 */
#include "AdvEngine/Minigames/Rotation/mgRotationItemByDrag_Gamepad.h"

#include "AdvEngine/Minigames/Base/Follow.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"

ENGINE_TYPE(Minigames::mgRotationItemByDrag_Gamepad, Minigames::GamepadMoveMarks);

namespace Minigames {

void mgRotationItemByDrag_Gamepad::OnCreate() { MyRotable = Owner().GetComponent<RotateObject>(); }

void mgRotationItemByDrag_Gamepad::OnDestroy() { RemoveMarks(); }

Ref<GestureObjectBase> mgRotationItemByDrag_Gamepad::HoverSource() const { return MyRotable; }

void mgRotationItemByDrag_Gamepad::FollowMove(bool follow) {
    // Without a RotateObject there are no turn events to follow, and HoverSource returns null as
    // well.
    if (!MyRotable) return;
    Follow(MyRotable->OnRotateBegin, follow, {this, &mgRotationItemByDrag_Gamepad::OnRotateBegin});
    Follow(MyRotable->OnRotateEnd, follow, {this, &mgRotationItemByDrag_Gamepad::OnRotateEnd});
}

} // namespace Minigames
