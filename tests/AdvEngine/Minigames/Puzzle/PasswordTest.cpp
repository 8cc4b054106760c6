/*
 * Plays a lock of levers that must be thrown in a set order: first the bare turn rule on lists of
 * flags, then whole scenes. Lock writes the scene text, Open loads it with a win action, and Throw
 * clicks a lever with injected mouse input. The tests then read the lever states and whether the
 * win action has run. Open has to come first in each scene test, since no SetUp does it.
 */
#include "../PiecesFixture.h"
#include "SwitchObjects.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "AdvEngine/Minigames/Puzzle/SwitchRules.h"

using namespace Engine;
using Minigames::Switch;
namespace SwitchRules = Minigames::SwitchRules;

namespace {

TEST(SwitchRules, ASwitchIsInTurnWhenEveryOneBeforeItIsRight) {
    struct Case {
        std::vector<bool> right;
        size_t at;
        bool inTurn;
    };
    // Flags after the asked index do not matter: index 1 of {true, true, false} is in turn. Index
    // 2 of {true, false, true} is not, because flag 1 is false. An index past the end, such as 3
    // of three or 0 of none, is never in turn.
    for (const Case& c :
         {Case{{true, false, false}, 0, true}, Case{{true, true, false}, 1, true}, Case{{true, false, true}, 2, false},
          Case{{false, true, false}, 1, false}, Case{{true, true, true}, 3, false}, Case{{}, 0, false}}) {
        EXPECT_EQ(SwitchRules::IsInTurn(c.right, c.at), c.inTurn) << "at " << c.at;
    }
}

/// Four levers of two states, thrown in state 1: A, B and C in that order, and D, which is no part of it.
std::string Lock(std::string_view order = R"(["A", "B", "C"])") {
    // Doubled braces come out as single ones; the five bare pairs take the order and the four
    // levers.
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Lock"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Lock": {{"SwitchController": {{"Switches": ["A", "B", "C", "D"], "SetRightStatesOnSkip": true}},
                    "Password": {{"CheckSwitches": {}}}, "children": {{{}, {}, {}, {}}}}})",
        order, SwitchObject("A", 250, 2, R"("CurrentState": 0, "RightState": 1)"),
        SwitchObject("B", 500, 2, R"("CurrentState": 0, "RightState": 1)"),
        SwitchObject("C", 750, 2, R"("CurrentState": 0, "RightState": 1)"),
        SwitchObject("D", 1000, 2, R"("CurrentState": 0, "RightState": 1, "RightStateCheck": false)"));
}

class SwitchOrderTest : public PiecesFixture {
protected:
    // The order is pasted in as JSON text, so a test can also pass an empty list or a null entry.
    void Open(std::string_view order = R"(["A", "B", "C"])") {
        PiecesFixture::Open(Lock(order),
                            R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})");
    }

    void Throw(std::string_view lever) {
        const Vec2 at = Find(Path("Lock/" + std::string(lever)))->Position2D();
        // Press and release are split by a step, so that they fall in different frames.
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }

    static Ref<Switch> Lever(std::string_view name) { return Find<Switch>(Path("Lock/" + std::string(name))); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    /// The states of A, B, C and D.
    static std::string States() {
        return fmt::format("{}{}{}{}", Lever("A")->CurrentState, Lever("B")->CurrentState, Lever("C")->CurrentState,
                           Lever("D")->CurrentState);
    }
};

TEST_F(SwitchOrderTest, OutOfTurnTheBoardTakesNoTapsAndIsSwitchedBackAfterThePause) {
    Open();
    Throw("A");
    Throw("C");
    EXPECT_EQ(States(), "1010");
    Throw("B");
    EXPECT_EQ(States(), "1010") << "no lever takes taps in the pause";
    // Must outlast the pause, or the levers would still read 1010.
    StepSeconds(0.6);
    EXPECT_EQ(States(), "0000") << "every right lever is switched back";
    EXPECT_FALSE(Won());
    for (const char* lever : {"A", "B", "C"}) Throw(lever);
    EXPECT_TRUE(Won()) << "in order, every lever stays and the board is won";
}

TEST_F(SwitchOrderTest, ALeverOutsideTheOrderSwitchesTheBoardBack) {
    Open();
    Throw("A");
    Throw("B");
    // D reaches its own right state 1 here, yet being outside the order is enough to undo A and B
    // as well.
    Throw("D");
    StepSeconds(0.6);
    EXPECT_EQ(States(), "0000");
}

TEST_F(SwitchOrderTest, WithoutAnOrderOfItsOwnTheBoardWantsTheControllersList) {
    Open("[]");
    for (const char* lever : {"A", "B", "C"}) Throw(lever);
    EXPECT_TRUE(Won()) << "D comes last in the list, and does not count for the win";
}

TEST_F(SwitchOrderTest, ASkipInThePauseLeavesTheBoardLaidOut) {
    Open();
    Throw("A");
    Throw("C");
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    // Far longer than the 0.6 seconds that cover the pause above, so a switch back still pending
    // would show.
    StepSeconds(2);
    EXPECT_TRUE(Won());
    EXPECT_EQ(States(), "1111") << "the skip's board, not switched back";
}

TEST_F(SwitchOrderTest, AnUnsetSwitchOfTheOrderIsReportedAndLeftOut) {
    // Announced before Open, because the report comes while the scene loads.
    ExpectError("Password: a switch of CheckSwitches is unset; the order goes on without it [Table/Lock");
    Open(R"(["A", null, "B", "C"])");
    // Had the null kept its turn between A and B, B could never be in turn.
    for (const char* lever : {"A", "B", "C"}) Throw(lever);
    EXPECT_TRUE(Won());
}

} // namespace
