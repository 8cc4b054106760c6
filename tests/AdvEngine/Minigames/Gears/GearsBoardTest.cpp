#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Gears/Gear.h"
#include "AdvEngine/Minigames/Gears/GearPlace.h"
#include "AdvEngine/Minigames/Gears/GearsController.h"
#include "AdvEngine/VXEngine/ExtentionMetods/TransformExtentions.h"

#include <fmt/format.h>

using namespace Engine;
using Minigames::Gear;
using Minigames::GearPlace;
using Minigames::GearsController;
using Minigames::MinigameState;
using Minigames::SwapObject;

namespace {

/// What a winch adds to the plain one: fields of the controller, and children of the board.
struct WinchExtras {
    std::string_view controller;
    std::string_view children;
};

/// The shutter winch in the level "Table": the crank's driving gear (radius 50) and the drum's target gear (30) fixed
/// on their pegs, two empty pegs between them, where the gears of radius 30 and 40 make the train, a peg above those
/// two where the small gear of 20 meets both and jams them, a peg of another axle, and a tray of three pegs above with
/// the loose gears, clear of the inventory's tab. The ratchet's wheel meshes with the crank's gear on its other side
/// and comes last in the list.
std::string Winch(const WinchExtras& extras = {}) {
    const auto peg = [](const char* name, float x, float y, const char* item, int axis = 0) {
        return fmt::format(R"("{}": {{"position": [{}, {}], "CircleCollider2D": {{"Radius": 18}},
            "ClickableObject": {{"Priority": 1}}, "DropZone": {{"Priority": 1}},
            "GearPlace": {{"AlignPoint": ".", "Item": {}, "AxisKind": {}}}}})",
                           name, x, y, item, axis);
    };
    const auto gear = [](const char* name, float radius, const char* target, bool loose) {
        return fmt::format(R"("{}": {{"CircleCollider2D": {{"Radius": {}}}, {}
            "Gear": {{"AlignPoint": "Centre", "TargetPlace": {}, "IsFixed": {}}}, "children": {{"Centre": {{}}}}}})",
                           name, radius,
                           loose ? R"("ClickableObject": {"Priority": 2},
                                      "DragableObject": {"Priority": 3, "ReturnBack": true, "ClickRadius": 1,
                                                         "CursorPoint": "Centre"},)"
                                 : "",
                           target, loose ? "false" : "true");
    };
    return fmt::format(
        R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Box"}}], "MinigameAction": "Win"}},
                 "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    "Box": {{"position": [640, 360],
            "GearsController": {{"Items": ["Crank", "Drum", "Mid", "Large", "Small", "Ratchet"],
                                 "Places": ["CrankPeg", "PegA", "PegB", "DrumPeg", "Above", "Square", "TrayA", "TrayB",
                                            "TrayC", "RatchetPeg"],
                                 "MainGear": "Crank", "TargetGear": "Drum", "SwapOnEmpty": true{}}},
            "children": {{
      {}, {}, {}, {}, {}, {},
      {}, {}, {}, {}, {}, {}, {}, {}, {}, {}{}}}}})",
        extras.controller, gear("Crank", 50, "null", false), gear("Drum", 30, "null", false),
        gear("Mid", 30, R"("../PegA")", true), gear("Large", 40, R"("../PegB")", true), gear("Small", 20, "null", true),
        gear("Ratchet", 20, "null", false), peg("CrankPeg", -200, 0, R"("../Crank")"), peg("PegA", -116, 0, "null"),
        peg("PegB", -42, 0, "null"), peg("DrumPeg", 32, 0, R"("../Drum")"), peg("Above", -86.97f, 45.53f, "null"),
        peg("Square", 200, 150, "null", 1), peg("TrayA", -200, 220, R"("../Mid")"),
        peg("TrayB", -50, 220, R"("../Large")"), peg("TrayC", 100, 220, R"("../Small")"),
        peg("RatchetPeg", -274, 0, R"("../Ratchet")"), extras.children);
}

constexpr std::string_view kWinchActions = R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win",
                                               "_sceneName": "Table"})";

class GearsBoard : public PiecesFixture {
protected:
    void OpenWinch(const WinchExtras& extras = {}) {
        Open(Winch(extras), kWinchActions);
        Settle();
    }

