/*
 * Tests the domino swap panel by playing it: tapping two places, dragging, turning with the
 * buttons, skipping and relaunching. Panel() builds the scene text from a few variations,
 * DominoBoard opens it and waits for the controller to start, and Layout() boils the panel down to
 * one string of dominoes, angles and lit halves that most tests compare. Places know their
 * neighbours, and a half lights when it matches the half facing it from the neighbouring place.
 * Relaunch tests depend on the profile outliving the restart, while the scene itself is built
 * afresh from the extras given.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/DominoSwap/DominoController.h"
#include "AdvEngine/Minigames/DominoSwap/DominoItem.h"
#include "AdvEngine/Minigames/DominoSwap/DominoPlace.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/ExtentionMetods/TransformExtentions.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

#include <cmath>

using namespace Engine;
using Minigames::MinigameState;
using Minigames::SwapObject;
using Minigames::DominoSwap::DominoController;
using Minigames::DominoSwap::DominoItem;
using Minigames::DominoSwap::DominoPlace;

namespace {

/// What a panel changes of the plain one.
struct PanelExtras {
    /// The dominoes that start on PA, PB, PC and PD.
    std::array<const char*, 4> start{"D2", "D1", "D3", "D4"};
    /// The angle each of D1 to D4 starts at.
    std::array<int, 4> angles{0, 0, 180, 0};
    /// The values of D2's halves.
    std::string_view d2 = "2, 3";
    /// Fields of PB.
    std::string_view pb;
};

/// The inlaid panel of a door in the level "Table": three horizontal places in a row, PA, PB and PC, and a vertical
/// one, PD, under the right end of PC. Solved, they hold D1 [1|2], D2 [2|3], D3 [3|4] and D4 [4/5] at angle 0. At
/// the start D1 and D2 stand on each other's places and D3 lies turned round.
std::string Panel(const PanelExtras& extras = {}) {
    // `index` picks from `start`, which goes by place, whereas the domino lambda below uses its
    // index for `angles`, which goes by domino. `more` is pasted straight after the last field, so
    // it has to begin with a comma, as in `, "Dual": true`.
    const auto place = [&](const char* name, int x, int y, const char* orientation, int index, const char* first,
                           const char* second, const char* target, std::string_view more) {
        const bool horizontal = std::string_view(orientation) == "Horizontal";
        // Doubled braces are how fmt writes a literal brace; single ones are the slots filled from
        // the arguments.
        return fmt::format(R"("{}": {{"position": [{}, {}], "BoxCollider2D": {{"Size": [{}, {}]}},
            "ClickableObject": {{"Priority": 1}}, "DropZone": {{"Priority": 1}},
            "DominoPlace": {{"Item": "../{}", "Orientation": "{}", "Neighbours1": [{}], "Neighbours2": [{}],
                            "TargetItem": "../{}"{}}}}})",
                           name, x, y, horizontal ? 120 : 60, horizontal ? 60 : 120, extras.start[index], orientation,
                           first, second, target, more);
    };
    const auto domino = [&](const char* name, const char* orientation, std::string_view kinds, int index) {
        const bool horizontal = std::string_view(orientation) == "Horizontal";
        // The Kind1 slot receives both kinds. "2, 3" is cut at its comma and becomes `2, "Kind2":
        // 3`, which completes the first field and adds the second.
        return fmt::format(
            R"("{}": {{"rotation": {}, "BoxCollider2D": {{"Size": [{}, {}]}},
            "ClickableObject": {{"Priority": 2}}, "DragableObject": {{"Priority": 3, "ReturnBack": true, "ClickRadius": 1}},
            "DominoItem": {{"Orientation": "{}", "Kind1": {}, "Highlight1": "Glow1", "Highlight2": "Glow2",
                           "RotateButtonClockwise": "../Buttons/Clockwise",
                           "RotateButtonCounterClockwise": "../Buttons/CounterClockwise"}},
            "children": {{"Glow1": {{}}, "Glow2": {{}}}}}})",
            name, extras.angles[index], horizontal ? 116 : 56, horizontal ? 56 : 116, orientation,
            fmt::format("{}, \"Kind2\": {}", kinds.substr(0, kinds.find(',')), kinds.substr(kinds.find(',') + 1)));
    };
    // The neighbours form a chain, PA - PB - PC - PD, and each link is listed from both ends.
    // Neighbours1 is the side a domino's first half faces at angle 0, Neighbours2 the side of its
    // second half. The outer sides of PA and PD have no neighbour, so the 1 of D1 and the 5 of D4
    // stay dark even when the panel is solved.
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Panel"}}], "MinigameAction": "Win"}},
                 "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Panel": {{"position": [640, 360],
              "DominoController": {{"Items": ["D1", "D2", "D3", "D4"], "Places": ["PA", "PB", "PC", "PD"],
                                    "FullscreenZone": "Cloth"}},
              "children": {{
      "Cloth": {{"BoxCollider2D": {{"Size": [1200, 600]}}, "ClickableObject": {{}}}},
      "Buttons": {{"children": {{
        "Clockwise": {{"position": [-70, 0], "BoxCollider2D": {{"Size": [40, 40]}}, "ClickableObject": {{"Priority": 5}},
                      "DominoRotateButton": {{}}}},
        "CounterClockwise": {{"position": [70, 0], "BoxCollider2D": {{"Size": [40, 40]}},
                             "ClickableObject": {{"Priority": 5}},
                             "DominoRotateButton": {{"RotateCounterClockwise": true}}}}}}}},
      {}, {}, {}, {},
      {}, {}, {}, {}}}}})",
                       domino("D1", "Horizontal", "1, 2", 0), domino("D2", "Horizontal", extras.d2, 1),
                       domino("D3", "Horizontal", "3, 4", 2), domino("D4", "Vertical", "4, 5", 3),
                       place("PA", -130, 0, "Horizontal", 0, "", R"("../PB")", "D1", ""),
                       place("PB", 0, 0, "Horizontal", 1, R"("../PA")", R"("../PC")", "D2", extras.pb),
                       place("PC", 130, 0, "Horizontal", 2, R"("../PB")", R"("../PD")", "D3", ""),
                       place("PD", 220, -90, "Vertical", 3, R"("../PC")", "", "D4", ""));
}

// The scene name here is the one Reopen loads and the one the tests pass when they touch the
// profile; the three have to agree.
constexpr std::string_view kPanelActions = R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win",
                                               "_sceneName": "Table"})";

// Drives the panel with simulated input. Tests act through the taps and LayAt, let time pass, and
// then compare Layout().
class DominoBoard : public PiecesFixture {
protected:
    void OpenPanel(const PanelExtras& extras = {}) {
        Open(Panel(extras), kPanelActions);
        Settle();
    }

    // Restarts the game and builds the panel again. Whatever differs from the extras afterwards
    // was read back from the profile, so a test that used extras at first must pass them again.
    void Reopen(const PanelExtras& extras = {}) {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              Panel(extras)),
                  "Table");
        Settle();
    }

    // The controller may not exist in the first frames, so it is looked up anew at each step until
    // it has left the Undefined state. The further 0.7 seconds let opening movements end before
    // angles and lights are compared.
    void Settle() {
        StepUntil([] { return Controller() && Controller()->State() != MinigameState::Undefined; }, 5);
        StepSeconds(0.7);
    }

    static Ref<DominoController> Controller() { return Find<DominoController>(Path("Panel")); }
    // Searched for by name anywhere under the panel, so the lookup does not depend on which object
    // a domino hangs from. Null if there is none.
    static Ref<DominoItem> Domino(std::string_view name) {
        const Ref<SceneObject> found = VX::TransformExtentions::FindRecursively(Find(Path("Panel")), std::string(name));
        return found ? found->GetComponent<DominoItem>() : nullptr;
    }
    static Ref<DominoPlace> Place(std::string_view name) {
        return Find<DominoPlace>(Path("Panel/" + std::string(name)));
    }
    // Read from the place and not from its domino, so it holds good while the domino is gliding or
    // being dragged.
    static Vec2 At(std::string_view place) { return Place(place)->Owner().Position2D(); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static bool Gameplaylocked() { return VX::GameManager::Instance()->IsGameplayLocked(); }

    /// Each place's domino with its angle, then "*" for each half that is lit.
    static std::string Layout() {
        std::string text;
        for (const char* name : {"PA", "PB", "PC", "PD"}) {
            const Ref<DominoItem> domino = Place(name)->Item.As<DominoItem>();
            if (!domino) {
                text += fmt::format("{}:- ", name);
                continue;
            }
            // The first mark is Highlight1, the second Highlight2, and a dark half is a dot:
            // "PA:D1@0.* " is D1 on PA at angle 0 with only its second half lit. The angle is
            // rounded to a whole degree, and each entry ends in a space, which is why the expected
            // strings do too.
            text += fmt::format("{}:{}@{:.0f}{}{} ", name, domino->Owner().Name(), domino->Owner().LocalAngle(),
                                domino->Highlight1->IsActiveSelf() ? "*" : ".",
                                domino->Highlight2->IsActiveSelf() ? "*" : ".");
        }
        return text;
    }

    void TapPlace(std::string_view place) {
        hand.Click(At(place));
        Step();
    }
    // The buttons move to the chosen domino, so their position is read at the moment of the tap,
    // and a domino has to be chosen first.
    void TapButton(std::string_view button) {
        hand.Click(Find(Path("Panel/Buttons/" + std::string(button)))->Position2D());
        Step();
    }

    // The driver lets time pass by calling back into the fixture, so its clicks are spread over
    // real game steps.
    InputDriver hand{[this] { Step(); }};
};

TEST_F(DominoBoard, TwoTapsAndAHalfTurnSetThePanelAndOnlyHalvesThatMatchLight) {
    OpenPanel();
    // Read from left to right, the halves are 2|3, 1|2, 4|3 and 4|5, D3 being turned round. The
    // meetings are 3-1, 2-4 and 3-4, so nothing lights.
    EXPECT_EQ(Layout(), "PA:D2@0.. PB:D1@0.. PC:D3@180.. PD:D4@0.. ");
    TapPlace("PA");
    TapPlace("PB");
    StepSeconds(0.6);
    // Now 1|2, 2|3, 4|3, 4|5. The twos meet and light the second half of D1 and the first of D2;
    // the 3 of D2 still faces the 4 of the reversed D3.
    EXPECT_EQ(Layout(), "PA:D1@0.* PB:D2@0*. PC:D3@180.. PD:D4@0.. ");
    EXPECT_FALSE(Won());

    TapPlace("PC");
    const Ref<SceneObject> buttons = Find(Path("Panel/Buttons"));
    EXPECT_TRUE(Find(Path("Panel/Buttons/Clockwise"))->IsActiveSelf());
    EXPECT_EQ(buttons->Position2D(), At("PC")) << "the buttons come beside the chosen domino";
    // The Clockwise button stands at (-70, 0) within its parent, and a turn of 270 carries that to
    // (0, 70), above the domino. CounterClockwise ends up 70 below.
    EXPECT_FLOAT_EQ(buttons->LocalAngle(), 270) << "above and below a horizontal one";
    TapButton("Clockwise");
    EXPECT_TRUE(Gameplaylocked()) << "the turn holds the game";
    StepSeconds(0.5);
    EXPECT_FALSE(Gameplaylocked());
    // With D3 at 0 the meetings are 2-2, 3-3 and 4-4, which is the solved panel.
    EXPECT_EQ(Layout(), "PA:D1@0.* PB:D2@0** PC:D3@0** PD:D4@0*. ");
    EXPECT_TRUE(Won());
}

TEST_F(DominoBoard, ADominoSentToAPlaceLaidTheOtherWayTurnsAQuarterAndKeepsThatTurnAfterARelaunch) {
    OpenPanel();
    // D3 goes from horizontal to vertical, 180 - 90 = 90, and D4 the other way, 0 + 90 = 90.
    LayAt(At("PC"), At("PD"));
    StepSeconds(0.7);
    // Leaving a horizontal place takes 90 off; leaving a vertical one adds 90.
    EXPECT_EQ(Layout(), "PA:D2@0.. PB:D1@0.. PC:D4@90.. PD:D3@90.. ");
    // The panel is rebuilt with D3 at 180 on PC and D4 at 0 on PD, so the 90s and the exchanged
    // places can only come from the profile.
    Reopen();
    EXPECT_EQ(Layout(), "PA:D2@0.. PB:D1@0.. PC:D4@90.. PD:D3@90.. ");
    // Two places of one orientation: no turn.
    LayAt(At("PA"), At("PB"));
    StepSeconds(0.7);
    EXPECT_EQ(Layout(), "PA:D1@0.* PB:D2@0*. PC:D4@90.. PD:D3@90.. ");
}

TEST_F(DominoBoard, AHalfTurnIsNotKeptByARelaunch) {
    OpenPanel();
    TapPlace("PC");
    TapButton("CounterClockwise");
    StepSeconds(0.5);
    // At 0 the 4 of D3 faces the 4 of D4, so that pair lights. Its 3 faces the 2 of D1, which is
    // still on PB.
    EXPECT_EQ(Layout(), "PA:D2@0.. PB:D1@0.. PC:D3@0.* PD:D4@0*. ");
    Reopen();
    // Back to the 180 the scene gives it. Unlike the quarter turn that comes with a change of
    // place, a turn by button is not saved.
    EXPECT_EQ(Layout(), "PA:D2@0.. PB:D1@0.. PC:D3@180.. PD:D4@0.. ");
}

TEST_F(DominoBoard, TheChoiceDropsTwoSecondsAfterTheLastChoiceOrTurn) {
    OpenPanel();
    const auto chosen = [] { return Controller()->SelectedItem(); };
    TapPlace("PA");
    StepSeconds(1.5);
    ASSERT_EQ(chosen(), Ref<SwapObject>(Domino("D2")));
    TapButton("Clockwise");
    // This is 3.3 seconds after the choice. Without a fresh start the two seconds would have run
    // out at 2.0.
    StepSeconds(1.8);
    EXPECT_EQ(chosen(), Ref<SwapObject>(Domino("D2"))) << "the turn's end starts the two seconds again";
    // Now 2.6 seconds after the button. The turn takes less than half a second, so two full
    // seconds have passed since it ended.
    StepSeconds(0.8);
    EXPECT_FALSE(chosen());
    EXPECT_FALSE(Find(Path("Panel/Buttons/Clockwise"))->IsActiveSelf());
    EXPECT_FALSE(Find(Path("Panel/Buttons/CounterClockwise"))->IsActiveSelf());
}

TEST_F(DominoBoard, ADominoTakenUpMatchesNothingUntilItIsLaidDown) {
    OpenPanel({.start = {"D1", "D2", "D3", "D4"}});
    ASSERT_EQ(Layout(), "PA:D1@0.* PB:D2@0*. PC:D3@180.. PD:D4@0.. ");
    InputInjection::MouseButton(At("PB"), 0, true);
    Step();
    // Moving 30 goes far beyond the domino's ClickRadius of 1, so the press becomes a drag and not
    // a tap.
    InputInjection::MouseMove(At("PB") + Vec2(0, 30));
    Step();
    InputInjection::MouseMove(At("PB") + Vec2(0, 60));
    Step();
    // PB still names D2 as its domino while it is held, yet the lights go out on both sides of the
    // pair, the resting D1 included.
    EXPECT_EQ(Layout(), "PA:D1@0.. PB:D2@0.. PC:D3@180.. PD:D4@0.. ");
    // PB reaches only 30 above its centre, so 60 above it is over no place; the domino returns to
    // PB and the pair lights again.
    InputInjection::MouseButton(At("PB") + Vec2(0, 60), 0, false);
    Step(2);
    EXPECT_EQ(Layout(), "PA:D1@0.* PB:D2@0*. PC:D3@180.. PD:D4@0.. ");
}

TEST_F(DominoBoard, OnADualPlaceOnlyADoubleConnectsAndThenBothItsHalvesLight) {
    OpenPanel({.start = {"D1", "D2", "D3", "D4"}, .pb = R"(, "Dual": true)"});
    // The 2 of D1 does face the 2 of D2, but [2|3] is no double, so the dual place connects
    // nothing.
    EXPECT_EQ(Layout(), "PA:D1@0.. PB:D2@0.. PC:D3@180.. PD:D4@0.. ");
    Reopen({.start = {"D1", "D2", "D3", "D4"}, .d2 = "2, 2", .pb = R"(, "Dual": true)"});
    // With [2|2] both halves of D2 light although only D1 matches it: the other side faces the 4
    // of the reversed D3.
    EXPECT_EQ(Layout(), "PA:D1@0.* PB:D2@0** PC:D3@180.. PD:D4@0.. ");
}

// Dominoes set askew show no half; two of them side by side used to count as matching, so a panel of askew dominoes
// was solved as it stood.
TEST_F(DominoBoard, DominoesSetAskewMatchNothingNotEvenEachOtherAndTheSkipSetsThemStraight) {
    OpenPanel({.start = {"D1", "D2", "D3", "D4"}, .angles = {45, 45, 45, 45}});
    EXPECT_FALSE(Won());
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_EQ(Layout(), "PA:D1@45.. PB:D2@45.. PC:D3@45.. PD:D4@45.. ");
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    EXPECT_TRUE(StepUntil([] { return Won(); }, 3));
    // The skip brings all four from 45 to 0, each on the place that names it as TargetItem.
    EXPECT_EQ(Layout(), "PA:D1@0.* PB:D2@0** PC:D3@0** PD:D4@0*. ");
}

// The turn of a domino onto its own place used to leave its old angle on record until the next turn, so a skip
// judged the domino it had just set straight by the angle it had before.
TEST_F(DominoBoard, ASkipGlidesEveryDominoHomeJudgedByTheAngleItTurnsTo) {
    OpenPanel();
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    // Two steps are enough to begin the glide and too few to end it, so the checks below see D3
    // between its old angle and its new one.
    Step(2);
    EXPECT_LT(Domino("D3")->Owner().LocalAngle(), 180) << "on its way to 0";
    EXPECT_GT(Domino("D3")->Owner().LocalAngle(), 0);
    EXPECT_TRUE(Domino("D3")->Highlight1->IsActiveSelf()) << "turning to 0, it matches its neighbours already";
    // The verdict holds in mid-glide because it goes by the angle a domino is turning to, not by
    // the one it shows.
    EXPECT_TRUE(Controller()->CheckCompleted());
    StepSeconds(0.7);
    EXPECT_EQ(Layout(), "PA:D1@0.* PB:D2@0** PC:D3@0** PD:D4@0*. ");
    EXPECT_EQ(Domino("D1")->Owner().Position2D(), At("PA"));
    // D1 began on PB, so this shows that a skip also saves the new places.
    EXPECT_EQ(VX::Profile::LoadLocalVar<std::string>(SwapObject::PlaceVarName("Panel", "D1"), "Table"), "PA");
    EXPECT_TRUE(StepUntil([] { return Won(); }, 3));
}

// A profile that leaves a domino on no place would leave a hole in the panel that nothing can fill.
TEST_F(DominoBoard, ADominoSavedOnNoPlaceIsReportedAndGoesBackToAFreePlace) {
    OpenPanel();
    ExpectError("Panel: D1 stands on no place; it goes to PB");
    // Written after the panel has started and before the relaunch, so that the next start is the
    // one to read it.
    VX::Profile::SaveLocalVar(SwapObject::PlaceVarName("Panel", "D1"), std::string("_null_"), "Table");
    Reopen();
    // The other three dominoes hold PA, PC and PD, which leaves PB as the only free place.
    EXPECT_EQ(Layout(), "PA:D2@0.. PB:D1@0.. PC:D3@180.. PD:D4@0.. ");
    // Playing on to a win shows that the domino put back can be swapped and matched like the
    // others.
    TapPlace("PA");
    TapPlace("PB");
    StepSeconds(0.6);
    TapPlace("PC");
    TapButton("Clockwise");
    StepSeconds(0.5);
    EXPECT_TRUE(Won());
}

TEST_F(DominoBoard, PlacesThatPointNowhereOrAtANeighbourThatDoesNotPointBackAreReported) {
    OpenPanel();
    // Lone's list holds a null, which gives the first error, and Other, which lists no neighbours,
    // which gives the second. Neither place has a TargetItem, hence the last two.
    ExpectError("Lone: a neighbour is not set");
    ExpectError("Lone: its neighbour Other does not list it back, so they never match");
    ExpectError("Lone: no domino of its own, so a skip leaves it as it is");
    ExpectError("Other: no domino of its own, so a skip leaves it as it is");
    LoadScene(R"({"children": {"Board": {"DominoController": {"Places": ["Lone", "Other"]},
                                         "children": {"Lone": {"DominoPlace": {"Neighbours1": [null, "../Other"]}},
                                                      "Other": {"DominoPlace": {}}}}}})",
              "Elsewhere");
    Step(2);
}

} // namespace
