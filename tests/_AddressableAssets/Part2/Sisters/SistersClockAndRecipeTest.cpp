/*
 * Tests three separate pieces of the game on the minigame table: a clock whose hands turn after
 * its glass is opened, a torn recipe whose last missing scrap sets off a block, and a letters
 * board that keeps tutorial backdrops off. The clock and the recipe are written as scene text with
 * their own actions, and RunCounter tells how often each action ran, which IsExecuted alone
 * cannot. Several tests save the profile and reopen the table to check what is restored.
 */
#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "Engine/Scenes/Scenes.h"
#include "_AddressableAssets/Part1/Gate/GateLettersMinigame.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

#include <map>
#include <string>

using namespace Engine;
using Minigames::mgRotationItem;

namespace {

// Asks for the scene too, as all the actions of this file belong to "Table".
Ref<Adv::advAction> Action(const char* name) { return Adv::advActionsManager::GetInstance()->GetAction("Table", name); }

/// Counts the runs of each action of the level.
struct RunCounter {
    // The callback holds this object's address, so a counter is used where it was made and not
    // copied or moved.
    RunCounter() {
        Adv::advActionsManager::OnActionExecute.Add(
            Callback<Ref<Adv::advAction>>([this](Ref<Adv::advAction> action) { ++runs[action->ActionName()]; }));
    }
    // An action that has not run has no entry, and at() would throw for it, so it is given as 0.
    int operator[](const std::string& name) const { return runs.contains(name) ? runs.at(name) : 0; }
    std::map<std::string, int> runs;
};

/// The clock by the stove: its glass, and two hands a quarter a step apart on the table so that each takes its own
/// taps. The hour hand stands a step short of its target, the minute hand three steps.
constexpr std::string_view kClock = R"(
    "Clock": {"Sisters_ClockTopZoom": {"HourArrow": "Hour:mgRotationItem", "MinuteArrow": "Minute:mgRotationItem",
                                       "OpenClockAction": "Glass:advActionMB", "FinalAction": "Strike:advActionMB",
                                       "SetTimeHint": "Face"},
      "children": {
        "Glass": {"position": [640, 640], "advActionMB": {"Action": "Actions#Glass"}, "ClickableObject": {},
                  "BoxCollider2D": {"Size": [100, 60]}},
        "Strike": {"advActionMB": {"Action": "Actions#Strike", "ManualExecute": true}},
        "Face": {"position": [640, 360]},
        "Hour": {"position": [400, 360], "CircleCollider2D": {"Radius": 80},
                 "RotateObject": {"RotationStep": [0, 0, 90], "RotationSpeed": [0, 0, 720]},
                 "mgRotationItem": {"TargetRotation": [0, 0, 90], "StartRotation": "../HourStart"}},
        "HourStart": {"rotation": 0},
        "Minute": {"position": [880, 360], "CircleCollider2D": {"Radius": 80},
                   "RotateObject": {"RotationStep": [0, 0, 90], "RotationSpeed": [0, 0, 720]},
                   "mgRotationItem": {"StartRotation": "../MinuteStart"}},
        "MinuteStart": {"rotation": 90}}})";

// Strike may run again, so the clock can strike each time the hour is set, and it depends on
// Glass, so it cannot run while the glass is shut.
constexpr std::string_view kClockActions =
    R"({"$type": "Adv.advAction", "$name": "Glass", "_name": "Glass", "_sceneName": "Table"},
       {"$type": "Adv.advAction", "$name": "Strike", "_name": "Strike", "_sceneName": "Table", "_bOnce": false,
        "_actionDependencies": [{"Action": "#Glass"}]})";

// The scene opens in SetUp, after the input and counter members are made, so the counter hears the
// actions from the first frame.
class SistersClockTest : public PiecesFixture {
protected:
    void SetUp() override { Open(kClock, kClockActions); }

    static Ref<mgRotationItem> Hand(const char* name) {
        return Find<mgRotationItem>(Path("Clock/" + std::string(name)));
    }
    // One tap turns a hand by 90 degrees, which at 720 degrees a second takes 0.125 seconds. The
    // 0.3 seconds let the turn finish before the next tap or check.
    void Turn(const char* hand) {
        input.Click(Find(Path("Clock/" + std::string(hand)))->Position2D());
        StepSeconds(0.3);
    }

    InputDriver input{[this] { Step(); }};
    RunCounter counter;
};

