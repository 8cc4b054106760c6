/*
 * Runs a board of turnable rings from scramble to win. Activation switches the rings on or off,
 * scrambles them once and, when switching on, tests the board. After that each ring reports the
 * end of a turn through OnRotateEnded, and the controller tests again. A win or a skip switches
 * the rings off and then lays the parts out as authored.
 */
#include "AdvEngine/Minigames/SectionRotation/SectionRotationController.h"

#include "AdvEngine/Minigames/SectionRotation/SectionRotationItem.h"
#include "AdvEngine/Minigames/SectionRotation/SectionRotationSection.h"

#include <algorithm>

ENGINE_TYPE(Minigames::SectionRotationController, Minigames::MinigameController, Items);

namespace Minigames {
namespace {

constexpr int kScrambleTurns = 10;

} // namespace

void SectionRotationController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    if (Items.empty()) Log::Error("SectionRotationController " + Owner().Name() + " has no rings", this);
    for (const Ref<SectionRotationItem>& item : Items) {
        if (item) item->OnRotateEnded.Add(this, &SectionRotationController::HandleRotateEnded);
    }
}

void SectionRotationController::OnDestroy() {
    for (const Ref<SectionRotationItem>& item : Items) {
        if (item) item->OnRotateEnded.Remove(this, &SectionRotationController::HandleRotateEnded);
    }
    MinigameController::OnDestroy();
}

void SectionRotationController::HandleRotateEnded(Ref<SectionRotationItem> /*item*/) {
    if (IsActive()) CheckWinState();
}

void SectionRotationController::SetMinigameActive(bool bActive) {
    SetMinigameEnable(bActive);
    // Comes before the test so that the scrambled board is judged, not the authored one, which
    // would be won at once. Later calls do nothing until OnResetProgress clears bRandomized.
    Randomize();
    if (bActive) CheckWinState();
}

void SectionRotationController::SetMinigameEnable(bool enable) {
    for (const Ref<SectionRotationItem>& item : Items) {
        if (item) item->SetItemActive(enable);
    }
}

void SectionRotationController::Randomize() {
    if (bRandomized) return;
    bRandomized = true;
    if (Items.empty()) return;
    for (int turn = 0; turn < kScrambleTurns; ++turn) {
        // The same ring can be drawn several times, and an unset entry uses up its draw.
        const Ref<SectionRotationItem> item = Items[Random::Range(0, static_cast<int>(Items.size()))];
        if (item) item->Randomize();
    }
}

void SectionRotationController::CheckWinState() {
    if (!IsActive()) return;
    // Unset rings and sections count as done, so a gap in the lists does not block the win.
    const bool win = std::ranges::all_of(Items, [](const Ref<SectionRotationItem>& item) {
        return !item || (item->IsCompleted() && std::ranges::all_of(item->Sections, [](const auto& section) {
                             return !section || section->IsCompleted();
                         }));
    });
    SetWinState(win);
}

Wait SectionRotationController::OnWin() {
    // The rings go off first, so that no new turn picks up parts while they are being put back.
    SetMinigameEnable(false);
    ShowFinalScreen();
    return MinigameController::OnWin();
}

Wait SectionRotationController::OnSkip() {
    SetMinigameEnable(false);
    ShowFinalScreen();
    return MinigameController::OnSkip();
}

void SectionRotationController::ShowFinalScreen() {
    for (const Ref<SectionRotationItem>& item : Items) {
        if (!item) continue;
        for (const Ref<SectionRotationSection>& section : item->Sections) {
            if (section) section->SetCorrectItemsPart();
        }
    }
}

// Clears the flag and leaves the rings as they are; the next SetMinigameActive makes the new
// scramble.
void SectionRotationController::OnResetProgress() { bRandomized = false; }

} // namespace Minigames
