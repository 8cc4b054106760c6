#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "_AddressableAssets/Part3/Mothers/mgCrossMinigameController.h"

using namespace Engine;
using QV1::mgCrossMinigameController;

namespace {

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

/// The lock "Lock" with its two arrows (0 turns counter-clockwise, 1 clockwise), its raised and lowered cross, three
/// marks, and `fields` of the controller.
std::string LockScene(std::string_view fields) {
    return fmt::format(
        R"("Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Lock:mgCrossMinigameController"}}], "MinigameAction": "Win"}},
                        "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
           "Lock": {{"position": [640, 360], "mgCrossMinigameController": {{
                       "ClickableItems": ["Left", "Right"], "CodeLength": 3,
                       "CrossUp": "Up", "CrossDown": "Down", "ArrowClockwise": "Right", "ArrowCounterClockwise": "Left",
                       "CrossUpAnimation": "@Rise", "CrossDownAnimation": "@Drop",
                       "CrossСlockwiseAnimation": "@TurnRight", "CrossCounterСlockwiseAnimation": "@TurnLeft",
                       "ScullsEffects": ["Mark0", "Mark1", "Mark2"], {0}}},
             "children": {{
               "Up": {{}}, "Down": {{}}, "Mark0": {{}}, "Mark1": {{}}, "Mark2": {{}},
               "Left": {{"position": [-300, 0], "BoxCollider2D": {{"Size": [120, 120]}}, "ClickableObject": {{}},
                         "mgPasswordItem": {{"Bit": 0}}}},
               "Right": {{"position": [300, 0], "BoxCollider2D": {{"Size": [120, 120]}}, "ClickableObject": {{}},
                          "mgPasswordItem": {{"Bit": 1}}}}}}}})",
        fields);
}

class CrossLockTest : public PiecesFixture {
protected:
    void Open(std::string_view fields) {
        for (const char* effect : {"Rise", "Drop", "TurnRight", "TurnLeft"}) {
            WriteResource(std::string(effect) + ".json",
                          R"({"vxEffect": {}, "TweenAnimation": {"Duration": 0.5, "EndValue": [0, 4, 0]}})");
        }
        PiecesFixture::Open(LockScene(fields), kActions);
    }

    static Ref<mgCrossMinigameController> Controller() { return Find<mgCrossMinigameController>(Path("Lock")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static bool Locked() { return VX::GameManager::Instance()->IsGameplayLocked(); }
    static bool Shown(std::string_view child) { return Find(Path("Lock/" + std::string(child)))->IsActiveSelf(); }
    /// The effects playing beside the cross, by their templates' names.
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const Ref<VX::vxEffect>& effect : FindComponents<VX::vxEffect>()) {
            if (effect->Owner().Parent() == Find(Path("Lock"))) names.push_back(effect->Owner().Name());
        }
        return names;
    }
    static std::vector<bool> Marks() { return {Shown("Mark0"), Shown("Mark1"), Shown("Mark2")}; }

