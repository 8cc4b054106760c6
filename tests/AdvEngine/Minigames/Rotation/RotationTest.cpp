#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Rotation/RotationRules.h"
#include "AdvEngine/Minigames/Rotation/mgRotationController.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItemPlace.h"
#include "AdvEngine/VXEngine/Input/RotateObject.h"

#include <cmath>
#include <limits>

using namespace Engine;
using Minigames::mgRotationController;
using Minigames::mgRotationItem;
using Minigames::mgRotationItemPlace;
using Minigames::MinigameObserver;
using Minigames::MinigameState;
namespace RotationRules = Minigames::RotationRules;

namespace {

TEST(RotationRules, AnglesMatchAcrossTheWrapAtAFullTurn) {
    struct Case {
        float target;
        float angle;
        bool matches;
        bool matchesOrOpposite;
    };
    for (const Case& c : {Case{0, 359.5f, true, true}, Case{0, 358.9f, false, false}, Case{0, 0.9f, true, true},
                          Case{0, 1, false, false}, Case{90, 90.5f, true, true}, Case{180, 0, false, true},
                          Case{180, 359.5f, false, true}, Case{0, 180, false, true}, Case{270, 90, false, true},
                          Case{90, 270, false, true}, Case{90, 180, false, false}, Case{45, 225.5f, false, true}}) {
        const Vec3 target(0, 0, c.target);
        const Vec3 angles(0, 0, c.angle);
        EXPECT_EQ(RotationRules::AnglesMatch(target, angles, 1), c.matches) << c.target << " " << c.angle;
        EXPECT_EQ(RotationRules::MatchesOrOpposite(target, angles, 1), c.matchesOrOpposite)
            << c.target << " " << c.angle;
    }
    // An axis already on its target counts as such for the opposite too, whatever its angle.
    EXPECT_TRUE(RotationRules::MatchesOrOpposite({30, 0, 90}, {30, 0, 270}, 1));
    EXPECT_FALSE(RotationRules::MatchesOrOpposite({30, 0, 90}, {210, 0, 90.5f}, 0.1f));
}

TEST(RotationRules, StepsOfARandomStartAndStepsThatMakeAWholeTurn) {
    struct Case {
        float step;
        int32_t steps;
        bool divides;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c :
         {Case{90, 4, true}, Case{45, 8, true}, Case{60, 6, true}, Case{22.5f, 16, true}, Case{-90, 0, true},
          Case{50, 7, false}, Case{0.5f, 0, true}, Case{0, 0, false}, Case{400, 0, false}, Case{nan, 0, false}}) {
        EXPECT_EQ(RotationRules::StepsPerTurn(c.step), c.steps) << c.step;
        EXPECT_EQ(RotationRules::DividesTurn(c.step), c.divides) << c.step;
    }
    for (const auto& [angle, wrapped] :
         {std::pair{725.0f, 5.0f}, {720, 360}, {360, 360}, {-725, -5}, {-720, -360}, {45, 45}}) {
        EXPECT_EQ(RotationRules::WrapAngle(angle), wrapped) << angle;
    }
    EXPECT_TRUE(std::isinf(RotationRules::WrapAngle(std::numeric_limits<float>::infinity())));
    EXPECT_FALSE(RotationRules::IsSavedAngle(nan));
    EXPECT_FALSE(RotationRules::IsSavedAngle(1e9f));
    EXPECT_TRUE(RotationRules::IsSavedAngle(-90));
}

/// How the right pane turns, unless a test says otherwise: a quarter a step.
constexpr std::string_view kQuarter = R"("RotationStep": [0, 0, 90], "RotationSpeed": [0, 0, 360])";

/// A window of two panes: the left one starts upside down, the right one at a random number of steps from its
/// target, which is upside down. Its win waits for the lamp as well, so that a solved window can be looked at before
/// it is won. `leftMore` adds components to the left pane, `more` children to the window.
std::string Window(std::string_view rightRotate = kQuarter, std::string_view rightTarget = "[0, 0, 180]",
                   std::string_view leftMore = "", std::string_view more = "") {
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Window"}}], "MinigameAction": "Win",
                                        "ActionToWin": "Lamp"}},
                  "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}},
                               "Lamp": {{"advActionMB": {{"Action": "Actions#Lamp", "ManualExecute": true}}}}}}}},
    "Window": {{"position": [640, 360], "mgRotationController": {{"Items": ["Left", "Right"]}}, "children": {{{}
      "Left": {{"position": [-200, 0], "CircleCollider2D": {{"Radius": 80}}, "RotateObject": {{{}}},
               "mgRotationItem": {{"StartRotation": "../LeftStart"}}{}}},
      "LeftStart": {{"rotation": 180}},
      "Right": {{"position": [200, 0], "CircleCollider2D": {{"Radius": 80}}, "RotateObject": {{{}}},
                "mgRotationItem": {{"TargetRotation": {}}}}}}}}})",
                       more, kQuarter, leftMore, rightRotate, rightTarget);
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"},
       {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Table"})";

class RotationTest : public PiecesFixture {
protected:
    /// A new game on the table with these children.
    void OpenTable(const std::string& children) { Open(children, kActions); }

    /// Quits and comes back to the table, with these children now.
    void Reopen(const std::string& children = Window()) {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              children),
                  "Table");
        Step(3);
    }

    /// A tap on the pane, and the time its turn takes.
    void TapPane(std::string_view name) {
        const Vec2 at = Find(Path("Window/" + std::string(name)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        StepSeconds(0.4);
    }
    /// Taps until the pane shows its target; how many taps it took.
    int TurnHome(std::string_view name) {
        int taps = 0;
        while (!Pane(name)->IsCompleted() && taps < 4) {
            TapPane(name);
            ++taps;
        }
        return taps;
    }

    static Ref<mgRotationItem> Pane(std::string_view name) {
        return Find<mgRotationItem>(Path("Window/" + std::string(name)));
    }
    static float Angle(std::string_view name) { return std::round(Pane(name)->Owner().LocalAngle()); }
    static Ref<mgRotationController> Controller() { return Find<mgRotationController>(Path("Window")); }
    static Ref<MinigameObserver> Observer() { return Find<MinigameObserver>(Path("Observer")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    void LightTheLamp() {
        Find<Adv::advActionMB>(Path("Observer/Lamp"))->Execute();
        StepSeconds(1.5);
    }
};

TEST_F(RotationTest, TapsTurnPanesAStepAtATimeAndTheSolvedWindowLocks) {
    OpenTable(Window());
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_EQ(Angle("Left"), 180) << "the fixed start";
    EXPECT_EQ(static_cast<int>(Angle("Right")) % 90, 0);
    EXPECT_NE(Angle("Right"), 180) << "a random start never lands on the target";
    EXPECT_TRUE(IsSaved("Right_RandomRotated"));
    EXPECT_EQ(Saved("Right_RotateZ"), Angle("Right"));

    // Counter-clockwise a quarter a tap, through the full turn back to 0.
    TapPane("Left");
    EXPECT_EQ(Angle("Left"), 270);
    EXPECT_EQ(Saved("Left_RotateZ"), 270);
    EXPECT_FALSE(Pane("Left")->IsCompleted());
    TapPane("Left");
    EXPECT_EQ(Angle("Left"), 0);
    EXPECT_TRUE(Pane("Left")->IsCompleted());
    EXPECT_EQ(Controller()->State(), MinigameState::Started);

    EXPECT_GT(TurnHome("Right"), 0);
    EXPECT_EQ(Controller()->State(), MinigameState::TryFinish);
    EXPECT_FALSE(Won()) << "the lamp is not lit yet";
    // Solved, the panes turn no more.
    EXPECT_FALSE(Pane("Left")->IsActive());
    TapPane("Left");
    EXPECT_EQ(Angle("Left"), 0);

    // A reset turns them back to their start, forgets their turns, and frees them.
    Observer()->ResetProgress();
    Step(2);
    EXPECT_EQ(Angle("Left"), 180);
    EXPECT_FALSE(IsSaved("Left_RotateZ"));
    EXPECT_NE(Angle("Right"), 180);
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    TapPane("Left");
    EXPECT_EQ(Angle("Left"), 270);
    TapPane("Left");
    TurnHome("Right");
    LightTheLamp();
    EXPECT_TRUE(Won());
}

TEST_F(RotationTest, ADragRoundAPaneTurnsItAndItSettlesOnTheNearestStep) {
    OpenTable(Window());
    // From the right of the left pane's centre, a little more than a quarter round, counter-clockwise.
    const Vec2 centre = Pane("Left")->Owner().Position2D();
    const auto on = [centre](float degrees) {
        return centre + 60.0f * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    };
    InputInjection::MouseButton(on(0), 0, true);
    Step();
    for (int degrees = 10; degrees <= 100; degrees += 10) {
        InputInjection::MouseMove(on(static_cast<float>(degrees)));
        Step();
    }
    InputInjection::MouseButton(on(100), 0, false);
    StepSeconds(0.5);
    EXPECT_EQ(Angle("Left"), 270);
    EXPECT_EQ(Saved("Left_RotateZ"), 270) << "saved once it has settled";
}

TEST_F(RotationTest, TheWrapAtAFullTurnCountsForAnUpsideDownTarget) {
    OpenTable(Window());
    // Turned on from 270, the pane reads 0: its own target, and the opposite of 180.
    TapPane("Left");
    TapPane("Left");
    ASSERT_EQ(Angle("Left"), 0);
    EXPECT_TRUE(Pane("Left")->CheckOppositeAngles({0, 0, 180}));
    EXPECT_TRUE(Pane("Left")->CheckOppositeAngles({0, 0, 0}));
    EXPECT_FALSE(Pane("Left")->CheckOppositeAngles({0, 0, 90}));

    // Just short of a full turn is the target too; a little more short is not.
    Pane("Left")->Owner().SetLocalAngle(359.5f);
    EXPECT_TRUE(Pane("Left")->CheckCompleted());
    Pane("Left")->Owner().SetLocalAngle(358.9f);
    EXPECT_FALSE(Pane("Left")->CheckCompleted());
    // A pane that is put away is never right.
    Pane("Left")->Owner().SetLocalAngle(0);
    Pane("Left")->Owner().SetActive(false);
    EXPECT_FALSE(Pane("Left")->CheckCompleted());
}

TEST_F(RotationTest, TheWindowComesBackAsItWasLeftAndASkipIsSavedAtOnce) {
    OpenTable(Window());
    TapPane("Left");
    const float right = Angle("Right");
    Reopen();
    EXPECT_EQ(Angle("Left"), 270);
    EXPECT_EQ(Angle("Right"), right) << "the random start is not rolled again";

    // The skip turns every pane home and saves that before the turn is over: leaving at once finds it solved.
    LightTheLamp();
    ASSERT_TRUE(Observer()->IsSkipAvailable());
    Observer()->Skip();
    Step(3);
    EXPECT_EQ(Saved("Left_RotateZ"), 0);
    EXPECT_EQ(Saved("Right_RotateZ"), 180);
    EXPECT_FALSE(Won());
    Reopen();
    EXPECT_EQ(Angle("Left"), 0);
    EXPECT_EQ(Angle("Right"), 180);
    EXPECT_TRUE(StepUntil([] { return Won(); }, 2)) << "found solved, it is won";
}

TEST_F(RotationTest, ARandomStartOnTheTargetMovesOnAStepOrBackWhereBoundsStopIt) {
    // A half turn a step chooses between the target and the opposite; on the target it moves on.
    OpenTable(Window(R"("RotationStep": [0, 0, 180], "RotationSpeed": [0, 0, 720])", "[0, 0, 0]"));
    EXPECT_EQ(Angle("Right"), 180);
    EXPECT_FLOAT_EQ(Find<VX::RotateObject>(Path("Window/Right"))->CurrentRotation().z, 180);
    // Bounds that allow no turn up from the target send it a step back.
    VX::Profile::DeleteLocalVar("Right_RandomRotated", "Table");
    VX::Profile::DeleteLocalVar("Right_RotateZ", "Table");
    Reopen(Window(R"("RotationStep": [0, 0, 90], "RotationSpeed": [0, 0, 360], "IsRotationBounds": true,
                     "MinRotation": [0, 0, -90], "MaxRotation": [0, 0, 0])",
                  "[0, 0, 0]"));
    EXPECT_EQ(Angle("Right"), 270);
    EXPECT_FLOAT_EQ(Find<VX::RotateObject>(Path("Window/Right"))->CurrentRotation().z, -90);
}

TEST_F(RotationTest, BadSavesAndBadAuthoringCostAnErrorLineAndTheWindowStillPlays) {
    OpenTable(Window());
    VX::Profile::SaveLocalVar("Left_RotateZ", -725.0f, "Table");
    VX::Profile::SaveLocalVar("Right_RotateZ", 4000.0f, "Table");
    ExpectError("mgRotationItem Left: the saved angle Left_RotateZ = -725 is out of range");
    ExpectError("mgRotationItem Right: the saved angle Right_RotateZ = 4000 is out of range");
    ExpectError("mgRotationItem Right: the step of 50 degrees about z does not divide 360");
    Reopen(Window(R"("RotationStep": [0, 0, 50], "RotationSpeed": [0, 0, 200])"));
    EXPECT_EQ(Angle("Left"), 180) << "the start orientation, not the broken save";
    TapPane("Left");
    EXPECT_EQ(Angle("Left"), 270);
    EXPECT_EQ(Saved("Left_RotateZ"), 270) << "a turn writes a sound value over the broken one";
    // The window can always be skipped.
    LightTheLamp();
    Observer()->Skip();
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
}

TEST_F(RotationTest, APaneWithoutItsTurningPartOrAnUnsetPaneIsAnErrorAndTheRestStillWins) {
    ExpectError("mgRotationItem Left: there is no RotateObject on its object");
    ExpectError("mgRotationController Window: item 1 is not set");
    OpenTable(R"(
        "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Window"}], "MinigameAction": "Win"},
                     "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
        "Window": {"position": [640, 360], "mgRotationController": {"Items": ["Left", null]}, "children": {
          "Left": {"CircleCollider2D": {"Radius": 80}, "mgRotationItem": {}}}})");
    // Without its turning part the pane keeps its authored orientation, which is its target.
    EXPECT_TRUE(StepUntil([] { return Won(); }, 2));
}

