#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "_AddressableAssets/Part3/Mothers/ChimeBell.h"
#include "_AddressableAssets/Part3/Mothers/HallChime.h"

using namespace Engine;
using Minigames::mgRepeateSequenceState;
using QV1::HallChime;

namespace {

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

/// Three bells in a row under the chime "Chime", with `fields` of the chime and `items` its list of bells.
std::string Chime(std::string_view fields, std::string_view items = R"(["B0", "B1", "B2"])") {
    std::string bells;
    for (int i = 0; i < 3; ++i) {
        bells += fmt::format(
            R"("B{0}": {{"position": [{1}, 0], "BoxCollider2D": {{"Size": [120, 160]}}, "ClickableObject": {{}},
                                    "ChimeBell": {{"controller": "..", "Glow": "Glow:SpriteRenderer", "Bell": "Picture"}},
                                    "children": {{"Picture": {{}}, "Glow": {{"SpriteRenderer": {{}}}}}}}},)",
            i, 340 + 300 * i);
    }
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Chime:HallChime"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Chime": {{"position": [0, 360], "HallChime": {{"m_items": {0}, {1}}},
                     "children": {{{2} "Lamp": {{}}}}}})",
        items, fields, bells);
}

class HallChimeTest : public PiecesFixture {
protected:
    void Open(std::string_view fields, std::string_view items = R"(["B0", "B1", "B2"])") {
        PiecesFixture::Open(Chime(fields, items), kActions);
    }

    static Ref<HallChime> Board() { return Find<HallChime>(Path("Chime")); }
    static Ref<Minigames::MinigameObserver> Observer() { return Find<Minigames::MinigameObserver>(Path("Observer")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static bool Locked() { return VX::GameManager::Instance()->IsGameplayLocked(); }
    static mgRepeateSequenceState Phase() { return Board()->m_game_state; }

    static Vec2 At(std::string_view bell) { return Find(Path("Chime/" + std::string(bell)))->Position2D(); }

    void Tap(std::string_view bell) {
        InputInjection::MouseButton(At(bell), 0, true);
        Step();
        InputInjection::MouseButton(At(bell), 0, false);
        Step(2);
    }
    void Tap(std::initializer_list<std::string_view> bells) {
        for (const std::string_view bell : bells) Tap(bell);
    }

    /// The bells that light up, in order, frame by frame over `seconds`.
    std::vector<std::string> Rung(double seconds) {
        const auto glow = [](const std::string& bell) {
            return Find<SpriteRenderer>(Path("Chime/" + bell + "/Glow"))->Color().a;
        };
        const std::vector<std::string> bells{"B0", "B1", "B2"};
        std::map<std::string, float> before;
        // A bell still aglow from a tap has not rung again.
        for (const std::string& bell : bells) before[bell] = glow(bell);
        std::vector<std::string> rung;
        for (int frame = 0; frame < seconds * 30; ++frame) {
            Step();
            for (const std::string& bell : bells) {
                const float alpha = glow(bell);
                if (alpha > 0.99f && before[bell] <= 0.99f) rung.push_back(bell);
                before[bell] = alpha;
            }
        }
        return rung;
    }
    using Notes = std::vector<std::string>;

    /// Waits out the pause after a pass rung back right, and hears the next.
    Notes NextPass(int notes) { return Rung(0.5 + 1 + 1.2 * notes + 0.1); }
};

// The chime plays one note, then two, then three, locking the game while it plays; rung back in full, it is won.
TEST_F(HallChimeTest, PlaysOneNoteThenTwoThenThreeAndIsWonOnceTheWholeTuneIsRungBack) {
    Open(R"("Tune": [0, 2, 1], "LockGameplay": true, "Tally": ["Lamp"])");
    EXPECT_EQ(Phase(), mgRepeateSequenceState::Listen);
    EXPECT_TRUE(Locked());
    EXPECT_EQ(Rung(0.8), Notes{}) << "the first note comes after a second";
    EXPECT_EQ(Rung(0.4), Notes{"B0"});
    EXPECT_TRUE(Locked()) << "until a little after the last note";
    EXPECT_EQ(Rung(1.1), Notes{});
    EXPECT_EQ(Phase(), mgRepeateSequenceState::Repeat);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Find(Path("Chime/Lamp"))->IsActiveSelf());

    Tap("B0");
    EXPECT_EQ(Phase(), mgRepeateSequenceState::Success);
    EXPECT_TRUE(Find(Path("Chime/Lamp"))->IsActiveSelf()) << "a pass rung back lights its lamp";
    EXPECT_EQ(NextPass(2), (Notes{"B0", "B2"}));
    Tap({"B0", "B2"});
    EXPECT_EQ(NextPass(3), (Notes{"B0", "B2", "B1"}));
    Tap({"B0", "B2"});
    EXPECT_FALSE(Won());
    Tap("B1");
    StepSeconds(0.6);
    EXPECT_TRUE(Won());
    EXPECT_FALSE(Locked());
}

// A wrong bell plays the same pass again two seconds later; with ResetOnError a new tune starts from one note.
TEST_F(HallChimeTest, AWrongBellPlaysThePassAgainOrANewTuneFromOneNote) {
    Open(R"("Tune": [0, 2, 1])");
    Rung(2.3);
    Tap("B0");
    NextPass(2);
    Tap({"B0", "B1"});
    EXPECT_EQ(Phase(), mgRepeateSequenceState::Error);
    EXPECT_EQ(Rung(1.9), Notes{}) << "a pause";
    EXPECT_EQ(Rung(1 + 1.2 + 0.3), (Notes{"B0", "B2"}));

    Board()->Tune.clear();
    Board()->ResetOnError = true;
    Board()->m_note_count = 3;
    Board()->Reset();
    Board()->BeginListen();
    Rung(2.3);
    const int32_t first = Board()->m_notes[0];
    Tap(first == 0 ? "B1" : "B0");
    EXPECT_EQ(Board()->m_max_notes, 1) << "back to one note";
    EXPECT_EQ(Rung(3.2).size(), 1u);
    // A drawn tune never rings one bell twice in a row.
    for (size_t i = 1; i < Board()->m_notes.size(); ++i) EXPECT_NE(Board()->m_notes[i], Board()->m_notes[i - 1]);
}

// While the chime plays its tune, a tap on a bell is not heard as a note.
TEST_F(HallChimeTest, TapsWhileTheTuneIsPlayedAreNotCounted) {
    Open(R"("Tune": [0, 2, 1])");
    Tap("B1");
    Tap("B0");
    EXPECT_EQ(Phase(), mgRepeateSequenceState::Listen);
    Rung(2.3);
    EXPECT_EQ(Board()->m_cur_note, 0);
    Tap("B0");
    EXPECT_EQ(Phase(), mgRepeateSequenceState::Success);
}

/// A chime whose tune cannot be played, and what is reported of it.
struct Unplayable {
    std::string_view fields;
    std::string_view items;
    std::string error;
};

void PrintTo(const Unplayable& chime, std::ostream* out) { *out << chime.error; }

class UnplayableChimeTest : public HallChimeTest, public testing::WithParamInterface<Unplayable> {};

// A tune that cannot be played is reported by name, and the chime can still be skipped.
TEST_P(UnplayableChimeTest, IsReportedAndTheChimeCanBeSkipped) {
    ExpectError("mgRepeateSequenceController: " + GetParam().error + "; the board can only be skipped [Table/Chime");
    Open(GetParam().fields, GetParam().items);
    StepSeconds(3);
    EXPECT_EQ(Phase(), mgRepeateSequenceState::None);
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Won());
    Observer()->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
}

