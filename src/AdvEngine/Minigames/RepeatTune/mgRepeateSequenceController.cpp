/*
 * Runs a repeat-the-tune board as a state machine that OnFrame advances. Activation draws and
 * checks a tune, then Listen plays the pass note by note, Repeat judges the marks left by tapped
 * items, and Error or Success pauses before the next Listen or the win. Playing and repeating
 * share m_cur_note, so each rewinds it on entry. m_max_notes is the length of the pass and grows
 * only after a pass repeated right.
 */
#include "AdvEngine/Minigames/RepeatTune/mgRepeateSequenceController.h"

#include "AdvEngine/Minigames/RepeatTune/RepeatTuneRules.h"
#include "AdvEngine/Minigames/RepeatTune/mgRepeatSequenceItem.h"

#include <fmt/format.h>

ENGINE_ENUM(Minigames::mgRepeateSequenceState, None, Listen, Repeat, Error, Success);
ENGINE_TYPE(Minigames::mgRepeateSequenceController, Minigames::MinigameController, m_items, LockGameplay, ResetOnError);

namespace Minigames {

void mgRepeateSequenceController::SetMinigameActive(bool bActive) {
    for (const Ref<mgRepeatSequenceItem>& item : m_items) {
        if (!item) continue;
        item->Owner().SetActive(bActive);
        item->isItemEnabled = bActive;
    }
    if (!bActive) {
        // A board put away stops playing, and lets go of the lock its tune held.
        m_game_state = mgRepeateSequenceState::None;
        HoldLock(false);
        return;
    }
    for (const Ref<mgRepeatSequenceItem>& item : m_items) {
        if (item) item->Initialize();
    }
    RandomizeNotes();
    if (!CheckTune()) {
        m_game_state = mgRepeateSequenceState::None;
        return;
    }
    BeginListen();
}

bool mgRepeateSequenceController::CheckTune() {
    if (m_notes.empty()) {
        Log::Error("mgRepeateSequenceController: the tune has no note to play; the board can only be skipped", this);
        return false;
    }
    const int32_t itemCount = static_cast<int32_t>(m_items.size());
    // The lambda indexes m_items without a check of its own, which relies on FirstUnplayableNote
    // asking it only after the range test. The result is an optional, so a bad note at position 0
    // still counts as found.
    const auto bad = RepeatTuneRules::FirstUnplayableNote(m_notes, itemCount,
                                                          [this](int32_t index) { return bool(m_items[index]); });
    if (!bad) return true;
    Log::Error(fmt::format("mgRepeateSequenceController: note {} of the tune names item {}, which is not there (items: "
                           "{}); the board can only be skipped",
                           *bad, m_notes[*bad], itemCount),
               this);
    return false;
}

void mgRepeateSequenceController::RandomizeNotes() {
    m_notes.clear();
    if (m_items.empty()) return;
    const int32_t itemCount = static_cast<int32_t>(m_items.size());
    std::optional<int32_t> previous;
    for (int32_t i = 0; i < m_note_count; ++i) {
        // Feeding back the previous note is what prevents repeats. With 3 items, draws of 0.5, 0.4
        // and 0.1 give indices 1, 1 and 0; the second repeats and moves to 0, the third then
        // repeats 0 and moves to 1, so the tune is 1, 0, 1.
        previous = RepeatTuneRules::DrawnNote(Random::Fraction(), itemCount, previous);
        m_notes.push_back(*previous);
    }
}

void mgRepeateSequenceController::BeginListen() {
    m_game_state = mgRepeateSequenceState::Listen;
    m_cur_note = 0;
    m_time_to_next = 1;
    for (const Ref<mgRepeatSequenceItem>& item : m_items) {
        if (!item) continue;
        // Items stay enabled through the Success and Error pauses, when no taps are judged. A mark
        // left from then would otherwise count as the first tap of the next turn.
        item->isClicked = false;
        item->isItemEnabled = false;
    }
    if (LockGameplay) HoldLock(true);
}

void mgRepeateSequenceController::BeginRepeat() {
    m_game_state = mgRepeateSequenceState::Repeat;
    m_cur_note = 0;
    for (const Ref<mgRepeatSequenceItem>& item : m_items) {
        if (item) item->isItemEnabled = true;
    }
    if (LockGameplay) HoldLock(false);
}

void mgRepeateSequenceController::HoldLock(bool bHold) {
    // One entry at most: a pass played again before the player's turn must not lock twice.
    if (bHold && !listenLock_) listenLock_.emplace(&Owner(), /*bHideCursor=*/true);
    if (!bHold) listenLock_.reset();
}

void mgRepeateSequenceController::OnDisable() {
    // The lock sits in a member that outlives the disabling, so it has to be let go here if the
    // tune is cut short.
    HoldLock(false);
    MinigameController::OnDisable();
}

void mgRepeateSequenceController::OnFrame() {
    switch (m_game_state) {
    case mgRepeateSequenceState::Listen:
        m_time_to_next -= Time::Delta();
        if (m_time_to_next < 0) PlayNextNote();
        break;
    case mgRepeateSequenceState::Repeat: JudgeTaps(); break;
    case mgRepeateSequenceState::Error:
        m_time_to_next -= Time::Delta();
        if (m_time_to_next < 0) BeginListen();
        break;
    case mgRepeateSequenceState::Success:
        m_time_to_next -= Time::Delta();
        if (m_time_to_next < 0) CheckWinState();
        break;
    case mgRepeateSequenceState::None: break;
    }
}

void mgRepeateSequenceController::PlayNextNote() {
    // The turn opens one full m_time_between after the last note, not with it. With two notes and
    // the default 1.2 s, they sound about 1 s and 2.2 s after BeginListen, and the player's turn
    // starts at about 3.4 s.
    if (m_cur_note >= m_max_notes) {
        BeginRepeat();
        return;
    }
    const Ref<mgRepeatSequenceItem> item = m_items[m_notes[m_cur_note]];
    OnItemPressEffect(item);
    item->SimulateClick();
    m_time_to_next = m_time_between;
    ++m_cur_note;
}

void mgRepeateSequenceController::JudgeTaps() {
    // Taps that fall in the same frame are judged in item order, whatever order they were made in.
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Ref<mgRepeatSequenceItem> item = m_items[i];
        if (!item || !item->isClicked) continue;
        // A tap that ends the pass ends the judging: the taps after it in this frame belong to no pass.
        if (m_game_state == mgRepeateSequenceState::Repeat) OnItemPress(static_cast<int32_t>(i));
        item->isClicked = false;
    }
}

