/*
 * Hooks the gathered buttons and toggles once in Initialize. A raw click, whether it comes from
 * the control itself or from Click raising the control's event, then runs through OnRawClick and
 * comes out as OnBeforeClickEvent and OnClickEvent. Locked joins the button's own lock with
 * InteractionLocker's verdict on the object. Enabling and disabling add the button to the gamepad
 * systems and remove it, while the static list holds it from Initialize until destruction.
 */
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadClickSystem.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadIconSystem.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/GestureButton.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/ExecuteEvents.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"

ENGINE_TYPE(VX::ButtonBase, Engine::Component, incButtonChild, AlwaysClickAllow);

namespace VX {
namespace {

RunStatic<std::vector<Ref<ButtonBase>>> buttons;

template <class T> std::vector<Ref<T>> Gather(const SceneObject& object, bool withChildren) {
    return withChildren ? object.GetComponentsInChildren<T>(Inactive::Include) : object.GetComponents<T>();
}

bool InteractionAllows(const SceneObject& object) {
    return InteractionLocker::Enabled() && InteractionLocker::IsObjectAllowed(&object);
}

// Only the first gathered button gives the colours; the getters fall back to white when there is
// none. The pointer leads into that button, so use it at once and do not keep it.
const UI::ColourBlock* FirstColours(const std::vector<Ref<UI::Button>>& list) {
    return !list.empty() && list.front() ? &list.front()->Colours : nullptr;
}

} // namespace

std::vector<Ref<ButtonBase>>& ButtonBase::GetButtonsList() { return *buttons; }

void ButtonBase::OnCreate() { Initialize(); }

void ButtonBase::InitGesture() { mGestureHandler = Owner().GetOrAddComponent<GestureButton>(); }

void ButtonBase::OnFirstFrame() { OnStartButton.Raise(this); }

// Opens the once-per-frame guard again for the next click.
void ButtonBase::OnFrame() { _alreadyPressed = false; }

void ButtonBase::OnEnable() {
    GamepadClickSystem::AddButton(this);
    if (GamepadIconSystem::Enabled()) StartRoutine(RegisterGamepadIcon());
}

void ButtonBase::OnDisable() {
    GamepadClickSystem::RemoveButton(this);
    GamepadIconSystem::RemoveButton(this);
}

Routine ButtonBase::RegisterGamepadIcon() {
    // Waits at least one frame, then asks again every frame until the object may be used.
    co_await NextFrame();
    while (!InteractionAllows(Owner())) co_await NextFrame();
    GamepadIconSystem::AddButton(this);
}

void ButtonBase::OnDestroy() { std::erase(*buttons, Ref<ButtonBase>(this)); }

void ButtonBase::Initialize() {
    // IsButtonEnabled and SetButtonEnabled also call this, possibly before OnCreate. A second pass
    // would add the handlers twice and list the button twice.
    if (mInitialized) return;
    mInitialized = true;
    m_buttons = Gather<UI::Button>(Owner(), incButtonChild);
    for (const Ref<UI::Button>& button : m_buttons) {
        if (button) button->OnClick.Add(this, &ButtonBase::OnRawClick);
    }
    m_toggles = Gather<UI::Toggle>(Owner(), incButtonChild);
    for (const Ref<UI::Toggle>& toggle : m_toggles) {
        if (toggle) toggle->OnValueChanged.Add(this, &ButtonBase::OnRawToggle);
    }
    // Taken from this object alone, whatever incButtonChild says, and not subscribed to: dropdowns
    // matter only to Click and IsButtonEnabled.
    m_dropdowns = Owner().GetComponents<UI::Dropdown>();
    buttons->push_back(this);
}

void ButtonBase::OnRawClick() {
    if (_alreadyPressed) return;
    if (!Locked()) OnBeforeClickEvent.Raise();
    // A before-click handler may have locked the button or the interface.
    if (!Locked()) OnClickEvent.Raise();
    // Set for a refused click as well, so unlocking later in the same frame does not let a second
    // raw click through.
    _alreadyPressed = true;
}

// Value changes are passed on without asking the lock or the frame guard.
void ButtonBase::OnRawToggle(bool isOn) { OnToggleEvent.Raise(isOn); }

void ButtonBase::Click() {
    // The button's own lock is not tested here; OnRawClick does that for the clicks raised below.
    if (!IsButtonEnabled() || !IsButtonActive()) return;
    const Ref<vxInputManager> input = vxInputManager::Instance();
    if (input && input->IsGamepadActive()) {
        if (const Ref<GestureManager> gestures = GestureManager::Instance()) gestures->UncaptureAllObjects();
    }
    for (const Ref<UI::Toggle>& toggle : m_toggles) {
        if (toggle) toggle->SetIsOn(!toggle->IsOn());
    }
    // With three gathered buttons OnRawClick runs three times, but the guard lets only the first
    // raise OnClickEvent.
    for (const Ref<UI::Button>& button : m_buttons) {
        if (button) button->OnClick.Raise();
    }
    for (const Ref<UI::Dropdown>& dropdown : m_dropdowns) {
        if (!dropdown) continue;
        // No click event of the dropdown is used here; its pointer handler is called directly with
        // a default event, as if it had been clicked.
        UI::ExecuteEvents::Execute<UI::PointerClickHandler>(&dropdown->Owner(), [](UI::PointerClickHandler& handler) {
            UI::PointerEventData event;
            handler.OnPointerClick(event);
        });
    }
}

bool ButtonBase::IsButtonEnabled() {
    if (!InteractionAllows(Owner())) return false;
    Initialize();
    bool enabled = true;
    // The first control of each kind speaks for its kind, and the later kind wins: an interactable
    // button beside a toggle that is not interactable gives false, unless a dropdown then says
    // otherwise.
    if (!m_buttons.empty() && m_buttons.front()) enabled = m_buttons.front()->IsInteractable();
    if (!m_toggles.empty() && m_toggles.front()) enabled = m_toggles.front()->IsInteractable();
    if (!m_dropdowns.empty() && m_dropdowns.front()) enabled = m_dropdowns.front()->IsInteractable();
    return enabled;
}

bool ButtonBase::IsButtonActive() const {
    const Ref<Adv::advActionMB> zone = Owner().GetComponent<Adv::advActionMB>();
    // A button without an action on its object counts as active.
    if (!zone || !zone->Action()) return true;
    return zone->Action()->CanExecute() && zone->IsActiveAndEnabled();
}

bool ButtonBase::Locked() const { return !InteractionAllows(Owner()) || mLocked; }

void ButtonBase::SetLocked(bool locked) {
    mLocked = locked;
    // Reports the button's own lock only: after SetLocked(false), Locked() still returns true
    // while the interaction locker refuses the object.
    OnButtonEnabled.Raise(this, !locked);
}

void ButtonBase::SetButtonEnabled(bool enable, bool /*resetState*/) {
    Initialize();
    // Such a button keeps its controls as they are, and listeners hear nothing of the request.
    if (AlwaysClickAllow) return;
    for (const Ref<UI::Button>& button : m_buttons) {
        if (button) button->SetInteractable(enable);
    }
    for (const Ref<UI::Toggle>& toggle : m_toggles) {
        if (toggle) toggle->SetInteractable(enable);
    }
    OnButtonEnabled.Raise(this, enable);
}

void ButtonBase::SetTogglesState(bool isOn) {
    for (const Ref<UI::Toggle>& toggle : m_toggles) {
        if (toggle) toggle->SetIsOn(isOn);
    }
}

void ButtonBase::SetButtonColor(Rgba colour) {
    // Looked up on the first colour change; without an image the colour is dropped.
    if (!m_image) m_image = Owner().GetComponent<UI::Image>();
    if (m_image) m_image->SetColor(colour);
}

Rgba ButtonBase::GetHighligtedColor() const {
    const UI::ColourBlock* colours = FirstColours(m_buttons);
    return colours ? colours->Highlighted : Rgba{1, 1, 1, 1};
}

Rgba ButtonBase::GetNormalColor() const {
    const UI::ColourBlock* colours = FirstColours(m_buttons);
    return colours ? colours->Normal : Rgba{1, 1, 1, 1};
}

Rgba ButtonBase::GetPressedColor() const {
    const UI::ColourBlock* colours = FirstColours(m_buttons);
    return colours ? colours->Pressed : Rgba{1, 1, 1, 1};
}

Rgba ButtonBase::GetDisabledColor() const {
    const UI::ColourBlock* colours = FirstColours(m_buttons);
    return colours ? colours->Disabled : Rgba{1, 1, 1, 1};
}

void ButtonBase::OnPointerEnter(UI::PointerEventData& /*event*/) {
    // The object's own listeners hear of the pointer before those of the broadcast.
    OnZoneOver.Raise(this, true);
    OnZoneOverBroadcast.Raise(this, true);
}

void ButtonBase::OnPointerExit(UI::PointerEventData& /*event*/) {
    OnZoneOver.Raise(this, false);
    OnZoneOverBroadcast.Raise(this, false);
}

void ButtonBase::OnSelect(UI::EventData& /*event*/) { OnSelectButton.Raise(this, true); }

void ButtonBase::OnDeselect(UI::EventData& /*event*/) { OnSelectButton.Raise(this, false); }

} // namespace VX
