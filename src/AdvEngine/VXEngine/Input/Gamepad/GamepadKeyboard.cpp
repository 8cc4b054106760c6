/*
 * Turns gamepad actions into moves and presses on the shared TyvelleController. Action handlers
 * and hover listeners live from OnEnable to OnDisable, so a hidden keyboard takes no input. The
 * listeners for changes of input are added once on the first frame and last until OnDestroy.
 * Direction actions and hovering both move the controller's highlight, and OnEnter decides whether
 * this class or another route presses the key. Closing goes through a one-frame delay, while a
 * change of input or hovering another gamepad button can hide the object at once.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadKeyboard.h"

#include "AdvEngine/VXEngine/Input/Gamepad/ExtendedInputMapInputModule.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButtonBase.h"
#include "Engine/UI/EventSystem.h"
#include "Tyvelle/KeyboardButtons.h"
#include "Tyvelle/TyvelleController.h"

ENGINE_TYPE(VX::GamepadKeyboard, Engine::Component, AlwaysShow, MoveLeftActionName, MoveRightActionName,
            MoveUpActionName, MoveDownActionName, EnterActionName, EnterCloseName, KeyboarbASCII, ControlButton);

namespace VX {

namespace {

bool IsGamepadEnabled() {
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    return manager && manager->IsGamepadEnabled();
}

bool IsArrowsSelect() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsGamepadArrowsSelect();
}

/// The interface's gamepad module presses the selected element on that action.
bool IsInterfaceSubmitting(const std::string& actionName) {
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    const Ref<ExtendedInputMapInputModule> module =
        events ? events->Owner().GetComponent<ExtendedInputMapInputModule>() : nullptr;
    // True only when the module would act on this very action: it is enabled, arrows are selecting
    // and its submit action has the same name.
    return module && module->IsEnabled() && IsArrowsSelect() && module->SubmitActionName == actionName;
}

} // namespace

void GamepadKeyboard::OnFirstFrame() {
    if (!AlwaysShow) Owner().SetActive(IsGamepadEnabled());
    if (const Ref<TyvelleController> controller = TyvelleController::Get()) {
        // Here only the gamepad's state counts; OnInputMapActivate later takes arrow selection
        // into account as well.
        controller->IsMouse = !IsGamepadEnabled();
        // The boards may have lit nothing before the pad's mode was known.
        if (!controller->IsMouse) controller->RefreshKeyboard(/*firstTime=*/true);
    }
    // Guards against subscribing twice, which would run OnInputMapActivate twice for one event.
    if (subscribed_) return;
    subscribed_ = true;
    GamepadManager::OnActivate.Add(this, &GamepadKeyboard::OnInputMapActivate);
    vxInputManager::OnGamepadArrowsActivated.Add(this, &GamepadKeyboard::OnInputMapActivate);
}

void GamepadKeyboard::OnDestroy() {
    GamepadManager::OnActivate.Remove(this, &GamepadKeyboard::OnInputMapActivate);
    vxInputManager::OnGamepadArrowsActivated.Remove(this, &GamepadKeyboard::OnInputMapActivate);
}

void GamepadKeyboard::OnEnable() {
    RegisterActions(/*add=*/true);
    GamepadButtonBase::OnButtonOverEvent.Add(this, &GamepadKeyboard::HandleOnButtonOverEvent);
    KeyboardButtonEventsHandler::OnOverBroadcast.Add(this, &GamepadKeyboard::OnButtonOver);
    *keyboardActive = true;
}

void GamepadKeyboard::OnDisable() {
    RegisterActions(/*add=*/false);
    GamepadButtonBase::OnButtonOverEvent.Remove(this, &GamepadKeyboard::HandleOnButtonOverEvent);
    KeyboardButtonEventsHandler::OnOverBroadcast.Remove(this, &GamepadKeyboard::OnButtonOver);
    *keyboardActive = false;
}

// One table serves both adding and removing, so the two cannot drift apart. An empty name leaves
// its action unbound.
void GamepadKeyboard::RegisterActions(bool add) {
    using Handler = void (GamepadKeyboard::*)(const ActionEvent&);
    const std::pair<const std::string*, Handler> actions[] = {
        {&MoveLeftActionName, &GamepadKeyboard::OnMoveLeft}, {&MoveRightActionName, &GamepadKeyboard::OnMoveRight},
        {&MoveUpActionName, &GamepadKeyboard::OnMoveUp},     {&MoveDownActionName, &GamepadKeyboard::OnMoveDown},
        {&EnterActionName, &GamepadKeyboard::OnEnter},       {&EnterCloseName, &GamepadKeyboard::OnClose},
    };
    for (const auto& [name, handler] : actions) {
        if (name->empty()) continue;
        // Built anew from the same object and method for removal. The name is also read again, so
        // the action names must not change while the component is enabled, or the old registration
        // would remain.
        const GamepadManager::ActionDelegate delegate(this, handler);
        if (add) {
            GamepadManager::AddInputEventDelegate_ButtonRelease(*name, delegate);
        } else {
            GamepadManager::RemoveInputEventDelegate_ButtonRelease(*name, delegate);
        }
    }
}

