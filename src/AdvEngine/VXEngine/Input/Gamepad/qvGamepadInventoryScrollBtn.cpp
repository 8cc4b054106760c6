/*
 * Raises OnInventoryScroll on a click unless the gesture manager reports a captured object;
 * without a manager the click goes through.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/qvGamepadInventoryScrollBtn.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"

ENGINE_TYPE(VX::qvGamepadInventoryScrollBtn, VX::ButtonHandler);

namespace VX {

void qvGamepadInventoryScrollBtn::OnButtonClick() {
    const Ref<GestureManager> gestures = GestureManager::IfExists();
    if (gestures && gestures->GetCapturedCount() > 0) return;
    OnInventoryScroll.Raise();
}

} // namespace VX
