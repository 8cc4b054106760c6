/*
 * Judges several sliders as one board. A slider's move end or right position starts a test one
 * frame later, and the test asks whether all of them are at their targets. Enabling, skipping,
 * winning and resetting are passed on to the sliders, and entries that are not set are passed
 * over.
 */
#include "AdvEngine/Minigames/Puzzle/SliderController.h"

#include "AdvEngine/Minigames/Puzzle/PuzzleSlider.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::SliderController, Minigames::MinigameController, Sliders, SetRightPositionsOnSkip);

namespace Minigames {
namespace {

/// Every slider of the list that is set, by index: a handler may change the list.
template <class Action> void ForEachSlider(const std::vector<Ref<PuzzleSlider>>& sliders, Action action) {
    for (size_t i = 0; i < sliders.size(); ++i) {
        if (const Ref<PuzzleSlider> slider = sliders[i]) action(*slider);
    }
}

} // namespace

void SliderController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    // A slider that is gone cannot be moved: the board is judged by the others, and can still be skipped.
    for (size_t i = 0; i < Sliders.size(); ++i) {
        if (!Sliders[i]) Log::Error(fmt::format("SliderController {}: slider {} is not set", Owner().Name(), i), this);
    }
    ForEachSlider(Sliders, [this](PuzzleSlider& slider) {
        slider.OnMoveEnd.Add(this, &SliderController::sl_OnMoveEnd);
        // Heard as well because a slider can be found at its target without a move, after a reset
        // for one. A move onto the target raises both events and so starts two tests.
        slider.OnRightPosition.Add(this, &SliderController::sl_OnMoveEnd);
    });
}

void SliderController::OnDestroy() {
    ForEachSlider(Sliders, [this](PuzzleSlider& slider) {
        slider.OnMoveEnd.Remove(this, &SliderController::sl_OnMoveEnd);
        slider.OnRightPosition.Remove(this, &SliderController::sl_OnMoveEnd);
    });
    MinigameController::OnDestroy();
}

void SliderController::sl_OnMoveEnd(Ref<PuzzleSlider> /*slider*/) {
    if (IsActive()) StartRoutine(DeleyedCheckForWin());
}

Routine SliderController::DeleyedCheckForWin() {
    co_await NextFrame();
    CheckWinState();
}

void SliderController::CheckWinState() {
    // Asked again after the frame's wait, in which the game may have ended.
    if (!IsActive()) return;
    // An empty list counts as solved, and a slider whose target is -1 passes wherever it stands.
    SetWinState(std::ranges::all_of(
        Sliders, [](const Ref<PuzzleSlider>& slider) { return !slider || slider->IsInTargetPosition(); }));
}

void SliderController::SetMinigameActive(bool bActive) {
    ForEachSlider(Sliders, [bActive](PuzzleSlider& slider) { slider.SetEnabled(bActive); });
}

Wait SliderController::OnSkip() {
    if (SetRightPositionsOnSkip) ForEachSlider(Sliders, [](PuzzleSlider& slider) { slider.SetRightPositionOnSkip(); });
    return MinigameController::OnSkip();
}

Wait SliderController::OnWin() {
    ForEachSlider(Sliders, [](PuzzleSlider& slider) { slider.SetEnabled(false); });
    return MinigameController::OnWin();
}

void SliderController::OnResetProgress() {
    ForEachSlider(Sliders, [](PuzzleSlider& slider) { slider.BeforeReset(); });
    // Reset may raise OnRightPosition, but the test it starts waits a frame, and by then every
    // slider is back.
    ForEachSlider(Sliders, [](PuzzleSlider& slider) { slider.Reset(); });
}

} // namespace Minigames
