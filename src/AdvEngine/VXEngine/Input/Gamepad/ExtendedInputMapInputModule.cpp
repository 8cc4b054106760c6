/*
 * Adds gamepad control to the pointer module along two paths. Submit and cancel arrive as
 * button-press delegates, registered while the component is enabled; movement is polled in
 * Process, which turns the two axes into one direction and times the repeats. Both paths do
 * nothing unless the input manager reports arrow selection. After the base class has processed a
 * move, KeepSelectionInScene checks where the selection went and corrects it if it left this
 * module's scene.
 */
#include "AdvEngine/VXEngine/Input/Gamepad/ExtendedInputMapInputModule.h"

#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Engine/Input/InputPlayer.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Selectable.h"

ENGINE_TYPE(VX::ExtendedInputMapInputModule, Engine::UI::PointerInputModule, HorizontalActionName, VerticalActionName,
            SubmitActionName, CancelActionName, RepeatDelay, RepeatRate);

namespace VX {

namespace {

using Delegate = GamepadManager::ActionDelegate;

bool ArrowsSelecting() {
    const Ref<vxInputManager> input = vxInputManager::Instance();
    return input && input->IsGamepadArrowsSelect();
}

} // namespace

void ExtendedInputMapInputModule::OnEnable() {
    PointerInputModule::OnEnable();
    if (!SubmitActionName.empty())
        GamepadManager::AddInputEventDelegate_ButtonPress(SubmitActionName,
                                                          Delegate(this, &ExtendedInputMapInputModule::OnSubmit));
    if (!CancelActionName.empty())
        GamepadManager::AddInputEventDelegate_ButtonPress(CancelActionName,
                                                          Delegate(this, &ExtendedInputMapInputModule::OnCancel));
}

void ExtendedInputMapInputModule::OnDisable() {
    // The action names must be the same as in OnEnable, or the delegates registered there would
    // not be the ones removed.
    if (!SubmitActionName.empty())
        GamepadManager::RemoveInputEventDelegate_ButtonPress(SubmitActionName,
                                                             Delegate(this, &ExtendedInputMapInputModule::OnSubmit));
    if (!CancelActionName.empty())
        GamepadManager::RemoveInputEventDelegate_ButtonPress(CancelActionName,
                                                             Delegate(this, &ExtendedInputMapInputModule::OnCancel));
    // Forgotten so that an arrow still held at the next enable counts as a new press and moves at
    // once.
    heldDirection_ = UI::MoveDirection::None;
    PointerInputModule::OnDisable();
}

// A selected panel button is pressed by the pad's click system already; only other controls take the submit.
void ExtendedInputMapInputModule::OnSubmit(const ActionEvent& /*event*/) {
    if (!ArrowsSelecting()) return;
    const Ref<UI::EventSystem> events = UI::EventSystem::Current();
    const Ref<SceneObject> selected = events ? events->CurrentSelected() : nullptr;
    if (selected && selected->GetComponent<ButtonBase>()) return;
    Submit();
}

void ExtendedInputMapInputModule::OnCancel(const ActionEvent& /*event*/) {
    if (ArrowsSelecting()) Cancel();
}

// The stronger of the two arrow axes wins; a dead stick is no direction.
UI::MoveDirection ExtendedInputMapInputModule::HeldDirection() const {
    const Ref<GamepadManager> manager = GamepadManager::Instance();
    const std::shared_ptr<InputPlayer>& player = manager ? manager->CurrentPlayer() : nullptr;
    if (!player || !ArrowsSelecting()) return UI::MoveDirection::None;
    const float horizontal = player->Axis(HorizontalActionName);
    const float vertical = player->Axis(VerticalActionName);
    if (horizontal == 0 && vertical == 0) return UI::MoveDirection::None;
    // A tie goes to the horizontal axis: 0.5 right and 0.5 up gives Right.
    if (std::abs(horizontal) >= std::abs(vertical))
        return horizontal > 0 ? UI::MoveDirection::Right : UI::MoveDirection::Left;
    return vertical > 0 ? UI::MoveDirection::Up : UI::MoveDirection::Down;
}

// A held arrow moves once at once, again after a pause, then at a steady rate, in real time.
void ExtendedInputMapInputModule::Process(UI::EventSystem& system) {
    // With the default timings, an arrow pressed at 10.0 moves at 10.0, at 10.4 and then about
    // every 0.15 seconds. Each repeat is timed from the current frame, so a long frame yields one
    // move and no burst to catch up. Changing direction without letting go counts as a new press.
    const UI::MoveDirection direction = HeldDirection();
    const double now = Time::UnscaledNow();
    UI::MoveDirection moved = UI::MoveDirection::None;
    if (direction == UI::MoveDirection::None) {
        heldDirection_ = direction;
    } else if (direction != heldDirection_) {
        heldDirection_ = direction;
        nextRepeat_ = now + RepeatDelay;
        moved = direction;
    } else if (now >= nextRepeat_) {
        nextRepeat_ = now + RepeatRate;
        moved = direction;
    }
    if (moved != UI::MoveDirection::None) Navigate(moved);
    // Read just before the base class runs, so the comparison afterwards sees the change made by
    // its processing.
    const Ref<SceneObject> before = system.CurrentSelected();
    PointerInputModule::Process(system);
    if (moved != UI::MoveDirection::None) KeepSelectionInScene(system, before, moved);
}

// A panel lies over the scene that opened it, whose controls must not be reached behind it: a move that leaves
// this module's scene goes to the best control of its own scene that way instead, or nowhere.
void ExtendedInputMapInputModule::KeepSelectionInScene(UI::EventSystem& system, Ref<SceneObject> before,
                                                       UI::MoveDirection direction) {
    const Ref<SceneObject> selected = system.CurrentSelected();
    const Ref<SceneObject> scene = Owner().Root();
    // Nothing to correct when the selection is empty, had no starting point, did not change or is
    // still under this module's root.
    if (!selected || !before || selected == before || selected->Root() == scene) return;
    const Ref<UI::Selectable> from = before->GetComponent<UI::Selectable>();
    const std::optional<Vec2> start = from ? from->ScreenCentre() : std::nullopt;
    // Stays the old selection when that has no screen position or nothing suitable lies that way.
    Ref<SceneObject> best = before;
    if (start) {
        const Vec2 towards = direction == UI::MoveDirection::Left    ? Vec2(-1, 0)
                             : direction == UI::MoveDirection::Right ? Vec2(1, 0)
                             : direction == UI::MoveDirection::Up    ? Vec2(0, 1)
                                                                     : Vec2(0, -1);
        float bestScore = 0;
        for (const Ref<UI::Selectable>& other : scene->GetComponentsInChildren<UI::Selectable>()) {
            if (other == from || other->Navigation == UI::NavigationMode::None || !other->IsInteractableNow()) continue;
            const std::optional<Vec2> to = other->ScreenCentre();
            if (!to) continue;
            const Vec2 offset = *to - *start;
            const float along = glm::dot(towards, offset);
            // Drops controls beside or behind the start. It also keeps the divisor below from
            // being zero, since a zero offset gives zero here.
            if (along <= 0) continue;
            // Favours near and well-aligned controls. Moving right, an offset of (100, 0) scores
            // 100/10000 = 0.01, while (200, 0) and (100, 100) both score 0.005. On equal scores
            // the one found first stays.
            const float score = along / glm::dot(offset, offset);
            if (score > bestScore) {
                bestScore = score;
                best = &other->Owner();
            }
        }
    }
    system.SetSelected(best);
}

} // namespace VX
