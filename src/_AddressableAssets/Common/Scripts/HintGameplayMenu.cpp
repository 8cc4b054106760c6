/*
 * Plays one tween forward to open a panel and backward to close it, with bIsOpening telling which
 * way the next click goes; enabling opens it and starts a timer that closes it.
 */
#include "_AddressableAssets/Common/Scripts/HintGameplayMenu.h"

#include "Engine/Motion/TweenAnimation.h"

ENGINE_TYPE(HintGameplayMenu, VX::ButtonHandler, animation, AutoOpenStart);

using namespace Engine;

void HintGameplayMenu::OnEnable() {
    bIsOpening = false;
    if (AutoOpenStart <= 0 || !animation) return;
    bIsOpening = true;
    animation->Rewind();
    animation->PlayForward();
    StartRoutine(AutoHide());
}

Routine HintGameplayMenu::AutoHide() {
    co_await Seconds(AutoOpenStart);
    if (!animation) co_return;
    bIsOpening = false;
    animation->PlayBackward();
}

void HintGameplayMenu::OnButtonClick() {
    if (!animation) return;
    // Ends the pending AutoHide, which would otherwise close a panel the player has just reopened.
    StopAllRoutines();
    if (bIsOpening) {
        animation->PlayBackward();
    } else {
        animation->PlayForward();
    }
    bIsOpening = !bIsOpening;
}
