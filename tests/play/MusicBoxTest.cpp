// The music box of the family table as a player meets it: its tunes growing a note at a time, and its knights standing
// up again whenever the board starts over.

#include "play/StoryTest.h"

#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Interface/ButtonDifficultyMG.h"
#include "AdvEngine/Minigames/Interface/ButtonResetMG.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "_AddressableAssets/Part3/Mothers/mgMusicBoxItem.h"
#include "_AddressableAssets/Part3/Mothers/mgMusicBoxMinigameController.h"

#include <functional>

using namespace Engine;
using Difficulty = VX::GameManager::GameDifficulty;
using Minigames::mgRepeateSequenceState;

namespace {

class MusicBox : public StoryTest {
protected:
    static Ref<QV1::mgMusicBoxMinigameController> Box() {
        return Find<QV1::mgMusicBoxMinigameController>("Sisters_MusicBox/Box");
    }

    void WaitForTheTap(const Ref<QV1::mgMusicBoxMinigameController>& box) {
        ASSERT_TRUE(StepUntil(
            [&] {
                return box->m_game_state == mgRepeateSequenceState::Repeat &&
                       !VX::GameManager::Instance()->IsGameplayLocked();
            },
            30));
    }

    /// Once the box has played its pass and waits, taps the knight of the pass's next note, or the one after it.
    void Tap(const Ref<QV1::mgMusicBoxMinigameController>& box, bool right = true) {
        WaitForTheTap(box);
        const int32_t note = box->m_notes.at(box->m_cur_note);
        const int32_t knight = right ? note : (note + 1) % static_cast<int32_t>(box->m_items.size());
        input.Click(ScreenOf(&box->m_items.at(knight)->Owner()));
        Settle();
    }

    /// Every pass of the present tune tapped back.
    void PlayTheTune(const Ref<QV1::mgMusicBoxMinigameController>& box) {
        const int32_t length = box->m_note_count;
        for (int32_t pass = 1; pass <= length; ++pass) {
            for (int32_t note = 0; note < pass; ++note) Tap(box);
        }
    }

    static bool Shows(const Ref<QV1::mgMusicBoxMinigameController>& box, const char* face) {
        return box->counter->FindChild(face)->IsActiveSelf();
    }

    /// Plays into the second tune, starts over as `startOver` does, and plays the whole board to its win.
    void StartOverAndWin(const std::function<void()>& startOver) {
        Enter("Sisters_MusicBox");
        const Ref<QV1::mgMusicBoxMinigameController> box = Box();
        ASSERT_TRUE(box);
        PlayTheTune(box);
        Tap(box);
        startOver();
        Settle();
        EXPECT_EQ(box->m_note_count, 3);
        EXPECT_EQ(box->m_max_notes, 1);
        WaitForTheTap(box);
        for (const Ref<Minigames::mgRepeatSequenceItem>& item : box->m_items) {
            const Ref<QV1::mgMusicBoxItem> knight = item.As<QV1::mgMusicBoxItem>();
            EXPECT_TRUE(knight->active_state->IsActiveSelf()) << knight->Owner().Name() << " stands";
        }
        for (int tune = 0; tune < 3; ++tune) {
            PlayTheTune(box);
            StepSeconds(0.6);
        }
        EXPECT_TRUE(StepUntil([] { return Executed("Sisters_MusicBox", "Win"); }, 20));
    }

    void ChooseDifficulty(Difficulty difficulty) {
        TapComponent<Minigames::ButtonDifficultyPanelMG>();
        StepSeconds(0.5);
        for (const Ref<Minigames::ButtonDifficultyMG>& stud : FindComponents<Minigames::ButtonDifficultyMG>()) {
            if (stud->MyDifficulty == difficulty) PlayTest::Tap(&stud->Owner());
        }
        Settle();
    }
};

TEST_F(MusicBox, EachTunePlayedBackBringsALongerOneAndAWrongKnightOnlyReplaysThePass) {
    Enter("Sisters_MusicBox");
    const Ref<QV1::mgMusicBoxMinigameController> box = Box();
    ASSERT_TRUE(box);
    EXPECT_TRUE(Shows(box, "3"));
    EXPECT_TRUE(box->cover_opened->IsActiveSelf());
    EXPECT_FALSE(box->cover_closed->IsActiveSelf());
    PlayTheTune(box);
    // Half a second after the tune, the counter turns to the next length, and the new tune starts from one note.
    StepSeconds(0.6);
    EXPECT_EQ(box->m_note_count, 4);
    EXPECT_EQ(box->m_max_notes, 1);
    EXPECT_TRUE(Shows(box, "4"));
    StepSeconds(1);
    EXPECT_FALSE(Shows(box, "3"));
    // Two passes right, then a wrong knight: the same pass plays again, in the same tune.
    Tap(box);
    Tap(box);
    Tap(box);
    const std::vector<int32_t> tune = box->m_notes;
    Tap(box, /*right=*/false);
    EXPECT_EQ(box->m_game_state, mgRepeateSequenceState::Error);
    WaitForTheTap(box);
    EXPECT_EQ(box->m_notes, tune);
    EXPECT_EQ(box->m_max_notes, 3);
    EXPECT_EQ(box->m_note_count, 4);
    for (int32_t pass = 3; pass <= 4; ++pass) {
        for (int32_t note = 0; note < pass; ++note) Tap(box);
    }
    StepSeconds(0.6);
    EXPECT_EQ(box->m_note_count, 5);
    EXPECT_TRUE(Shows(box, "5"));
}

// A reset, or another difficulty and back, starts the box over: the knights lie down, stand up again and take taps,
// and the whole board can be played from its first tune.
TEST_F(MusicBox, AfterAResetItsKnightsStandUpAgainAndTheBoardIsWon) {
    StartOverAndWin([this] { TapComponent<Minigames::ButtonResetMG>(); });
}

TEST_F(MusicBox, AfterAnotherDifficultyAndBackItsKnightsStandUpAgainAndTheBoardIsWon) {
    StartOverAndWin([this] {
        ChooseDifficulty(Difficulty::Casual);
        ChooseDifficulty(Difficulty::Hard);
    });
}

} // namespace
