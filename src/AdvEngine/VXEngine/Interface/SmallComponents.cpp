/*
 * Small independent components, each acting on its own object or on the objects it refers to. Two
 * of them register with something outside themselves, the input manager's gamepad event and a
 * clickable's handler list, and each removes itself again in the matching callback.
 */
#include "AdvEngine/VXEngine/Interface/SmallComponents.h"

#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/Options/GamepadInUse.h"
#include "Engine/UI/Toggle.h"

ENGINE_TYPE(VX::SetToggleGroupAllowSwitchOn, Engine::Component);
ENGINE_TYPE(VX::ObjectDestroyer, Engine::Component, DestroySelf);
ENGINE_TYPE(VX::GamepadObjectActivator, Engine::Component, MouseObject, GamepadObject, SetState);
ENGINE_TYPE(VX::ZoneTouchLocker, Engine::Component);

namespace VX {

void SetToggleGroupAllowSwitchOn::OnFirstFrame() {
    if (const Ref<UI::ToggleGroup> group = Owner().GetComponent<UI::ToggleGroup>()) group->AllowSwitchOff = false;
}

void ObjectDestroyer::DestroySelf() { Destroy(&Owner()); }

void GamepadObjectActivator::OnFirstFrame() {
    // Sets the state directly, since the event only reports later changes.
    SetState();
    vxInputManager::OnGamepadActivated.Add(this, &GamepadObjectActivator::OnGamepadActivate);
}

void GamepadObjectActivator::OnDestroy() {
    vxInputManager::OnGamepadActivated.Remove(this, &GamepadObjectActivator::OnGamepadActivate);
}

void GamepadObjectActivator::OnGamepadActivate(bool /*active*/) { SetState(); }

void GamepadObjectActivator::SetState() {
    // Asks for the input in use instead of relying on the event's argument, so direct calls and
    // events give the same result.
    const bool gamepad = IsGamepadInUse();
    // The variant that stays shown goes through a disable and an enable, as the variants expect.
    if (MouseObject) {
        MouseObject->SetActive(false);
        if (!gamepad) MouseObject->SetActive(true);
    }
    if (GamepadObject) {
        GamepadObject->SetActive(false);
        if (gamepad) GamepadObject->SetActive(true);
    }
}

void ZoneTouchLocker::OnCreate() { MyClickable = Owner().GetComponent<ClickableObject>(); }

// Above every zone of ordinary priority; a zone that already ranks higher keeps its own.
void ZoneTouchLocker::OnEnable() {
    if (!MyClickable) return;
    // A priority of 50 becomes 100000; one of 200000 stays.
    if (MyClickable->Priority() < LockPriority) MyClickable->SetPriority(LockPriority);
    MyClickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
}

void ZoneTouchLocker::OnDisable() {
    // Undoes the push in OnEnable, so repeated enabling doesn't pile up entries.
    if (MyClickable) std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
}

// Answers true for each click, whatever the object.
bool ZoneTouchLocker::ClickedHandler(Ref<ClickableObject> /*object*/) { return true; }

} // namespace VX
