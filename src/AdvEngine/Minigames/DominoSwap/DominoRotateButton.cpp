/*
 * Passes a tap on its clickable object on as a half turn of the domino in ItemToRotate, which
 * DominoItem sets when it is selected. OnEnable and OnDisable must stay a pair, or the handler
 * would be listed twice or outlast the button's use.
 */
#include "AdvEngine/Minigames/DominoSwap/DominoRotateButton.h"

#include "AdvEngine/Minigames/DominoSwap/DominoItem.h"

#include <algorithm>

ENGINE_TYPE(Minigames::DominoSwap::DominoRotateButton, Engine::Component, RotateCounterClockwise, ItemToRotate);

namespace Minigames::DominoSwap {

void DominoRotateButton::OnCreate() { MyClickable = Owner().GetComponent<ClickableObject>(); }

void DominoRotateButton::OnEnable() {
    if (MyClickable) MyClickable->OnClickedHandlers.push_back(this);
}

void DominoRotateButton::OnDisable() {
    if (MyClickable) std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

bool DominoRotateButton::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    // With no domino chosen yet, the tap is still taken.
    if (!ItemToRotate) return true;
    if (RotateCounterClockwise) {
        ItemToRotate->RotateCounterClockwise();
    } else {
        ItemToRotate->RotateClockwise();
    }
    return true;
}

} // namespace Minigames::DominoSwap