TEST_F(SistersClockTest, TheHandsTurnOnlyBehindTheOpenGlassAndTheHourSetStrikesEachTimeItIsMadeAgain) {
    // Collects the target's name for each hint shown, so the test can tell both that a hint came
    // and where it pointed.
    std::vector<std::string> hinted;
    Adv::advHintController::OnHint.Add(Callback<Ref<SceneObject>, Ref<SceneObject>, bool>(
        [&](Ref<SceneObject> target, Ref<SceneObject>, bool) { hinted.push_back(target ? target->Name() : "-"); }));
    EXPECT_FALSE(Adv::advHintController::OnHintRequest.Raise()) << "with the glass shut the hint goes elsewhere";

    // The tap lands on the hand, but it is inactive behind the glass, so the hour hand stays one
    // step short and the later tap is its first turn.
    Turn("Hour");
    EXPECT_FALSE(Hand("Hour")->IsActive()) << "the glass is shut";
    EXPECT_FALSE(Hand("Hour")->IsCompleted());

    input.Click({640, 640});
    StepSeconds(0.2);
    ASSERT_TRUE(Action("Glass")->IsExecuted());
    EXPECT_TRUE(Hand("Hour")->IsActive());
    EXPECT_TRUE(Adv::advHintController::OnHintRequest.Raise()) << "the clock answers while it can strike";
    EXPECT_EQ(hinted, std::vector<std::string>{"Face"});

    Turn("Hour");
    EXPECT_TRUE(Hand("Hour")->IsCompleted());
    EXPECT_EQ(counter["Strike"], 0) << "the minute hand is still wrong";
    // The minute hand starts at 90 and goes through 180 and 270 to 360, which is 0 again, so it
    // takes three taps.
    for (int i = 0; i < 3; ++i) Turn("Minute");
    EXPECT_TRUE(Hand("Minute")->IsCompleted());
    EXPECT_EQ(counter["Strike"], 1);

    // Round once more: the hour made again strikes again.
    for (int i = 0; i < 4; ++i) Turn("Minute");
    // Four quarter turns leave the target and come back to it, so the count rises by one and not
    // by four.
    EXPECT_EQ(counter["Strike"], 2);
}

// Before the save the hour hand gets its one step and the minute hand one of its three. After
// reopening, two more taps are enough and the glass is not tapped again, which shows that both
// angles and the open glass were restored.
TEST_F(SistersClockTest, ARelaunchWithTheHourSetLeavesItStruckAndTheHandsWhereTheyStood) {
    input.Click({640, 640});
    StepSeconds(0.2);
    Turn("Hour");
    Turn("Minute");
    VX::Profile::Save();
    Reopen(kClock);
    EXPECT_TRUE(Hand("Hour")->IsActive()) << "the glass stays open";
    EXPECT_TRUE(Hand("Hour")->IsCompleted());
    EXPECT_FALSE(Hand("Minute")->IsCompleted());
    Turn("Minute");
    Turn("Minute");
    EXPECT_TRUE(Action("Strike")->IsExecuted());
}

/// The kitchen's torn recipe in five scraps on a table that takes drops; its block action may run again, so that the
/// rule itself is what keeps it to once.
std::string Recipe() {
    // Each scrap's text starts with a comma, because it follows Base in the children. The x runs
    // from -400 to 400 in steps of 200 around the recipe at 640, so scrap 1 belongs at 240 and
    // scrap 5 at 1040 on the table.
    std::string scraps;
    for (int i = 1; i <= 5; ++i) {
        scraps += fmt::format(R"(,
      "Scrap{0}": {{"position": [{1}, 0], "BoxCollider2D": {{"Size": [80, 80]}}, "DragableObject": {{"ReturnBack": false}},
                   "PuzzlePiece": {{"StartPosition": "../Scrap{0}Start"}}}},
      "Scrap{0}Start": {{"position": [{1}, -250]}})",
                              i, -400 + 200 * (i - 1));
    }
    return fmt::format(R"(
    "Rule": {{"Sisters_KitchenPuzzle_HintTest": {{"PlaceAction": "../Place:advActionMB", "BlockAction": "../Block:advActionMB",
                                                "controller": "../Recipe:PuzzleController"}}}},
    "Place": {{"advActionMB": {{"Action": "Actions#Place", "ManualExecute": true}}}},
    "Block": {{"advActionMB": {{"Action": "Actions#Block", "ManualExecute": true}}}},
    "Recipe": {{"position": [640, 400], "BoxCollider2D": {{"Size": [1200, 400]}}, "DropZone": {{}},
                "PuzzleController": {{"MovingObjects": ["Scrap1", "Scrap2", "Scrap3", "Scrap4", "Scrap5"]}},
                "children": {{"Base": {{}}{}}}}})",
                       scraps);
}

