/*
 * Plays the iron cross's rise, turns and drop on top of a password lock. The base class judges the
 * digits and calls OnRightDigit or OnErrorDigit; these start an effect copy that stands in for the
 * CrossUp object. A routine waits for the copy to end, holding gameplay meanwhile, and then
 * destroys it and shows the raised cross, or, after a drop, starts the rise. Whether the cross has
 * risen once is kept in the profile, so the first activation animates the rise and later ones skip
 * it.
 */
#include "_AddressableAssets/Part3/Mothers/mgCrossMinigameController.h"

#include "AdvEngine/Minigames/Base/HeldGameplayLock.h"
#include "AdvEngine/Minigames/Password/PasswordRules.h"
#include "AdvEngine/Minigames/Password/mgPasswordItem.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(QV1::mgCrossMinigameController, Minigames::mgPassword, CrossUp, CrossDown, ArrowClockwise,
            ArrowCounterClockwise, CrossUpAnimation, CrossDownAnimation, CrossСlockwiseAnimation,
            CrossCounterСlockwiseAnimation, ScullsEffects);

namespace QV1 {
namespace {

// The pause between the first activation and the start of the rise.
constexpr float kRiseDelaySeconds = 0.2f;

bool GamepadInUse() {
    const Ref<GamepadManager> pad = GamepadManager::Instance();
    return pad && pad->IsGamepadEnabled();
}

void Show(const Ref<SceneObject>& object, bool bShow) {
    if (object) object->SetActive(bShow);
}

} // namespace

bool mgCrossMinigameController::IsCrossUp() { return Profile::LoadLocalVar<bool>(kIsCrossUpVar, kLocation); }

void mgCrossMinigameController::SetIsCrossUp(bool bUp) { Profile::SaveLocalVar(kIsCrossUpVar, bUp, kLocation); }

void mgCrossMinigameController::OnCreate() {
    mgPassword::OnCreate();
    CheckCode();
}

// The distinct digits that the arrows can enter. A Bit outside 0 to 9 is no single digit and is
// left out, and a repeated one is listed once, so that it is not drawn more often than the others:
// Bits 0, 1, 1 and 12 give 0 and 1.
std::vector<int32_t> mgCrossMinigameController::ArrowValues() const {
    std::vector<int32_t> values;
    for (const Ref<mgPasswordItem>& item : ClickableItems) {
        if (item && item->Bit >= 0 && item->Bit < 10 && std::ranges::find(values, item->Bit) == values.end()) {
            values.push_back(item->Bit);
        }
    }
    return values;
}

void mgCrossMinigameController::CheckCode() {
    // A negative ValidCode has no digits to check.
    if (ValidCode < 0) return;
    const std::vector<int32_t> values = ArrowValues();
    for (const int32_t digit : PasswordRules::CodeDigits(ValidCode, CodeLength)) {
        if (std::ranges::find(values, digit) != values.end()) continue;
        Log::Error(fmt::format("mgCrossMinigameController {}: the code {} holds the digit {}, which no arrow turns",
                               Owner().Name(), ValidCode, digit),
                   this);
        // One report is enough; the first digit without an arrow already makes the code impossible
        // to enter.
        return;
    }
}

void mgCrossMinigameController::RandomizeCode() {
    const std::vector<int32_t> values = ArrowValues();
    if (values.empty()) {
        Log::Error("mgCrossMinigameController " + Owner().Name() + ": no arrow has a value to draw a code from", this);
        ValidCode = 0;
        return;
    }
    std::vector<int32_t> digits;
    for (int32_t position = 0; position < CodeLength; ++position) {
        // Digits are drawn independently and may repeat: arrows 0 and 1 with a CodeLength of 4 can
        // give 1, 0, 0, 1.
        digits.push_back(values[Random::Range(0, static_cast<int>(values.size()))]);
    }
    ValidCode = static_cast<int32_t>(PasswordRules::DigitsCode(digits));
}

void mgCrossMinigameController::SetMinigameActive(bool bActive) {
    mgPassword::SetMinigameActive(bActive);
    // Start from the lowered cross with the marks out, whatever the last visit left on show; the
    // branches below raise it.
    Show(CrossDown, true);
    Show(CrossUp, false);
    SwitchSculls(false);
    if (!GamepadInUse()) ShowArrows(false);
    if (IsCrossUp()) {
        ShowCrossUp();
        return;
    }
    StartRoutine(DelayedCrossUp());
    // Saved as the rise is started, not when it ends, so a player who leaves in the middle finds
    // the cross already up next time.
    SetIsCrossUp(true);
}

void mgCrossMinigameController::ShowArrows(bool bShow) {
    Show(ArrowClockwise, bShow);
    Show(ArrowCounterClockwise, bShow);
}

void mgCrossMinigameController::SwitchSculls(bool bOn) {
    for (const Ref<SceneObject>& skull : ScullsEffects) Show(skull, bOn);
}

void mgCrossMinigameController::OnRightDigit(int32_t position, int32_t value) {
    // The value 0 is the counter-clockwise arrow; other values turn the cross clockwise.
    ShowCrossRotation(/*bCounterClockwise=*/value == 0);
    // There may be fewer marks than code positions; a position without one is still turned, with
    // nothing to light.
    if (position >= 0 && static_cast<size_t>(position) < ScullsEffects.size()) Show(ScullsEffects[position], true);
}

// The marks go out and the entry starts over at once, while the drop is still playing;
// DropRoutine's gameplay lock covers that time.
void mgCrossMinigameController::OnErrorDigit(int32_t /*position*/, int32_t /*value*/) {
    ShowCrossDownAnimation();
    SwitchSculls(false);
    BeginEnterCode();
}

void mgCrossMinigameController::ShowCrossUp() {
    Show(CrossDown, false);
    Show(CrossUp, true);
    if (!GamepadInUse()) ShowArrows(true);
}

// Needs CrossUp to be set, which both callers test first. The copy goes under the parent of
// CrossUp and not under CrossUp itself, since that is switched off here and would hide the copy
// with it.
Ref<VX::vxEffect> mgCrossMinigameController::PlaceEffect(Ref<VX::vxEffect> effect) {
    const Ref<VX::vxEffect> instance = VX::vxEffect::InstantiateEffect(
        effect, CrossUp->Parent(), /*bSetPosition=*/false, /*bWorldPositionStays=*/true);
    CrossUp->SetActive(false);
    return instance;
}

void mgCrossMinigameController::ShowCrossRotation(bool bCounterClockwise) {
    const Ref<VX::vxEffect> animation = bCounterClockwise ? CrossCounterСlockwiseAnimation : CrossСlockwiseAnimation;
    // Without a cross or an effect the turn is just not animated; OnRightDigit still lights the
    // mark.
    if (!CrossUp || !animation) return;
    StartRoutine(UpWhenEnded(PlaceEffect(animation)));
}

Routine mgCrossMinigameController::UpWhenEnded(Ref<VX::vxEffect> effect) {
    HeldGameplayLock lock(&Owner(), /*bHideCursor=*/true);
    co_await effect->WaitForAnimation();
    EndCrossAnimation(effect);
    lock.Release();
}

void mgCrossMinigameController::ShowCrossDownAnimation() {
    if (!CrossUp || !CrossDownAnimation) return;
    StartRoutine(DropRoutine(PlaceEffect(CrossDownAnimation)));
}

Routine mgCrossMinigameController::DropRoutine(Ref<VX::vxEffect> effect) {
    HeldGameplayLock lock(&Owner(), /*bHideCursor=*/true);
    co_await effect->WaitForAnimation();
    // The rise is started before the lock is released, so that the drop's hold lasts until the
    // change-over is done.
    ShowCrossUpAnimation(effect);
    lock.Release();
}

void mgCrossMinigameController::ShowCrossUpAnimation(Ref<VX::vxEffect> previous) {
    // Done before the tests below, so that the finished drop copy goes even when no rise can be
    // played. The first rise has no previous effect and passes null.
    if (previous) Destroy(&previous->Owner());
    if (!CrossUp || !CrossUpAnimation) return;
    const Ref<VX::vxEffect> rise =
        VX::vxEffect::InstantiateEffect(CrossUpAnimation, CrossUp->Parent(), /*bSetPosition=*/false,
                                        /*bWorldPositionStays=*/true);
    StartRoutine(UpWhenEnded(rise));
}

void mgCrossMinigameController::EndCrossAnimation(Ref<VX::vxEffect> effect) {
    if (effect) Destroy(&effect->Owner());
    ShowCrossUp();
}

Routine mgCrossMinigameController::DelayedCrossUp() {
    co_await Seconds(kRiseDelaySeconds);
    ShowCrossUpAnimation(nullptr);
}

} // namespace QV1
