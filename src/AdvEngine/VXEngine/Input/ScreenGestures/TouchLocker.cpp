#include "AdvEngine/VXEngine/Input/ScreenGestures/TouchLocker.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"

ENGINE_TYPE(VX::TouchLocker, Engine::Component);

namespace VX {

void TouchLocker::OnEnable() {
    if (const Ref<GestureManager> manager = GestureManager::Instance())
        manager->LockClicks(true, Ref<Object>(this), false);
}

// A frame late, so that the tap that switched the locker off does not also reach what lies behind.
void TouchLocker::OnDisable() {
    if (const Ref<GestureManager> manager = GestureManager::IfExists())
        manager->LockClicks(false, Ref<Object>(this), true);
}

} // namespace VX
