/*
 * Moves a shared border and a dial arrow to the choice the player picks. Clicks and toggle changes
 * animate both, while the Hard button places them without animation one frame after its first.
 * Each button needs only its own position and level, so the last one to act decides where border
 * and arrow end up.
 */
#include "AdvEngine/VXEngine/Interface/Options/DifficultyButton.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "Engine/Motion/Tween.h"
#include "Engine/UI/Toggle.h"

ENGINE_TYPE(VX::DifficultyButton, VX::ButtonHandler, difficulty, DifficultyArrow, Border);
ENGINE_TYPE(VX::DifficultyMinigameButton, VX::DifficultyButton);

namespace VX {

// Hard points straight at 0 degrees, Expert at -56, and every other level at 56.
float DifficultyButton::ArrowAngle(GameManager::GameDifficulty level) {
    switch (level) {
    case GameManager::GameDifficulty::Hard: return 0;
    case GameManager::GameDifficulty::Expert: return -ArrowDegrees;
    default: return ArrowDegrees;
    }
}

void DifficultyButton::OnFirstFrame() { StartRoutine(Preselect()); }

Routine DifficultyButton::Preselect() {
    co_await NextFrame();
    if (difficulty != GameManager::GameDifficulty::Hard) co_return;
    // The toggle goes first: should its change start the animations, the two calls below stop them
    // and jump to the final place.
    if (const Ref<UI::Toggle> toggle = Owner().GetComponent<UI::Toggle>()) toggle->SetIsOn(true);
    MoveBorder(false);
    RotateArrow(false);
}

void DifficultyButton::OnButtonClick() {
    MoveBorder(true);
    RotateArrow(true);
}

void DifficultyButton::OnToggleStateChange(bool /*isOn*/) {
    MoveBorder(true);
    RotateArrow(true);
}

void DifficultyButton::MoveBorder(bool effect) {
    if (!Border) return;
    // The border slides in the plane of the panel and lies on it.
    const Vec2 target = Owner().Position2D();
    // An earlier slide, perhaps started by another button, would otherwise go on pulling the
    // border to its old target.
    Tweens::Kill(Border);
    Vec3 local = Border->LocalPosition();
    local.z = 0;
    Border->SetLocalPosition(local);
    if (effect) {
        Tweens::Move(Border, target, BorderSeconds);
    } else {
        Border->SetPosition2D(target);
    }
}

void DifficultyButton::RotateArrow(bool effect) {
    if (!DifficultyArrow) return;
    const Vec3 angles{0, 0, ArrowAngle(difficulty)};
    Tweens::Kill(DifficultyArrow);
    if (!effect) return DifficultyArrow->SetLocalEulerAngles(angles);
    Tweens::Rotate(DifficultyArrow, angles, ArrowSeconds);
}

} // namespace VX
