/*
 * Turns the input of a scene's clickable object into a click event and one of three pictures. From
 * OnEnable to OnDisable it listens both to the clickable object's click and zone-over handlers and
 * to the raw touch events. The handlers for these change the look through SetState. Clicks end in
 * OnClick, which a subclass can override and which raises OnButtonClick by default.
 */
#include "AdvEngine/VXEngine/Interface/ButtonClickable.h"

#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"

ENGINE_ENUM(VX::ButtonClickable::ButtonState, Normal, Active, Pressed);
ENGINE_TYPE(VX::ButtonClickable, Engine::Component, AlwaysClickAllow, NormalState, ActiveState, PressedState, PressTime,
            Click);

namespace VX {
namespace {

void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Keeps a handler from being listed twice, which would make it run twice for one click.
template <class T> void AddOnce(std::vector<Ref<T>>& list, Ref<T> entry) {
    if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

} // namespace

void ButtonClickable::OnCreate() {
    MyClickable = Owner().GetComponent<ClickableObject>();
    if (!NormalState) Log::Error("SimpleButton: " + Owner().Name() + ", NormalState not selected!", this);
}

Ref<ClickableObject> ButtonClickable::GetClickableObject() {
    // The look-up is repeated while nothing has been found, so this also works before OnCreate.
    if (!MyClickable) MyClickable = Owner().GetComponent<ClickableObject>();
    return MyClickable;
}

void ButtonClickable::OnEnable() {
    if (const Ref<ClickableObject> clickable = GetClickableObject()) {
        AddOnce(clickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
        AddOnce(clickable->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    }
    if (const Ref<vxInputTouchEventsProvider> touches = TouchManager::TouchEventsProvider()) {
        touches->OnTouchStart.Add(this, &ButtonClickable::OnTouchStart);
        touches->OnTouchUp.Add(this, &ButtonClickable::OnTouchUp);
    }
    SetState(ButtonState::Normal);
}

void ButtonClickable::OnDisable() {
    // The field is enough here: if OnEnable found no clickable object, no handler was added.
    if (MyClickable) {
        std::erase(MyClickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
        std::erase(MyClickable->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    }
    if (const Ref<vxInputTouchEventsProvider> touches = TouchManager::TouchEventsProvider()) {
        touches->OnTouchStart.Remove(this, &ButtonClickable::OnTouchStart);
        touches->OnTouchUp.Remove(this, &ButtonClickable::OnTouchUp);
    }
}

void ButtonClickable::SetState(ButtonState state, float pressTime) {
    CurrentState = state;
    if (state == ButtonState::Pressed) ClickTimeCounter = pressTime > 0 ? pressTime : PressTime;
    // A state without its own picture shows the normal one.
    const bool normal = state == ButtonState::Normal || (state == ButtonState::Active && !ActiveState) ||
                        (state == ButtonState::Pressed && !PressedState);
    // With no ActiveState, for example, Active makes normal true: NormalState is shown, the second
    // call does nothing on the empty reference, and PressedState is hidden.
    Show(NormalState, normal);
    Show(ActiveState, state == ButtonState::Active);
    Show(PressedState, state == ButtonState::Pressed);
    // Called on every SetState, even when the state is the same as before.
    OnStateChanged();
}

bool ButtonClickable::IsButtonEnabled() {
    const Ref<ClickableObject> clickable = GetClickableObject();
    // A button without a clickable object counts as enabled, so Click still works on it.
    return !clickable || clickable->IsEnabled();
}

void ButtonClickable::Click() {
    if (IsButtonEnabled()) OnClick();
}

void ButtonClickable::OnClick() { OnButtonClick.Raise(); }

void ButtonClickable::SetButtonEnabled(bool enable, bool /*reset*/) {
    // Refuses enabling as well as disabling, and leaves the current picture alone.
    if (AlwaysClickAllow) return;
    // Done first, so a button being disabled does not stay drawn as hovered or pressed.
    // OnStateChanged therefore still sees the old enabled state.
    SetState(ButtonState::Normal);
    if (const Ref<ClickableObject> clickable = GetClickableObject()) clickable->SetEnabled(enable);
}

bool ButtonClickable::HitsAt(Vec2 position) {
    const Ref<ClickableObject> clickable = GetClickableObject();
    const Ref<GestureManager> gestures = GestureManager::IfExists();
    // Without a clickable object or a gesture manager no position hits, and touches leave the
    // state unchanged.
    return clickable && gestures && clickable->HitTest(position, gestures->GetTouchRadius());
}

void ButtonClickable::OnTouchStart(Vec2 /*startPosition*/, Vec2 position, int /*finger*/) {
    if (IsButtonEnabled() && HitsAt(position)) SetState(ButtonState::Pressed);
}

void ButtonClickable::OnTouchUp(Vec2 /*startPosition*/, Vec2 position, int /*finger*/) {
    // A release matters only after a press that this button took; any other finger's release on a
    // Normal or Active button is ignored.
    if (!IsButtonEnabled() || CurrentState != ButtonState::Pressed) return;
    const Ref<GestureManager> gestures = GestureManager::IfExists();
    // With no zone under the pointer and no clickable object both sides are null and compare
    // equal; HitsAt below then refuses the missing object.
    const bool over = gestures && gestures->OverZone() == Ref<GestureObjectBase>(GetClickableObject());
    if (over && HitsAt(position)) SetState(ButtonState::Active);
}

bool ButtonClickable::ClickedHandler(Ref<ClickableObject> /*object*/) {
    // The click's effect comes before the picture, so a state set by a click listener is replaced
    // by Pressed.
    if (IsButtonEnabled()) OnClick();
    SetState(ButtonState::Pressed);
    return true;
}

bool ButtonClickable::ZoneOver(Ref<GestureObjectBase> /*object*/, bool over) {
    SetState(over ? ButtonState::Active : ButtonState::Normal);
    return false;
}

} // namespace VX