    void Tap(std::string_view arrow) {
        const Vec2 at = Find(Path("Lock/" + std::string(arrow)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        Step(2);
    }
    /// Taps the arrow and lets its turn play out.
    void Turn(std::string_view arrow) {
        Tap(arrow);
        StepSeconds(0.7);
    }
};

// The first visit raises the cross after a moment, the flag saved at once; the arrows show once it is up. Later
// visits find it up with no rise.
TEST_F(CrossLockTest, TheCrossRisesOnTheFirstVisitAndIsUpAtOnceOnLaterOnes) {
    Open(R"("ValidCode": 101)");
    EXPECT_TRUE(mgCrossMinigameController::IsCrossUp()) << "saved while the rise is still to come";
    EXPECT_TRUE(Shown("Down"));
    EXPECT_FALSE(Shown("Up"));
    EXPECT_FALSE(Shown("Left")) << "no arrows until the cross is up";
    StepSeconds(0.3);
    EXPECT_EQ(Playing().size(), 1u);
    EXPECT_TRUE(Locked()) << "the rise holds the game";
    StepSeconds(0.6);
    EXPECT_TRUE(Playing().empty());
    EXPECT_TRUE(Shown("Up"));
    EXPECT_FALSE(Shown("Down"));
    EXPECT_TRUE(Shown("Left") && Shown("Right"));
    EXPECT_FALSE(Locked());

    Reopen(LockScene(R"("ValidCode": 101)"));
    EXPECT_TRUE(Shown("Up"));
    EXPECT_TRUE(Shown("Right"));
    EXPECT_TRUE(Playing().empty());
}

// Each right turn plays its direction and lights the next mark; a wrong one drops the cross, puts the marks out and
// starts the turns over, and the cross rises again. The whole code wins, and no hold on the game is left.
TEST_F(CrossLockTest, RightTurnsLightTheMarksAWrongOneDropsTheCrossAndTheWholeCodeWins) {
    Open(R"("ValidCode": 101)");
    StepSeconds(1);
    Tap("Right");
    EXPECT_EQ(Playing(), std::vector<std::string>{"TurnRight"});
    EXPECT_FALSE(Shown("Up")) << "the turn stands in for the cross";
    EXPECT_TRUE(Locked());
    StepSeconds(0.7);
    EXPECT_TRUE(Shown("Up"));
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
    Tap("Left");
    EXPECT_EQ(Playing(), std::vector<std::string>{"TurnLeft"}) << "0 turns counter-clockwise";
    StepSeconds(0.7);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, false}));

    Tap("Left");
    EXPECT_EQ(Playing(), std::vector<std::string>{"Drop"});
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Controller()->CurrDigit, 0) << "the turns start over";
    StepSeconds(0.6);
    EXPECT_EQ(Playing(), std::vector<std::string>{"Rise"});
    EXPECT_TRUE(Locked()) << "the rise after a drop holds the game too";
    StepSeconds(0.6);
    EXPECT_TRUE(Shown("Up"));
    EXPECT_FALSE(Locked());

    for (const char* arrow : {"Right", "Left"}) Turn(arrow);
    EXPECT_FALSE(Won());
    Turn("Right");
    StepSeconds(1);
    EXPECT_TRUE(Won());
    EXPECT_FALSE(Locked());
}

// A drawn code is made of the arrows' values, so the turns can always open it; the first draw is kept.
TEST_F(CrossLockTest, ADrawnCodeIsMadeOfTheArrowsValuesAndKeptOnReset) {
    Open(R"("ValidCode": -1)");
    const std::vector<int32_t> code = Controller()->ValidCodeVector;
    ASSERT_EQ(code.size(), 3u);
    for (const int32_t digit : code) EXPECT_TRUE(digit == 0 || digit == 1) << digit;
    Controller()->ResetActiveMinigame();
    EXPECT_EQ(Controller()->ValidCodeVector, code);
    StepSeconds(1);
    for (const int32_t digit : code) Turn(digit == 0 ? "Left" : "Right");
    StepSeconds(1);
    EXPECT_TRUE(Won());
}

// A code with a digit that no arrow turns is named in the log; the lock still stands, to be skipped.
TEST_F(CrossLockTest, ACodeThatNoArrowCanTurnIsReported) {
    ExpectError("the code 121 holds the digit 2, which no arrow turns");
    Open(R"("ValidCode": 121)");
    StepSeconds(1);
    EXPECT_TRUE(Shown("Up"));
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    StepSeconds(1);
    EXPECT_TRUE(Won());
}

// Leaving in the middle of a turn lets go of the game.
TEST_F(CrossLockTest, LeavingMidTurnLeavesNoHoldOnTheGame) {
    Open(R"("ValidCode": 101)");
    StepSeconds(1);
    Tap("Right");
    ASSERT_TRUE(Locked());
    Destroy(Find(Path("Lock")));
    Step(2);
    EXPECT_FALSE(Locked());
}

} // namespace