TEST_F(RotationTest, AnEmptyWindowIsWonTheMomentItStarts) {
    OpenTable(R"(
        "Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Window"}], "MinigameAction": "Win"},
                     "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
        "Window": {"mgRotationController": {}})");
    EXPECT_TRUE(StepUntil([] { return Won(); }, 1));
}

TEST_F(RotationTest, APlaceKeepsItsPaneAndTheOneItLeavesHoldsItNoLonger) {
    const std::string window = Window(kQuarter, "[0, 0, 180]", R"(, "mgSwapItem": {})",
                                      R"("Near": {"mgRotationItemPlace": {}}, "Far": {"mgRotationItemPlace": {}},)");
    OpenTable(window);
    const auto place = [](const char* name) { return Find<mgRotationItemPlace>(Path("Window/") + name); };
    Pane("Left")->SetPlace(place("Near"));
    EXPECT_EQ(place("Near")->Item, Pane("Left"));
    Pane("Left")->SetPlace(place("Far"));
    EXPECT_FALSE(place("Near")->Item) << "the place it left is empty";
    EXPECT_EQ(VX::Profile::LoadLocalVar<std::string>("MinigameItemRotatePlace_Window_Left", "Table"), "Far");

    Reopen(window);
    EXPECT_EQ(Pane("Left")->Place(), place("Far"));
    EXPECT_EQ(place("Far")->Item, Pane("Left"));

    // A recorded name that is no place under the window is passed over.
    VX::Profile::SaveLocalVar<std::string>("MinigameItemRotatePlace_Window_Left", "LeftStart", "Table");
    Reopen(window);
    EXPECT_FALSE(Pane("Left")->Place());
}

} // namespace