constexpr std::string_view kRecipeActions =
    R"({"$type": "Adv.advAction", "$name": "Place", "_name": "Place", "_sceneName": "Table"},
       {"$type": "Adv.advAction", "$name": "Block", "_name": "Block", "_sceneName": "Table", "_bOnce": false})";

class SistersRecipeTest : public PiecesFixture {
protected:
    // Gives the scrap's home in table coordinates: scrap 4 goes to x 240 + 600 = 840, the same as
    // 640 + 200 in the recipe. If the spacing in Recipe() changes, this must follow.
    void LayScrap(int i) { LayAt(fmt::format("Recipe/Scrap{}", i), {240.0f + 200 * (i - 1), 400}); }
    static bool Placed(int i) { return Find<Minigames::PuzzlePiece>(Path(fmt::format("Recipe/Scrap{}", i)))->isPlaced; }
};

// Block is counted instead of asked for with IsExecuted, since that would stay true after the
// fourth scrap and hide a second run at the fifth.
TEST_F(SistersRecipeTest, TheFourthOfFiveScrapsBlocksTheRecipeOnceAndTheFifthDoesNotBlockItAgain) {
    Open(Recipe(), kRecipeActions);
    RunCounter counter;
    for (int i = 1; i <= 3; ++i) LayScrap(i);
    ASSERT_TRUE(Placed(3));
    EXPECT_EQ(counter["Block"], 0);
    LayScrap(4);
    ASSERT_TRUE(Placed(4));
    EXPECT_EQ(counter["Block"], 1);
    LayScrap(5);
    ASSERT_TRUE(Placed(5));
    EXPECT_EQ(counter["Block"], 1) << "the rule holds only while one scrap is missing";
}

TEST_F(SistersRecipeTest, ARecipeReopenedWithOneScrapMissingBlocksAtOnceUntilTheScrapIsSet) {
    Open(Recipe(), kRecipeActions);
    for (int i = 1; i <= 4; ++i) LayScrap(i);
    ASSERT_TRUE(Action("Block")->IsExecuted());
    // Clears the mark while the scraps stay laid, so that a Block found executed after reopening
    // can only have run during the reopening.
    Action("Block")->SetExecuted(false);
    VX::Profile::Save();
    Reopen(Recipe());
    EXPECT_TRUE(Action("Block")->IsExecuted()) << "the saved scraps are counted as the recipe opens";

    Action("Block")->SetExecuted(false);
    // Runs the Place action without laying the fifth scrap. Four scraps are still in place as the
    // recipe reopens, so it is the executed Place that ends the rule.
    Action("Place")->OnExecuted();
    VX::Profile::Save();
    Reopen(Recipe());
    EXPECT_FALSE(Action("Block")->IsExecuted()) << "once the missing scrap is set, the rule is over";
}

TEST_F(SistersRecipeTest, ARuleWithoutItsRecipeSaysSoAndBlocksNothing) {
    // Has to come before Open, as the error is raised while the scene opens.
    ExpectError("controller == null");
    Open(R"("Rule": {"Sisters_KitchenPuzzle_HintTest": {}})");
}

// Needs nothing beyond the base; a type of its own gives the tests their group name.
class GateLettersTest : public PiecesFixture {};

TEST_F(GateLettersTest, TheTutorialsBackdropStaysOffOverTheLettersBoard) {
    Open(R"("Letters": {"GateLettersMinigame": {}}, "Backdrop": {"tag": "BgTutorial"})");
    const Ref<SceneObject> backdrop = Find(Path("Backdrop"));
    EXPECT_FALSE(backdrop->IsActiveSelf());
    // Plays the part of a tutorial that turns its backdrop on again. One step is enough for the
    // board to turn it off, so the check is repeated while the board is open.
    backdrop->SetActive(true);
    Step();
    EXPECT_FALSE(backdrop->IsActiveSelf()) << "a tutorial that shows it again loses it by the next frame";
    // This backdrop is the root of another scene and is loaded after the board, so the board must
    // look for the tag anew and beyond its own scene.
    const Ref<SceneObject> late = LoadScene(R"({"tag": "BgTutorial"})", "Tutorial");
    Step();
    EXPECT_FALSE(late->IsActiveSelf()) << "also one that comes later, in a panel of its own";
}

} // namespace