void mgRepeateSequenceController::OnItemPress(int32_t index) {
    const Ref<mgRepeatSequenceItem> item = m_items[index];
    if (m_notes[m_cur_note] == index) {
        OnItemPressEffect(item);
        ++m_cur_note;
        if (m_cur_note < m_max_notes) return;
        // Grown before CheckWinState runs, which therefore sees one more than the notes just
        // repeated. For a tune of 3, the third pass raises it from 3 to 4, and 3 < 4 is the win;
        // after the second it is 3, so another pass follows.
        ++m_max_notes;
        m_game_state = mgRepeateSequenceState::Success;
        OnSuccessEffect();
        m_time_to_next = 0.5f;
        return;
    }
    // m_max_notes stays as it is, so the same pass is played again unless Reset below draws a new
    // tune. BeginListen rewinds m_cur_note after the pause.
    m_game_state = mgRepeateSequenceState::Error;
    OnErrorEffect();
    m_time_to_next = 2;
    item->Reset();
    if (ResetOnError) Reset();
}

void mgRepeateSequenceController::CheckWinState() {
    // Leaving Success first keeps OnFrame from calling this again on the next frame once the board
    // is won; BeginListen overrides it when another pass is due.
    m_game_state = mgRepeateSequenceState::None;
    const bool bWin = RepeatTuneRules::IsTuneRepeated(m_notes.size(), m_max_notes);
    if (bWin) {
        for (const Ref<mgRepeatSequenceItem>& item : m_items) {
            if (item) item->isItemEnabled = false;
        }
    } else {
        BeginListen();
    }
    SetWinState(bWin);
}

void mgRepeateSequenceController::Reset() {
    m_max_notes = 1;
    RandomizeNotes();
}

} // namespace Minigames
