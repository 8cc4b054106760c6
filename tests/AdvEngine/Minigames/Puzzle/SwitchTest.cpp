/*
 * Checks multi-state switches from their arithmetic up to a whole board with a controller, an
 * observer and a winning action. A tap or a direct call moves a switch, which may push its
 * dependants; the controller tests the board a frame later, and the observer's action shows
 * whether it was won. The board tests share one authored layout, whose start states and right
 * states the expected strings depend on. Saved states outlive a relaunch within a test, so
 * reopening must use the same layout and the same choice of second action.
 */
#include "../PiecesFixture.h"
#include "SwitchObjects.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "AdvEngine/Minigames/Puzzle/SwitchController.h"
#include "AdvEngine/Minigames/Puzzle/SwitchRules.h"

using namespace Engine;
using Minigames::MinigameState;
using Minigames::Switch;
using Minigames::SwitchController;
namespace SwitchRules = Minigames::SwitchRules;

namespace {

TEST(SwitchRules, TapsGoRoundTheStatesAndRandomStartsMissTheRightOne) {
    struct Next {
        int32_t current, count, next;
    };
    // The step is not a plain modulo: 2 of 3 wraps to 0, but 7 of 3 also gives 0, where (7 + 1) %
    // 3 would give 2. Values outside the range, negative ones included, thus come back to the
    // first state, and a count of 0 yields 0.
    for (const Next& c : {Next{0, 3, 1}, Next{2, 3, 0}, Next{1, 2, 0}, Next{7, 3, 0}, Next{-5, 3, 0}, Next{0, 0, 0}}) {
        EXPECT_EQ(SwitchRules::NextState(c.current, c.count), c.next) << c.current << " of " << c.count;
    }
    struct Start {
        int32_t count, right, draw, start;
    };
    // A draw that hits the right state moves on by one: with four states and right state 0, draws
    // 0 and 1 both start at 1. With two states and right state 0 the start is 1. A single state
    // has nowhere to move on to and stays at 0.
    for (const Start& c : {Start{4, 0, 0, 1}, Start{4, 0, 1, 1}, Start{4, 3, 1, 1}, Start{3, 1, 0, 0},
                           Start{2, 1, 0, 0}, Start{2, 0, 0, 1}, Start{1, 0, 0, 0}, Start{0, -1, 0, 0}}) {
        EXPECT_EQ(SwitchRules::RandomStart(c.count, c.right, c.draw), c.start)
            << c.count << " states, right " << c.right << ", draw " << c.draw;
    }
    // Four states draw 0 or 1, two states a single 0: the last state is never a random start.
    EXPECT_EQ(SwitchRules::DrawCount(4), 2);
    EXPECT_EQ(SwitchRules::DrawCount(3), 1);
    // Two states still get one possible draw, although the count less 2, which fits three and four
    // states, would leave none.
    EXPECT_EQ(SwitchRules::DrawCount(2), 1);
    EXPECT_EQ(SwitchRules::DrawCount(1), 0);
    // With the check off, state 0 counts as solved although the right state is 1.
    EXPECT_TRUE(SwitchRules::CountsAsSolved(/*rightStateCheck=*/false, 0, 1));
    EXPECT_FALSE(SwitchRules::CountsAsSolved(/*rightStateCheck=*/true, 0, 1));
}

/// Three switches: A (three states) pushes B (two) along; C may leave its right state. Won by its action, and by a
/// second one when `actionToWin`.
std::string Board(bool actionToWin) {
    // Doubled braces are literal JSON braces to fmt, and single pairs are the slots. The Lamp
    // object is in the scene either way; the flag only decides whether the observer waits for it.
    // C starts one past its right state, so it needs two taps, 1 to 2 to 0.
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"{}}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}},
                                     "Lamp": {{"advActionMB": {{"Action": "Actions#Lamp", "ManualExecute": true}}}}}}}},
           "Board": {{"SwitchController": {{"Switches": ["A", "B", "C"], "SetRightStatesOnSkip": true}}, "children": {{
             {}, {}, {}}}}})",
        actionToWin ? R"(, "ActionToWin": "Lamp")" : "",
        SwitchObject("A", 300, 3, R"("CurrentState": 0, "RightState": 2, "DependendantSwitches": ["../B"])"),
        SwitchObject("B", 640, 2, R"("CurrentState": 0, "RightState": 1)"),
        SwitchObject("C", 980, 3, R"("CurrentState": 1, "RightState": 0, "CanSwitchRightValue": true)"));
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"},
       {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Table"})";

class SwitchBoardTest : public PiecesFixture {
protected:
    void Open(bool actionToWin = false) { PiecesFixture::Open(Board(actionToWin), kActions); }

    /// Quits, starts again on the same data and loads the board as it was.
    void Reopen(bool actionToWin = false) {
        // The relaunch comes before the load, so the switches can only get their progress from
        // what was saved.
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              Board(actionToWin)),
                  "Table");
        Step(3);
    }

    // Press and release fall in separate frames, and two more frames follow the release, so the
    // controller's delayed test is over when this returns. The tap goes through injected input and
    // therefore has no effect on a switch whose clickable is off.
    void Tap(std::string_view name) {
        const Vec2 at = Find(Path("Board/" + std::string(name)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }

    static Ref<Switch> Sw(std::string_view name) { return Find<Switch>(Path("Board/" + std::string(name))); }
    static Ref<SwitchController> Controller() { return Find<SwitchController>(Path("Board")); }
    static Ref<Minigames::MinigameObserver> Observer() { return Find<Minigames::MinigameObserver>(Path("Observer")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static int32_t SavedState(std::string_view name) {
        return VX::Profile::LoadLocalVar<int32_t>(std::string(name) + "_Switch_State", "Table");
    }
    /// The states of A, B and C, and which of A's state objects shows.
    static std::string States() {
        // The booleans print as words with no space between them: "1 1 1 falsetruefalse" means all
        // three switches are at 1 and A shows S1 alone.
        return fmt::format("{} {} {} {}{}{}", Sw("A")->CurrentState, Sw("B")->CurrentState, Sw("C")->CurrentState,
                           Find(Path("Board/A/S0"))->IsActiveSelf(), Find(Path("Board/A/S1"))->IsActiveSelf(),
                           Find(Path("Board/A/S2"))->IsActiveSelf());
    }
    // Works only from the authored start 0 0 1. The states of A, B and C go 1 1 1, 2 1 1, 2 1 2
    // and 2 1 0; B is never tapped, since A's first move pushes it onto its right state.
    void Solve() {
        for (const char* name : {"A", "A", "C", "C"}) Tap(name);
    }
};

TEST_F(SwitchBoardTest, ATapMovesTheSwitchAndPushesItsDependantsAndARightOneIsParked) {
    Open();
    EXPECT_EQ(States(), "0 0 1 truefalsefalse");
    Tap("A");
    EXPECT_EQ(States(), "1 1 1 falsetruefalse") << "A took B along";
    EXPECT_EQ(SavedState("A"), 1);
    EXPECT_EQ(SavedState("B"), 1);
    EXPECT_FALSE(Sw("B")->clickable->IsEnabled()) << "B is right, and parked";
    // Were B still taking taps, this one would wrap it from 1 to 0.
    Tap("B");
    EXPECT_EQ(Sw("B")->CurrentState, 1);

    // A reaching its right state leaves B alone.
    Tap("A");
    EXPECT_EQ(States(), "2 1 1 falsefalsetrue");
    EXPECT_FALSE(Sw("A")->clickable->IsEnabled());
    Tap("C");
    EXPECT_FALSE(Won());
    Tap("C");
    EXPECT_TRUE(Won()) << "every switch right";
    // C is included: it may leave its right state during play, but no longer once the board is
    // won.
    for (const char* name : {"A", "B", "C"}) EXPECT_FALSE(Sw(name)->clickable->IsEnabled()) << name << " after the win";
}

TEST_F(SwitchBoardTest, TheBoardIsTestedAFrameAfterAChangeNotWhileItSettles) {
    Open();
    // Leaves the states at 2 1 2, one move of C short of solved.
    for (const char* name : {"A", "A", "C"}) Tap(name);
    ASSERT_FALSE(Won());
    // Called directly because Tap steps frames itself and would run past the moment to be checked.
    Sw("C")->SwitchState(/*force=*/false);
    EXPECT_EQ(Controller()->State(), MinigameState::Started) << "not inside the change";
    Step();
    EXPECT_TRUE(Won());
}

TEST_F(SwitchBoardTest, AForcedMoveAdvancesAParkedSwitch) {
    Open();
    Tap("A");
    Sw("B")->SwitchState(/*force=*/false);
    EXPECT_EQ(Sw("B")->CurrentState, 1);
    // The forced move wraps B from 1 to 0, off its right state, which is why it takes taps again.
    Sw("B")->SwitchState(/*force=*/true);
    EXPECT_EQ(Sw("B")->CurrentState, 0);
    EXPECT_TRUE(Sw("B")->clickable->IsEnabled());
}

TEST_F(SwitchBoardTest, DependantsInACycleStopOnTheirOwnOrAfter256Pushes) {
    Open();
    // Two three-state switches that push each other come to rest as soon as one lands right.
    LoadScene(fmt::format(
                  R"({{"children": {{{}, {}}}}})",
                  SwitchObject("X", 200, 3, R"("CurrentState": 0, "RightState": 2, "DependendantSwitches": ["../Y"])"),
                  SwitchObject("Y", 400, 3, R"("CurrentState": 0, "RightState": 2, "DependendantSwitches": ["../X"])")),
              "Settling");
    Step(2);
    // X goes to 1 and pushes Y to 1, which pushes X to 2. That is X's right state, so the push is
    // not passed on and Y stays at 1.
    Find<Switch>("Settling/X")->SwitchState(/*force=*/false);
    EXPECT_EQ(Find<Switch>("Settling/X")->CurrentState, 2);
    EXPECT_EQ(Find<Switch>("Settling/Y")->CurrentState, 1);

    // Without right states nothing stops them but the bound, which logs each tap it cuts.
    ExpectError("dependent switches nest deeper than 256", 2);
    LoadScene(
        fmt::format(R"({{"children": {{{}, {}}}}})",
                    SwitchObject("X", 200, 2,
                                 R"("CurrentState": 0, "RightStateCheck": false, "DependendantSwitches": ["../Y"])"),
                    SwitchObject("Y", 400, 2,
                                 R"("CurrentState": 0, "RightStateCheck": false, "DependendantSwitches": ["../X"])")),
        "Endless");
    Step(2);
    const Ref<Switch> x = Find<Switch>("Endless/X");
    x->SwitchState(/*force=*/false);
    // 256 pushes after the tap itself: X moved 129 times, Y 128.
    EXPECT_EQ(x->CurrentState, 1);
    // With two states an even number of moves ends where it began, while an odd number changes the
    // state.
    EXPECT_EQ(Find<Switch>("Endless/Y")->CurrentState, 0);
    // Another 129 moves take X from 1 back to 0, and the bound is logged a second time, as the
    // expected count of 2 requires.
    x->SwitchState(/*force=*/false);
    EXPECT_EQ(x->CurrentState, 0) << "the next tap is bounded afresh";
}

TEST_F(SwitchBoardTest, AResetIsSavedSoAReloadFindsTheBoardReset) {
    Open();
    Tap("A");
    Observer()->ResetProgress();
    EXPECT_EQ(States(), "0 0 1 truefalsefalse");
    EXPECT_TRUE(Sw("B")->clickable->IsEnabled()) << "B takes taps again";
    // The tap had saved A and B at 1, so those states would return here if the reset were not
    // saved as well.
    Reopen();
    EXPECT_EQ(States(), "0 0 1 truefalsefalse");
    Solve();
    EXPECT_TRUE(Won());
}

TEST_F(SwitchBoardTest, ABoardReloadedSolvedIsWonOnceItsActionToWinRuns) {
    Open(/*actionToWin=*/true);
    Solve();
    // Every switch is right, but the lamp action has not run, so the controller waits in this
    // state instead of finishing.
    ASSERT_EQ(Controller()->State(), MinigameState::TryFinish);
    ASSERT_FALSE(Won());
    Reopen(/*actionToWin=*/true);
    // Nothing is tapped after the reload, so this state can only come from a test the controller
    // makes by itself.
    EXPECT_EQ(Controller()->State(), MinigameState::TryFinish) << "tested when it started, every switch parked";
    Find<Adv::advActionMB>(Path("Observer/Lamp"))->Execute();
    StepSeconds(1.5);
    EXPECT_TRUE(Won());
}

TEST_F(SwitchBoardTest, ASwitchLeavingItsRightStateUnsolvesTheBoard) {
    Open(/*actionToWin=*/true);
    Solve();
    ASSERT_EQ(Controller()->State(), MinigameState::TryFinish);
    // C can be moved here because it may switch away from its right state and the board is not yet
    // won; it goes from 0 to 1.
    Tap("C");
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    Find<Adv::advActionMB>(Path("Observer/Lamp"))->Execute();
    StepSeconds(1.5);
    EXPECT_FALSE(Won()) << "the lamp wins nothing while C is wrong";
}

TEST_F(SwitchBoardTest, ASkipSetsEveryRightStateSilentlyAndSavesIt) {
    Open();
    int events = 0;
    // Both handlers are registered under this owner, which stays in scope until the checks are
    // done, so a count of 0 means that no event was raised.
    const std::shared_ptr<int> owner = std::make_shared<int>();
    for (const char* name : {"A", "B", "C"}) {
        Sw(name)->OnSwitchStateChanged.Add(owner, [&](Ref<Switch>) { ++events; });
        Sw(name)->OnSwitchRightState.Add(owner, [&](Ref<Switch>) { ++events; });
    }
    Observer()->Skip();
    StepSeconds(2);
    // The skip sets the states only because the board turns SetRightStatesOnSkip on; A, B and C go
    // from 0 0 1 to their right states.
    EXPECT_EQ(States(), "2 1 0 falsefalsetrue");
    EXPECT_EQ(SavedState("C"), 0);
    EXPECT_EQ(events, 0);
    EXPECT_TRUE(Won());
}

TEST_F(SwitchBoardTest, BadDataIsReportedByNameAndTheBoardStaysPlayable) {
    Open();
    // The expected errors are announced before the load that raises them. Bare has no state
    // objects, so even 0 is out of range for both its right state and its current one.
    ExpectError("SwitchController: a switch of Switches is unset [Odd/Board");
    ExpectError("Switch Minigame: SwitchStates.Count < 2 : 0 [Odd/Board/Bare");
    ExpectError("Switch Minigame: Invalid value for RightState: 0 [Odd/Board/Bare");
    ExpectError("Switch Minigame: Invalid value for CurrentState: 0 [Odd/Board/Bare");
    ExpectError("Switch Minigame: no ClickableObject to take taps [Odd/Board/Bare");
    ExpectError("Switch Minigame: Invalid value for CurrentState: 7 [Odd/Board/Lost");
    ExpectError("Switch Minigame: a dependent switch is unset [Odd/Board/Lost");
    // Saved under the scene's name before it loads, so Lost starts from this value, which is out
    // of range for its three states.
    VX::Profile::SaveLocalVar("Lost_Switch_State", 7, "Odd");
    LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
        "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Board"}}], "MinigameAction": "Win"}},
                      "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
        "Board": {{"SwitchController": {{"Switches": ["Bare", null, "Lost"]}}, "children": {{
          "Bare": {{"Switch": {{"CurrentState": 0, "RightState": 0}}}}, {}}}}}}}}})",
                          SwitchObject("Lost", 640, 3, R"("RightState": 2, "DependendantSwitches": [null])")),
              "Odd");
    Step(3);
    const Ref<Switch> lost = Find<Switch>("Odd/Board/Lost");
    EXPECT_FALSE(Find("Odd/Board/Lost/S0")->IsActiveSelf()) << "state 7 has nothing to show";
    // Moving on from 7 gives 0, and the null dependant is passed over when the move is handed on.
    lost->SwitchState(/*force=*/false);
    EXPECT_EQ(lost->CurrentState, 0) << "a tap brings it back to its first state";
    EXPECT_TRUE(Find("Odd/Board/Lost/S0")->IsActiveSelf());
    // Two moves take Lost from 0 to 2, its right state; the frames after them let the controller
    // test the board.
    lost->SwitchState(/*force=*/false);
    lost->SwitchState(/*force=*/false);
    Step(2);
    // Bare counts as right because its state 0 equals its right state 0, and the null entry among
    // the switches does not hold up the win.
    EXPECT_TRUE(Find<Adv::advActionMB>("Odd/Observer/Win")->Action()->IsExecuted()) << "solved, state objects or not";
}

} // namespace
