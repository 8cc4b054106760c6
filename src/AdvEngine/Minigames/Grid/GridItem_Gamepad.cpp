#include "AdvEngine/Minigames/Grid/GridItem_Gamepad.h"

#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

ENGINE_TYPE(Minigames::GridItem_Gamepad, Minigames::GamepadDragMarks);

namespace Minigames {

Ref<GestureObjectBase> GridItem_Gamepad::HoverSource() const {
    if (MyDragable) return MyDragable;
    return Owner().GetComponent<ClickableObject>();
}

} // namespace Minigames
