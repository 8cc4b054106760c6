/*
 * Registers with the gesture manager while enabled and passes each wheel step to the broadcast,
 * then to the object's own event.
 */
#include "AdvEngine/VXEngine/Input/MouseWheelScrollObject.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"

ENGINE_TYPE(VX::MouseWheelScrollObject, VX::GestureObjectBase);

namespace VX {

void MouseWheelScrollObject::OnEnable() {
    GestureObjectBase::OnEnable();
    if (const Ref<GestureManager> manager = GestureManager::Instance()) manager->AddMouseWheelScrollObject(this);
}

void MouseWheelScrollObject::OnDisable() {
    // Undoes OnEnable in reverse order: the wheel registration goes before the base class's part.
    if (const Ref<GestureManager> manager = GestureManager::IfExists()) manager->RemoveMouseWheelScrollObject(this);
    GestureObjectBase::OnDisable();
}

void MouseWheelScrollObject::MouseWheelScroll(float delta) {
    OnScrollBroadcast.Raise(this, delta);
    OnScroll.Raise(this, delta);
}

} // namespace VX