INSTANTIATE_TEST_SUITE_P(
    Tunes, UnplayableChimeTest,
    testing::Values(Unplayable{R"("Tune": [0, 5, 1])", R"(["B0", "B1", "B2"])",
                               "note 1 of the tune names item 5, which is not there (items: 3)"},
                    Unplayable{R"("Tune": [0, 1])", R"(["B0", null, "B2"])",
                               "note 1 of the tune names item 1, which is not there (items: 3)"},
                    Unplayable{R"("LockGameplay": true)", "[]", "the tune has no note to play"},
                    // A drawn tune needs two bells: the second note has nowhere to go but past the one.
                    Unplayable{R"("LockGameplay": false)", R"(["B0"])",
                               "note 1 of the tune names item 1, which is not there (items: 1)"}));

// A reset while the tune plays starts it again from one note, and the lock is let go at the player's turn all the
// same.
TEST_F(HallChimeTest, AResetWhileTheTunePlaysLeavesNoLock) {
    Open(R"("Tune": [0, 2, 1], "LockGameplay": true)");
    Rung(2.3);
    Tap("B0");
    Rung(1.7);
    EXPECT_TRUE(Locked());
    Observer()->ResetProgress();
    EXPECT_EQ(Board()->m_max_notes, 1);
    EXPECT_EQ(Rung(2.3), Notes{"B0"});
    EXPECT_EQ(Phase(), mgRepeateSequenceState::Repeat);
    EXPECT_FALSE(Locked());
}

} // namespace