    void Reopen(const WinchExtras& extras = {}) {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              Winch(extras)),
                  "Table");
        Settle();
    }

    void Settle() {
        StepUntil([] { return Controller() && Controller()->State() != MinigameState::Undefined; }, 5);
        StepSeconds(0.7);
    }

    static Ref<GearsController> Controller() { return Find<GearsController>(Path("Box")); }
    static Ref<Gear> GearNamed(std::string_view name) {
        const Ref<SceneObject> found = VX::TransformExtentions::FindRecursively(Find(Path("Box")), std::string(name));
        return found ? found->GetComponent<Gear>() : nullptr;
    }
    static Ref<GearPlace> Peg(std::string_view name) { return Find<GearPlace>(Path("Box/" + std::string(name))); }
    static Vec2 At(std::string_view peg) { return Peg(peg)->Owner().Position2D(); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static std::string PegOf(std::string_view gear) {
        const Ref<Minigames::SwapObjectPlace> place = GearNamed(gear)->Place();
        return place ? place->Owner().Name() : "-";
    }
    /// "t" for each gear of the list that turns, "." for each that stands still.
    static std::string Turning() {
        std::string marks;
        for (const char* name : {"Crank", "Drum", "Mid", "Large", "Small", "Ratchet"})
            marks += GearNamed(name)->IsRotation ? 't' : '.';
        return marks;
    }

    /// Drags what stands on one peg onto another, and lets the move and the walk after it end.
    void DragPeg(std::string_view from, std::string_view to) {
        LayAt(At(from), At(to));
        StepSeconds(0.7);
    }
};

TEST_F(GearsBoard, TheRightGearsOnTheEmptyPegsCarryTheCrankToTheDrumEachTurningTheOtherWay) {
    OpenWinch();
    EXPECT_EQ(Turning(), "t....t") << "the crank turns its ratchet from the start";
    EXPECT_FLOAT_EQ(GearNamed("Ratchet")->RotationSpeed, -2.5f);

    DragPeg("TrayA", "PegA");
    EXPECT_EQ(PegOf("Mid"), "PegA");
    EXPECT_EQ(Turning(), "t.t..t");
    EXPECT_FLOAT_EQ(GearNamed("Mid")->RotationSpeed, -50.0f / 30);
    EXPECT_FALSE(Won());
    const float before = Peg("PegA")->Owner().LocalAngle();
    StepSeconds(0.1);
    EXPECT_NE(Peg("PegA")->Owner().LocalAngle(), before) << "the peg turns, and its gear with it";

    DragPeg("TrayB", "PegB");
    EXPECT_FLOAT_EQ(GearNamed("Large")->RotationSpeed, 1.25f);
    EXPECT_FLOAT_EQ(GearNamed("Drum")->RotationSpeed, -50.0f / 30);
    EXPECT_TRUE(Won());
    EXPECT_EQ(Controller()->State(), MinigameState::Finished);
}

TEST_F(GearsBoard, AGearThatWouldOverlapOrSitsOnAnotherAxleIsRefusedAndOneTooSmallTurnsNothing) {
    OpenWinch();
    DragPeg("TrayB", "PegA");
    EXPECT_EQ(PegOf("Large"), "TrayB") << "too large beside the crank's gear";
    EXPECT_EQ(GearNamed("Large")->Owner().Position2D(), At("TrayB"));
    DragPeg("TrayA", "Square");
    EXPECT_EQ(PegOf("Mid"), "TrayA") << "a square axle";
    EXPECT_FALSE(Controller()->CanActivate(GearNamed("Large"), Peg("PegA"), false)) << "nor from the inventory";

    DragPeg("TrayC", "PegA");
    EXPECT_EQ(PegOf("Small"), "PegA");
    EXPECT_FALSE(GearNamed("Small")->IsRotation) << "its teeth do not reach the crank's";
    // Gears on their pegs change places when both fit where the other was.
    DragPeg("TrayA", "PegA");
    EXPECT_EQ(PegOf("Mid"), "PegA");
    EXPECT_EQ(PegOf("Small"), "TrayA");
    EXPECT_TRUE(GearNamed("Mid")->IsRotation);
}

TEST_F(GearsBoard, TakingAGearStopsItAndWhatItDrivesAndLettingGoStartsTheTrainAFrameLater) {
    OpenWinch();
    DragPeg("TrayA", "PegA");
    DragPeg("TrayC", "Above");
    ASSERT_EQ(Turning(), "t.t.tt");

    InputInjection::MouseButton(At("PegA"), 0, true);
    Step();
    InputInjection::MouseMove(At("PegA") + Vec2(20, -20));
    Step();
    InputInjection::MouseMove(At("PegA") + Vec2(40, -40));
    Step();
    EXPECT_EQ(Turning(), "t....t") << "the small gear turned only through the one taken";
    InputInjection::MouseButton(At("PegA") + Vec2(40, -40), 0, false);
    Step();
    EXPECT_EQ(Turning(), "t....t") << "the walk waits a frame";
    Step();
    EXPECT_EQ(Turning(), "t.t.tt");
}