// Without AlwaysShow the object is hidden first and the next test returns, so everything below
// concerns only keyboards that are always shown. Those close when the event reports false, and
// otherwise refresh their highlight.
void GamepadKeyboard::OnInputMapActivate(bool active) {
    if (!AlwaysShow) Owner().SetActive(false);
    if (!Owner().IsActiveSelf()) return;
    if (!active) return Close();
    const Ref<TyvelleController> controller = TyvelleController::Get();
    if (!controller) return;
    // Mouse mode holds unless the gamepad is on and arrows are selecting: gamepad on with arrows
    // off gives false || true, so true; with both on it gives false.
    controller->IsMouse = !IsGamepadEnabled() || !IsArrowsSelect();
    controller->RefreshKeyboard(/*firstTime=*/true);
}

bool GamepadKeyboard::CanDrive() const {
    // Includes the controller, so the handlers can use TyvelleController::Get() without a null
    // check of their own.
    return Owner().IsActiveSelf() && IsGamepadEnabled() && TyvelleController::Get();
}

void GamepadKeyboard::OnMoveLeft(const ActionEvent& /*event*/) {
    if (CanDrive()) TyvelleController::Get()->ChangePosSelector(TyvelleController::VelPos::LEFT);
}

void GamepadKeyboard::OnMoveRight(const ActionEvent& /*event*/) {
    if (CanDrive()) TyvelleController::Get()->ChangePosSelector(TyvelleController::VelPos::RIGHT);
}

void GamepadKeyboard::OnMoveUp(const ActionEvent& /*event*/) {
    if (CanDrive()) TyvelleController::Get()->ChangePosSelector(TyvelleController::VelPos::UP);
}

void GamepadKeyboard::OnMoveDown(const ActionEvent& /*event*/) {
    if (CanDrive()) TyvelleController::Get()->ChangePosSelector(TyvelleController::VelPos::DOWN);
}

void GamepadKeyboard::OnEnter(const ActionEvent& /*event*/) {
    if (!CanDrive()) return;
    const Ref<TyvelleController> controller = TyvelleController::Get();
    // The key is pressed once: in arrow selection the interface's gamepad module submits it itself, and a key under
    // the pad's cursor takes the cursor's click.
    if (IsInterfaceSubmitting(EnterActionName) && controller->IsSelectedKeyInterfaceSelection()) return;
    const Ref<ButtonBase> lit = controller->SelectedKey();
    // Outside arrow selection the highlight can be moved off the hovered key by a direction
    // action. Lit and hovered keys then differ, and the press goes to OnClick below; when they are
    // the same, it is left to the cursor.
    if (!IsArrowsSelect() && lit && hoveredKey_ == Ref<SceneObject>(&lit->Owner())) return;
    controller->OnClick(KeyboarbASCII);
}

void GamepadKeyboard::OnClose(const ActionEvent& /*event*/) {
    if (CanDrive()) Close();
}

void GamepadKeyboard::Close() {
    if (Owner().IsActiveSelf()) StartRoutine(HideNextFrame());
}

Routine GamepadKeyboard::HideNextFrame() {
    // Hiding runs OnDisable, which removes the action handlers. Waiting a frame keeps that out of
    // the handling of the very release that called Close.
    co_await NextFrame();
    Owner().SetActive(false);
}

void GamepadKeyboard::HandleOnButtonOverEvent(Ref<GamepadButtonBase> button, bool over) {
    // With the gamepad on, entering any button but ControlButton hides the keyboard, and so does
    // leaving any button, ControlButton included.
    if (IsGamepadEnabled() && (!over || button != ControlButton)) Owner().SetActive(false);
}

void GamepadKeyboard::OnButtonOver(Ref<SceneObject> key, bool over) {
    // Recorded before the arrow test, so OnEnter has the right hovered key if arrow selection is
    // switched off while the pointer rests on it.
    hoveredKey_ = over ? key : nullptr;
    // In arrow selection the pointer must not move the highlight.
    if (IsArrowsSelect()) return;
    const Ref<TyvelleController> controller = TyvelleController::Get();
    if (!controller) return;
    if (!over) return controller->ClearPosSelector();
    // An object without a ButtonBase leaves the highlight where it was.
    if (const Ref<ButtonBase> button = key ? key->GetComponent<ButtonBase>() : nullptr) {
        controller->ChangePosSelector(button);
    }
}

} // namespace VX
