/*
 * Turns mouse, finger and keyboard input into events on widgets. The pointer module gathers input
 * in queues, filled by ReadSystem or by code, and Process empties them: pointer states in order,
 * then typing, then navigation. Each pointer state passes through ProcessPointer, which finds the
 * widget under it and handles hover, press, drag, release and scroll in that order, keeping its
 * progress in the shared PointerEventData between calls. Typing and navigation go by the event
 * system's selection, which a press or an earlier event may have changed.
 */
#include "Engine/UI/InputModule.h"

#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touches.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/ExecuteEvents.h"

ENGINE_TYPE(Engine::UI::InputModule, Engine::Component);
ENGINE_TYPE(Engine::UI::PointerInputModule, Engine::UI::InputModule, ReadSystemInput);
ENGINE_ENUM(Engine::UI::MoveDirection, None, Left, Up, Right, Down);

namespace Engine::UI {

using namespace ExecuteEvents;

namespace {

void DropMissing(std::vector<Ref<SceneObject>>& objects) {
    std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
}

/// The nearest object, from `object` up, that `other` also lies within.
Ref<SceneObject> CommonAncestor(Ref<SceneObject> object, Ref<SceneObject> other) {
    for (Ref<SceneObject> at = object; at; at = at->Parent()) {
        // Without another object nothing is shared, and the answer is none.
        if (other && other->IsWithin(at)) return at;
    }
    return nullptr;
}

/// Typed text, or an editing key when there is one, to the selected object.
void SendTyping(Ref<SceneObject> selected, const std::string& typed, const std::optional<EditKey>& key) {
    Execute<TextInputHandler>(selected, [&](TextInputHandler& handler) {
        if (key) {
            handler.OnEditKey(*key);
        } else {
            handler.OnTextInput(typed);
        }
    });
}

} // namespace

// Compares the old and new chains of ancestors and tells only the objects that differ. Going from
// one button to another on the same panel, the first button hears an exit and the second an enter,
// while the panel hears nothing.
void InputModule::HandleEnterAndExit(PointerEventData& pointer, Ref<SceneObject> entered) {
    DropMissing(pointer.hovered);
    if (!entered || !pointer.pointerEnter) {
        // The loop runs over a copy, so a handler that changes the hovered list does not disturb
        // it.
        for (const Ref<SceneObject>& object : std::vector(pointer.hovered))
            Execute<PointerExitHandler>(object, [&](PointerExitHandler& handler) { handler.OnPointerExit(pointer); });
        pointer.hovered.clear();
        pointer.pointerEnter = nullptr;
        if (!entered) return;
    }
    if (pointer.pointerEnter == entered) return;

    const Ref<SceneObject> common = CommonAncestor(entered, pointer.pointerEnter);
    // Exits go from the deepest object up and stop below the shared ancestor, which stays hovered.
    for (Ref<SceneObject> at = pointer.pointerEnter; at && at != common; at = at->Parent()) {
        Execute<PointerExitHandler>(at, [&](PointerExitHandler& handler) { handler.OnPointerExit(pointer); });
        std::erase(pointer.hovered, at);
    }
    // Changed between the exits and the enters: exit handlers still see the old object here, enter
    // handlers the new one.
    pointer.pointerEnter = entered;
    // The hovered list runs from the deepest object up.
    std::vector<Ref<SceneObject>> chain;
    for (Ref<SceneObject> at = entered; at && at != common; at = at->Parent()) chain.push_back(at);
    // The new objects go before the shared ancestors already listed, which keeps the deepest
    // first.
    pointer.hovered.insert(pointer.hovered.begin(), chain.begin(), chain.end());
    for (const Ref<SceneObject>& at : chain)
        Execute<PointerEnterHandler>(at, [&](PointerEnterHandler& handler) { handler.OnPointerEnter(pointer); });
}

void InputModule::ProcessPointer(EventSystem& system, PointerEventData& pointer, bool pressedNow, bool releasedNow) {
    const bool blocked = EventSystem::IsInputBlocked();
    hits_.clear();
    // While input is blocked the hits stay empty, so the code below sees a pointer over nothing:
    // hover ends, and a release finds nothing to click.
    if (!blocked) system.RaycastAll(pointer.position, hits_);
    pointer.current = hits_.empty() ? RaycastResult{} : hits_.front();
    const Ref<SceneObject> over = pointer.current.object;
    HandleEnterAndExit(pointer, over);

    if (pressedNow) {
        pointer.used = false;
        pointer.pressPosition = pointer.position;
        pointer.pressRaycast = pointer.current;
        pointer.eligibleForClick = true;
        pointer.dragging = false;
        // A press away from the selection deselects it.
        if (!blocked && HandlerOf<SelectHandler>(over) != system.CurrentSelected()) system.SetSelected(nullptr);
        Ref<SceneObject> pressed = ExecuteHierarchy<PointerDownHandler>(
            over, [&](PointerDownHandler& handler) { handler.OnPointerDown(pointer); });
        // A widget that takes clicks but no press events still has to be remembered, or the
        // release could not match it.
        if (!pressed) pressed = HandlerOf<PointerClickHandler>(over);
        pointer.pointerPress = pressed;
        // The drag target is fixed at the press, so the drag stays with it when the pointer leaves
        // the object.
        pointer.pointerDrag = HandlerOf<DragHandler>(over);
    }

    if (!blocked && pointer.pointerDrag && !releasedNow && !pressedNow &&
        (pointer.eligibleForClick || pointer.dragging)) {
        // Measured from the press and not from the last state, so slow movement adds up: with a
        // threshold of 10, five steps of 2 pixels in one direction begin a drag.
        const bool far = glm::length(pointer.position - pointer.pressPosition) >= system.DragThreshold;
        if (!pointer.dragging && far) {
            Execute<BeginDragHandler>(pointer.pointerDrag,
                                      [&](BeginDragHandler& handler) { handler.OnBeginDrag(pointer); });
            pointer.dragging = true;
            // When an ancestor takes the drag, as a strip may from a button on it, the pressed
            // object is let go now. Forgetting it keeps the release from sending a second up
            // event.
            if (pointer.pointerPress != pointer.pointerDrag) {
                Execute<PointerUpHandler>(pointer.pointerPress,
                                          [&](PointerUpHandler& handler) { handler.OnPointerUp(pointer); });
                pointer.pointerPress = nullptr;
            }
            // Once a drag has begun the release is no click, even on the object first pressed.
            pointer.eligibleForClick = false;
        }
        // The state that begins a drag also sends its first movement, after the begin event.
        if (pointer.dragging && pointer.delta != Vec2())
            Execute<DragHandler>(pointer.pointerDrag, [&](DragHandler& handler) { handler.OnDrag(pointer); });
    }

    if (releasedNow) {
        // On release the order is up, then click, then end of drag; the fields are cleared
        // afterwards because the handlers receive them.
        Execute<PointerUpHandler>(pointer.pointerPress,
                                  [&](PointerUpHandler& handler) { handler.OnPointerUp(pointer); });
        const Ref<SceneObject> clicked = HandlerOf<PointerClickHandler>(over);
        // The object remembered from the press must be the very one that would take the click now,
        // so pressing one button and letting go over another clicks neither.
        if (pointer.pointerPress && pointer.pointerPress == clicked && pointer.eligibleForClick) {
            ++pointer.clickCount;
            Execute<PointerClickHandler>(clicked,
                                         [&](PointerClickHandler& handler) { handler.OnPointerClick(pointer); });
        }
        if (pointer.dragging)
            Execute<EndDragHandler>(pointer.pointerDrag, [&](EndDragHandler& handler) { handler.OnEndDrag(pointer); });
        pointer.pointerPress = nullptr;
        pointer.pointerDrag = nullptr;
        pointer.eligibleForClick = false;
        pointer.dragging = false;
    }

    if (pointer.scrollDelta != Vec2())
        ExecuteHierarchy<ScrollHandler>(over, [&](ScrollHandler& handler) { handler.OnScroll(pointer); });
}

void InputModule::ProcessNavigation(EventSystem& system, MoveDirection move, bool submit, bool cancel) {
    if (!system.SendNavigationEvents || EventSystem::IsInputBlocked()) return;
    // Without this check an idle frame would go on and select the first object by itself.
    if (move == MoveDirection::None && !submit && !cancel) return;
    if (!system.CurrentSelected()) {
        // The first key press only selects, so that the player sees where navigation starts.
        system.SetSelected(system.FirstSelected);
        return;
    }
    if (move != MoveDirection::None) {
        AxisEventData axis;
        axis.direction = move;
        Execute<MoveHandler>(system.CurrentSelected(), [&](MoveHandler& handler) { handler.OnMove(axis); });
    }
    // Submit and cancel read the selection again, so if the move handler changed it they go to the
    // new object.
    EventData event;
    if (submit)
        Execute<SubmitHandler>(system.CurrentSelected(), [&](SubmitHandler& handler) { handler.OnSubmit(event); });
    if (cancel)
        Execute<CancelHandler>(system.CurrentSelected(), [&](CancelHandler& handler) { handler.OnCancel(event); });
}

// States are queued rather than overwritten, so that a press and a release within one frame both
// take effect.
void PointerInputModule::SetPointer(Vec2 screenPoint, bool pressed) { queued_.push_back({screenPoint, pressed}); }

void PointerInputModule::Scroll(Vec2 delta) { scroll_ += delta; }

// Only the last direction before Process counts, whereas scrolling adds up.
void PointerInputModule::Navigate(MoveDirection direction) { move_ = direction; }

// Text and editing keys share one queue, which keeps their order: text, Backspace and more text
// arrive just as they were queued.
void PointerInputModule::TypeText(std::string typed) { typing_.emplace_back(std::move(typed), std::nullopt); }

void PointerInputModule::PressEditKey(EditKey key) { typing_.emplace_back(std::string(), key); }

void PointerInputModule::ReadSystem() {
    const Vec2 position = Mouse::Position();
    // The first reading counts as a move. After that a still mouse queues nothing, so it does not
    // pull the pointer away from a finger or from a point set by code.
    const bool moved = !systemPosition_ || *systemPosition_ != position;
    systemPosition_ = position;
    if (Mouse::WentDown(0) && Mouse::WentUp(0)) {
        // Pressed and let go between two frames: still a click.
        SetPointer(position, true);
        SetPointer(position, false);
    } else if (moved || Mouse::WentDown(0) || Mouse::WentUp(0)) {
        SetPointer(position, Mouse::IsHeld(0));
    }
    if (Mouse::Wheel() != Vec2()) Scroll(Mouse::Wheel());
    ReadFirstFinger();

    // True when the selected object or an ancestor takes text. Left and Right then move within the
    // text instead of navigating, while Up and Down still navigate.
    const bool editing = static_cast<bool>(ExecuteEvents::HandlerOf<TextInputHandler>(
        EventSystem::Current() ? EventSystem::Current()->CurrentSelected() : nullptr));
    static constexpr std::pair<Key, EditKey> kEditKeys[] = {
        {Key::Backspace, EditKey::Backspace}, {Key::Delete, EditKey::Delete}, {Key::Left, EditKey::Left},
        {Key::Right, EditKey::Right},         {Key::Home, EditKey::Home},     {Key::End, EditKey::End},
    };
    if (editing) {
        for (const auto& [key, edit] : kEditKeys) {
            if (Keyboard::WentDown(key)) PressEditKey(edit);
        }
    }
    static constexpr std::pair<Key, MoveDirection> kMoves[] = {
        {Key::Left, MoveDirection::Left},
        {Key::Right, MoveDirection::Right},
        {Key::Up, MoveDirection::Up},
        {Key::Down, MoveDirection::Down},
    };
    // When several arrows go down in one frame the later in the table wins: Left with Up moves up.
    for (const auto& [key, direction] : kMoves) {
        const bool edits = editing && (key == Key::Left || key == Key::Right);
        if (!edits && Keyboard::WentDown(key)) Navigate(direction);
    }
    if (Keyboard::WentDown(Key::Return)) Submit();
    if (Keyboard::WentDown(Key::Escape)) Cancel();
}

void PointerInputModule::ReadFirstFinger() {
    for (const Touch& touch : Touches::All()) {
        if (touch.finger != 0) continue;
        switch (touch.phase) {
        case TouchPhase::Began:
        // A beginning and a movement are queued alike; Process tells them apart by whether the
        // pointer was already pressed.
        case TouchPhase::Moved: SetPointer(touch.position, true); break;
        case TouchPhase::Ended: SetPointer(touch.position, false); break;
        // The release is queued far off the screen, so the pressed object still gets its up event
        // and a drag its end.
        case TouchPhase::Cancelled:
            // Taken away, not lifted: it must not click what it was on.
            SetPointer(Vec2(std::numeric_limits<float>::lowest()), false);
            break;
        // Nothing needs queuing, because the pressed state is kept between frames.
        case TouchPhase::Stationary: break;
        }
    }
}

// Paired with the removal in OnDisable, so text is gathered only while the module is enabled.
void PointerInputModule::OnEnable() { Keyboard::OnText.Add(this, &PointerInputModule::TextTyped); }

void PointerInputModule::Process(EventSystem& system) {
    if (ReadSystemInput) ReadSystem();
    // The queue is emptied before any handler runs. Input that a handler adds waits for the next
    // call and cannot change the list being walked.
    const std::vector<PointerState> queued = std::exchange(queued_, {});
    pointer_.scrollDelta = std::exchange(scroll_, {});
    if (queued.empty()) {
        // Widgets may have moved under a still pointer.
        pointer_.delta = {};
        ProcessPointer(system, pointer_, false, false);
    }
    for (const PointerState& state : queued) {
        pointer_.delta = state.position - pointer_.position;
        pointer_.position = state.position;
        // Press and release are changes against the state before. Queued states of pressed,
        // pressed and released give a press, a movement and a release, all in one call.
        const bool pressedNow = state.pressed && !pressed_;
        const bool releasedNow = !state.pressed && pressed_;
        pressed_ = state.pressed;
        ProcessPointer(system, pointer_, pressedNow, releasedNow);
        // The wheel goes out with the first state only; otherwise three queued states would scroll
        // three times.
        pointer_.scrollDelta = {};
    }

    for (const auto& [typed, key] : std::exchange(typing_, {})) {
        // Asked before each entry, since a handler may block input halfway. What is left is
        // dropped, not kept for later.
        if (EventSystem::IsInputBlocked()) break;
        SendTyping(system.CurrentSelected(), typed, key);
    }
    // The requests are cleared even when navigation is off or blocked, so an old key press does
    // not act once it is allowed again.
    ProcessNavigation(system, std::exchange(move_, MoveDirection::None), std::exchange(submit_, false),
                      std::exchange(cancel_, false));
}

void PointerInputModule::OnDisable() {
    Keyboard::OnText.Remove(this, &PointerInputModule::TextTyped);
    // Entering nothing sends an exit to each object still hovered.
    HandleEnterAndExit(pointer_, nullptr);
    pointer_.pointerPress = nullptr;
    pointer_.pointerDrag = nullptr;
    // A button still held when the module is enabled again then counts as a new press.
    pressed_ = false;
}

} // namespace Engine::UI