// A jam found deep in the train used to be forgotten once the ratchet's wheel, later in the list, was walked without
// one: the jammed train turned, and the drum with it.
TEST_F(GearsBoard, ThreeGearsThatAllTouchJamTheWholeTrainThoughTheRatchetWalksFreely) {
    OpenWinch();
    DragPeg("TrayA", "PegA");
    DragPeg("TrayC", "Above");
    DragPeg("TrayB", "PegB");
    EXPECT_EQ(Turning(), "......");
    EXPECT_FALSE(Won());
    EXPECT_EQ(Controller()->State(), MinigameState::Started);

    // Taken up, the small gear is out of the train, which turns at once and reaches the drum.
    InputInjection::MouseButton(At("Above"), 0, true);
    Step();
    InputInjection::MouseMove(At("Above") + Vec2(30, 30));
    Step(2);
    EXPECT_EQ(Turning(), "tttt.t");
    EXPECT_TRUE(Won());
    InputInjection::MouseButton(At("Above") + Vec2(30, 30), 0, false);
    Step(2);
}

TEST_F(GearsBoard, ARelaunchPutsTheLooseGearsBackOnTheirPegsAndTheTrainTurnsAgain) {
    OpenWinch();
    DragPeg("TrayA", "PegA");
    DragPeg("TrayC", "Square");
    Reopen();
    EXPECT_EQ(PegOf("Mid"), "PegA");
    EXPECT_EQ(PegOf("Small"), "TrayC");
    EXPECT_EQ(GearNamed("Mid")->Owner().Position2D(), At("PegA"));
    EXPECT_EQ(Turning(), "t.t..t");
    DragPeg("TrayB", "PegB");
    EXPECT_TRUE(Won());
}

TEST_F(GearsBoard, AFixedGearKeepsItsPegWhateverTheProfileSays) {
    OpenWinch();
    VX::Profile::SaveLocalVar(SwapObject::PlaceVarName("Box", "Crank"), std::string("PegA"), "Table");
    Reopen();
    EXPECT_EQ(PegOf("Crank"), "CrankPeg");
    DragPeg("TrayA", "PegA");
    EXPECT_TRUE(GearNamed("Mid")->IsRotation);
}

TEST_F(GearsBoard, ASkipSetsTheGearsOnTheirPegsAndPartsAGearStandingOnOneOfThem) {
    OpenWinch();
    DragPeg("TrayC", "PegB");
    ExpectError("Small stands on PegB with Large; it goes to TrayC");
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    StepSeconds(0.1);
    EXPECT_EQ(PegOf("Mid"), "PegA");
    EXPECT_EQ(PegOf("Large"), "PegB");
    EXPECT_EQ(PegOf("Small"), "TrayC");
    EXPECT_EQ(VX::Profile::LoadLocalVar<std::string>(SwapObject::PlaceVarName("Box", "Large"), "Table"), "PegB");
    EXPECT_TRUE(GearNamed("Drum")->IsRotation);
    EXPECT_TRUE(StepUntil([] { return Won(); }, 3));
}

TEST_F(GearsBoard, AResetSendsTheGearsBackToTheTrayAndTheTrainStopsAtTheCrank) {
    OpenWinch();
    DragPeg("TrayA", "PegA");
    DragPeg("TrayC", "Square");
    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    StepSeconds(0.1);
    EXPECT_EQ(PegOf("Mid"), "TrayA");
    EXPECT_EQ(PegOf("Small"), "TrayC");
    EXPECT_EQ(Turning(), "t....t");
    Reopen();
    EXPECT_EQ(PegOf("Mid"), "TrayA");
}

TEST_F(GearsBoard, WithManualRotationTheTrainWaitsToBeSwitchedOn) {
    OpenWinch({.controller = R"(, "ManualRotation": true)"});
    DragPeg("TrayA", "PegA");
    EXPECT_EQ(Turning(), "......");
    Controller()->SetRotationEnabled(true);
    EXPECT_EQ(Turning(), "t.t..t");
    Controller()->SetRotationEnabled(false);
    EXPECT_EQ(Turning(), "......");
}

TEST_F(GearsBoard, SwitchingTheTrainWithoutManualRotationOnlySaysSo) {
    OpenWinch();
    ExpectError("Box: GearsController: SetRotationEnabled: ManualRotation is not selected, cant start(stop) rotation!");
    Controller()->SetRotationEnabled(false);
    EXPECT_EQ(Turning(), "t....t");
}

// Bad content: a board without its driving gear, a gear without a centre or a circle. Each is reported by name, and
// the board can still be skipped.
TEST_F(GearsBoard, AMissingDrivingGearCentreOrCircleIsReportedAndTheWinchCanStillBeSkipped) {
    AllowErrors("GearsController:: MainGear not selected! Scene = Table. Controller = Box.");
    ExpectError("Stray:Gear::Awake: Align point is not selected! Select gear center!");
    ExpectError("Stray: the gear has no circle collider, so no radius to mesh with");
    OpenWinch(
        {.controller = R"(, "MainGear": null)", .children = R"(, "Stray": {"position": [300, 200], "Gear": {}})"});
    EXPECT_EQ(Turning(), "......");
    EXPECT_GT(CountLogged("MainGear not selected"), 0);
    Find<Minigames::MinigameObserver>(Path("Observer"))->Skip();
    EXPECT_TRUE(StepUntil([] { return Won(); }, 3));
}

} // namespace
