#pragma once

#include "AdvEngine/Minigames/Base/HeldGameplayLock.h"
#include "AdvEngine/Minigames/Base/MinigameController.h"

#include <optional>
#include <vector>

namespace Minigames {

class mgRepeatSequenceItem;

/// The phase of a repeat-the-tune board.
enum class mgRepeateSequenceState : int32_t { None = 0, Listen = 1, Repeat = 2, Error = 3, Success = 4 };

/// Follow the leader: the board plays the first notes of a tune on its items, the player repeats them by tapping the
/// items, and each pass repeated right adds a note, until the whole tune has been repeated. A wrong note plays the
/// pass again after a pause (or, with ResetOnError, a new tune from one note). Nothing is saved: a reload starts from
/// one note. Boards derive from it and from the item, and show the notes through the hooks.
class mgRepeateSequenceController : public MinigameController {
public:
    std::vector<Ref<mgRepeatSequenceItem>> m_items;
    /// Holds the gameplay lock, the cursor hidden, while the tune is played.
    bool LockGameplay = false;
    /// A wrong note starts a new tune from one note.
    bool ResetOnError = false;

    /// The tune, as indices into m_items.
    std::vector<int32_t> m_notes;
    int32_t m_note_count = 3;
    /// The notes played in this pass.
    int32_t m_max_notes = 1;
    int32_t m_cur_lock = 0;
    /// The next note to play or to repeat.
    int32_t m_cur_note = 0;
    /// Seconds left of the present wait.
    float m_time_to_next = 0;
    float m_time_between = 1.2f;
    mgRepeateSequenceState m_game_state = mgRepeateSequenceState::None;

    /// Shows or hides the items; started, draws a tune and plays its first pass.
    void SetMinigameActive(bool bActive) override;
    /// After a pass repeated right: solved once the whole tune was, else the next pass is played.
    void CheckWinState() override;
    void OnResetProgress() override { Reset(); }

    // Hooks for the boards that show the notes; nothing here.
    virtual void OnItemPressEffect(Ref<mgRepeatSequenceItem> /*item*/) {}
    virtual void OnErrorEffect() {}
    virtual void OnSuccessEffect() {}

    virtual void BeginListen();
    virtual void BeginRepeat();
    /// Judges a tap of the item at `index` against the next note of the pass.
    virtual void OnItemPress(int32_t index);
    /// Told by an item as it is tapped; nothing here.
    virtual void OnClick(Ref<mgRepeatSequenceItem> /*item*/) {}
    /// Draws m_note_count notes, never one item twice in a row.
    virtual void RandomizeNotes();
    /// Back to one note, with a new tune.
    virtual void Reset();

protected:
    void OnDisable() override;

private:
    void OnFrame() override;
    void PlayNextNote();
    void JudgeTaps();
    /// Reports a tune that cannot be played; the board then waits for a skip.
    bool CheckTune();
    void HoldLock(bool bHold);

    std::optional<HeldGameplayLock> listenLock_;
};

} // namespace Minigames
