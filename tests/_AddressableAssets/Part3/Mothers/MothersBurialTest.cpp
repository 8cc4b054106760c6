/*
 * Checks a two-switch puzzle in which each switch drives an action of its own and both together
 * trigger the win. Scenes are built as JSON text, opened through the shared pieces fixture and
 * played with injected mouse taps. The results are read back from the switches' states and the
 * actions' executed marks. Those marks outlive a reopened scene, so several tests check which side
 * wins when a mark and a switch disagree.
 */
#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "_AddressableAssets/Part3/Mothers/MothersBurialController.h"

using namespace Engine;
using Minigames::Switch;

namespace {

// The two switch actions can run repeatedly, and a second run clears the executed mark. An even
// number of runs therefore looks the same as none.
constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"},
       {"$type": "Adv.advAction", "$name": "Urn", "_name": "Urn", "_sceneName": "Table", "_bOnce": false,
        "_bSwitch": true},
       {"$type": "Adv.advAction", "$name": "Bell", "_name": "Bell", "_sceneName": "Table", "_bOnce": false,
        "_bSwitch": true})";

/// A switch of two states, right in its second, tied to the action of the same name; `observer` is the link to the
/// minigame's observer, or nothing.
std::string BurialSwitch(std::string_view name, int x,
                         std::string_view observer = R"(, "observer": "../../Observer")") {
    // Doubled braces come out as single JSON braces. The observer text lands straight after
    // "Zone", so it brings its own leading comma, and an empty one still leaves valid JSON.
    return fmt::format(
        R"("{0}": {{"position": [{1}, 360], "BoxCollider2D": {{"Size": [100, 100]}}, "ClickableObject": {{}},
                   "Switch": {{"SwitchStates": ["S0", "S1"], "CurrentState": 0, "RightState": 1,
                              "CanSwitchRightValue": true}},
                   "Mothers_Burial_Switch": {{"Action": "Zone"{2}}},
                   "children": {{"S0": {{}}, "S1": {{}},
                                "Zone": {{"advActionMB": {{"Action": "Actions#{0}", "ManualExecute": true}}}}}}}})",
        name, x, observer);
}

// Only the bell's observer link can be varied; the urn keeps the default one.
std::string Vault(std::string_view bellObserver = R"(, "observer": "../../Observer")") {
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Vault"}}], "MinigameAction": "Win"}},
                  "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Vault": {{"MothersBurialController": {{"Switches": ["Urn", "Bell"]}}, "children": {{{}, {}}}}})",
                       BurialSwitch("Urn", 440), BurialSwitch("Bell", 840, bellObserver));
}

class MothersBurialTest : public PiecesFixture {
protected:
    void Open(const std::string& children = Vault()) { PiecesFixture::Open(children, kActions); }

    static Ref<Switch> Sw(std::string_view name) { return Find<Switch>(Path("Vault/" + std::string(name))); }
    static bool Executed(std::string_view name) {
        return Find<Adv::advActionMB>(Path("Vault/" + std::string(name) + "/Zone"))->Action()->IsExecuted();
    }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }

    // Press and release fall in separate steps so that both are seen as one click. The switches
    // stand 400 apart with boxes 100 wide, so a tap on one cannot touch the other.
    void Tap(std::string_view name) {
        const Vec2 at = Sw(name)->Owner().Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(3);
    }
};

TEST_F(MothersBurialTest, EachActionFollowsItsSwitchAndAllAreExecutedAtTheWin) {
    Open();
    EXPECT_FALSE(Executed("Urn"));
    Tap("Urn");
    EXPECT_TRUE(Executed("Urn")) << "right: the action ran";
    Tap("Urn");
    EXPECT_FALSE(Executed("Urn")) << "turned away: it ran again, clearing its mark";
    // The urn has gone 0, 1, 0 and now returns to 1. Without this third tap the bell alone could
    // not complete the board.
    Tap("Urn");
    EXPECT_TRUE(Executed("Urn"));
    EXPECT_FALSE(Executed("Bell"));
    EXPECT_FALSE(Won());
    Tap("Bell");
    StepSeconds(1);
    EXPECT_TRUE(Won());
    EXPECT_TRUE(Executed("Urn"));
    EXPECT_TRUE(Executed("Bell"));
}

TEST_F(MothersBurialTest, AnExecutedActionPutsItsSwitchRightOnReturnWhateverWasSaved) {
    Open();
    // Runs the action directly, so its mark is set while the switch still stands at 0.
    Find<Adv::advActionMB>(Path("Vault/Bell/Zone"))->Execute();
    Step();
    EXPECT_EQ(Sw("Bell")->CurrentState, 0) << "the board is only brought into line when it starts";
    Reopen(Vault());
    EXPECT_EQ(Sw("Bell")->CurrentState, 1);
    // A second run would have cleared the mark, so finding it set shows that the reopening moved
    // the switch without running the action.
    EXPECT_TRUE(Executed("Bell")) << "the two agree: the action is not run again";
    EXPECT_EQ(Sw("Urn")->CurrentState, 0);
    EXPECT_FALSE(Executed("Urn"));
}

TEST_F(MothersBurialTest, AResetClearsTheActionsSoThatAReloadFindsTheBoardAtItsStart) {
    Open();
    Tap("Urn");
    EXPECT_TRUE(Executed("Urn"));
    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    Step(2);
    EXPECT_EQ(Sw("Urn")->CurrentState, 0);
    // Had the mark stayed set, the reopening below would turn the urn to 1 again.
    EXPECT_FALSE(Executed("Urn"));
    Reopen(Vault());
    EXPECT_EQ(Sw("Urn")->CurrentState, 0);
    EXPECT_FALSE(Won());
}

TEST_F(MothersBurialTest, ASkipLeavesEveryActionExecutedThroughTheWinHook) {
    Open();
    // Neither switch has been touched, so both actions must be run by the skip itself.
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    StepSeconds(2);
    EXPECT_TRUE(Won());
    EXPECT_TRUE(Executed("Urn"));
    EXPECT_TRUE(Executed("Bell"));
}

TEST_F(MothersBurialTest, ASwitchWithoutAnObserverSaysSoAndStillFollowsItsSwitch) {
    // Announced before the scene opens, so that the message is already expected whenever it is
    // logged.
    ExpectError("Bell: Mothers_Burial_Switch: observer is not selected!");
    Open(Vault(""));
    Tap("Bell");
    EXPECT_TRUE(Executed("Bell"));
}

} // namespace
