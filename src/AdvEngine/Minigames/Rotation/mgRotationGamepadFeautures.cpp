/*
 * Keeps the arrow buttons' active state opposite to the gamepad's: pad on, buttons off. The state
 * is applied at the first frame, whenever the pad is switched on or off, and a frame after any
 * action finishes.
 */
#include "AdvEngine/Minigames/Rotation/mgRotationGamepadFeautures.h"

#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Actions/advSpriteState.h"
#include "AdvEngine/Minigames/Rotation/mgRotationButton.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"

ENGINE_TYPE(Minigames::mgRotationGamepadFeautures, Engine::Component, RotationButtons);

namespace Minigames {

void mgRotationGamepadFeautures::OnFirstFrame() {
    if (!vxApplication::IsGamepadEnabled()) return;
    GamepadManager::OnActivate.Add(this, &mgRotationGamepadFeautures::HandleGamepadActivate);
    advActionsManager::OnActionExecuteFinish.Add(this, &mgRotationGamepadFeautures::HandleActionFinish);
    // OnDestroy goes by this flag, so it removes the handlers only if they were added here.
    subscribed_ = true;
    // The event tells of later switches; the pad's present state has to be applied by hand.
    SetRotationButtonsEnabled(!GamepadManager::IsEnabled());
}

void mgRotationGamepadFeautures::OnDestroy() {
    if (!subscribed_) return;
    GamepadManager::OnActivate.Remove(this, &mgRotationGamepadFeautures::HandleGamepadActivate);
    advActionsManager::OnActionExecuteFinish.Remove(this, &mgRotationGamepadFeautures::HandleActionFinish);
}

void mgRotationGamepadFeautures::SetRotationButtonsEnabled(bool enabled) {
    for (const Ref<mgRotationButton>& button : RotationButtons) {
        if (!button) continue;
        const Ref<advSpriteState> state = button->Owner().GetComponent<advSpriteState>();
        // A button hidden by its sprite state is left untouched either way; once an action has
        // made it visible, RefreshLater brings it into line.
        if (state && !state->IsVisible()) continue;
        button->Owner().SetActive(enabled);
    }
}

// A finished action may have changed what the sprite states show.
void mgRotationGamepadFeautures::HandleActionFinish(Ref<advAction> /*action*/) { StartRoutine(RefreshLater()); }

Routine mgRotationGamepadFeautures::RefreshLater() {
    co_await NextFrame();
    // The pad is asked after the wait, so a switch made in the meantime counts.
    SetRotationButtonsEnabled(!GamepadManager::IsEnabled());
}

} // namespace Minigames
