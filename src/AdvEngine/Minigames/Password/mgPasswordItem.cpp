/*
 * Looks up the key's ClickableObject on its own object at the first request and keeps the answer,
 * even a missing one, so the error is logged once per key.
 */
#include "AdvEngine/Minigames/Password/mgPasswordItem.h"

#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"

ENGINE_TYPE(Minigames::mgPasswordItem, Engine::Component, Bit, ClickSound);

namespace Minigames {

Ref<VX::ClickableObject> mgPasswordItem::MyClickable() {
    if (!looked_) {
        looked_ = true;
        clickable_ = Owner().GetComponent<VX::ClickableObject>();
        if (!clickable_) Log::Error("mgPasswordItem: no ClickableObject to take taps", this);
    }
    return clickable_;
}

} // namespace Minigames
