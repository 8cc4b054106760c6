#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthController.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthItem.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthPoint.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthRotateButton.h"
#include "AdvEngine/Minigames/GravityLabyrinth/GravityLabyrinthRules.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"

#include <cmath>
#include <limits>

using namespace Engine;
using Minigames::GravityLabyrinthController;
using Minigames::GravityLabyrinthItem;
using Minigames::GravityLabyrinthPoint;
using Minigames::MinigameObserver;
using Minigames::MinigameState;
namespace Rules = Minigames::GravityLabyrinthRules;

namespace {

TEST(GravityLabyrinthRules, AStepDownTakesTheFirstNeighbourLowerByMoreThanHalfThePiece) {
    using N = Rules::Neighbour;
    struct Case {
        std::vector<N> neighbours;
        bool mustBeFree;
        std::optional<size_t> step;
    };
    // From a height of 100, for a piece of half size 40.
    for (const Case& c : {
             Case{{}, true, std::nullopt},
             // Level, a little lower, and exactly the half size lower: none of them is below.
             Case{{N{100}, N{70}, N{60}}, true, std::nullopt},
             Case{{N{59.9f}}, true, 0},
             Case{{N{200}, N{0}, N{-100}}, true, 1},
             // Taken points are passed over, unless the search is for the point below, taken or not.
             Case{{N{0, false}, N{-100}}, true, 1},
             Case{{N{0, false}, N{-100}}, false, 0},
             Case{{N{0, false}}, true, std::nullopt},
         }) {
        EXPECT_EQ(Rules::StepDown(100, c.neighbours, 40, c.mustBeFree), c.step) << c.neighbours.size();
    }
    // A piece without a collider has no size: any lower point is below.
    EXPECT_TRUE(Rules::IsBelow(100, 99.9f, 0));
    EXPECT_FALSE(Rules::IsBelow(100, 100, 0));
}

TEST(GravityLabyrinthRules, SavedBoardAnglesAreTurnsTheButtonsMake) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& [angle, from, step, valid] : {std::tuple{270.0f, 0.0f, 90.0f, true},
                                                   {0, 90, -90, true},
                                                   {45, 0, 90, false},
                                                   {135, 45, 90, true},
                                                   {360, 0, 90, true},
                                                   {-90, 0, 90, false},
                                                   {450, 0, 90, false},
                                                   {nan, 0, 90, false},
                                                   {90, 0, 0, false}}) {
        EXPECT_EQ(Rules::IsBoardAngle(angle, from, step), valid) << angle << " from " << from << " by " << step;
    }
    for (const auto& [degrees, positive] : {std::pair{-90.0f, 270.0f}, {360, 0}, {725, 5}, {0, 0}}) {
        EXPECT_FLOAT_EQ(Rules::PositiveAngle(degrees), positive) << degrees;
    }
}

/// A column of four points, P0 at the bottom to P3 at the top, a hundred apart, on a board that starts a quarter
/// turned, so that the column lies level. Two marbles of half size 40 lie in it: Lower on P2, whose target is P0, and
/// Upper on P3, with the given target. The button Turn turns the board a quarter clockwise, stands the column
/// upright; Back turns it back. The win waits for the lamp, so that a solved board can be looked at.
std::string Column(std::string_view items = R"(["Box/Lower", "Box/Upper"])", std::string_view upperTarget = "null",
                   std::string_view targetRotation = "[0, 0, 0]", std::string_view more = "") {
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": "../Labyrinth"}}], "MinigameAction": "Win",
                                        "ActionToWin": "Lamp"}},
                  "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}},
                               "Lamp": {{"advActionMB": {{"Action": "Actions#Lamp", "ManualExecute": true}}}}}}}},
    "Labyrinth": {{"GravityLabyrinthController": {{"Items": {}, "LabyrinthRotate": "Box", "RotateButtons": ["Turn", "Back"],
                                                 "TargetRotation": {}}},
      "children": {{
        "Box": {{"position": [640, 360], "rotation": 90, "CircleCollider2D": {{"Radius": 10}},
                "RotateObject": {{"RotationStep": [0, 0, 90], "RotationSpeed": [0, 0, 360], "RotationByDrag": false,
                                 "CanManage": false}},
                "GravityLabyrinthRotate": {{}},
                "children": {{
                  "P0": {{"GravityLabyrinthPoint": {{"NeighboringPoints": ["../P1"]}}}},
                  "P1": {{"position": [0, 100], "GravityLabyrinthPoint": {{"NeighboringPoints": ["../P0", "../P2"]}}}},
                  "P2": {{"position": [0, 200], "GravityLabyrinthPoint": {{"NeighboringPoints": ["../P1", "../P3"]}}}},
                  "P3": {{"position": [0, 300], "GravityLabyrinthPoint": {{"NeighboringPoints": ["../P2"]}}}},
                  "Lower": {{"CircleCollider2D": {{"Radius": 40}},
                            "GravityLabyrinthItem": {{"InitialPoint": "../P2", "TargetPoint": "../P0",
                                                     "WinOffset": [10, 0, 0]}}}},
                  "Upper": {{"CircleCollider2D": {{"Radius": 40}},
                            "GravityLabyrinthItem": {{"InitialPoint": "../P3", "TargetPoint": {}}}}}{}}}}},
        "Turn": {{"position": [200, 360], "CircleCollider2D": {{"Radius": 30}}, "ClickableObject": {{}},
                 "GravityLabyrinthRotateButton": {{"RotateStep": -90}}}},
        "Back": {{"position": [1080, 360], "CircleCollider2D": {{"Radius": 30}}, "ClickableObject": {{}},
                 "GravityLabyrinthRotateButton": {{"RotateStep": 90}}}}}}}})",
                       items, targetRotation, upperTarget, more);
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"},
       {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Table"})";

class GravityLabyrinthTest : public PiecesFixture {
protected:
    void OpenTable(const std::string& children = Column()) { Open(children, kActions); }

    /// Quits and comes back to the table, with these children now.
    void Reopen(const std::string& children = Column()) {
        Start(/*relaunch=*/true);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              children),
                  "Table");
        Step(3);
    }

    /// A tap on the button, and the quarter second of the board's turn.
    void Tap(std::string_view button) {
        const Vec2 at = Find(Path("Labyrinth/" + std::string(button)))->Position2D();
        InputInjection::MouseButton(at, 0, true);
        Step();
        InputInjection::MouseButton(at, 0, false);
        StepSeconds(0.3);
    }

    static Ref<GravityLabyrinthItem> Piece(std::string_view name) {
        return Find<GravityLabyrinthItem>(Path("Labyrinth/Box/" + std::string(name)));
    }
    /// The point the piece rests on, or "falling".
    static std::string On(std::string_view name) {
        const Ref<GravityLabyrinthItem> piece = Piece(name);
        if (piece->IsFalling()) return "falling";
        return piece->CurrentPoint ? piece->CurrentPoint->Owner().Name() : "none";
    }
    static float BoardAngle() { return std::round(Find(Path("Labyrinth/Box"))->LocalAngle()); }
    static Ref<GravityLabyrinthController> Controller() { return Find<GravityLabyrinthController>(Path("Labyrinth")); }
    static Ref<MinigameObserver> Observer() { return Find<MinigameObserver>(Path("Observer")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static std::string SavedPoint(const std::string& piece) {
        return VX::Profile::LoadLocalVar<std::string>(piece, "Table");
    }
    void LightTheLamp() {
        Find<Adv::advActionMB>(Path("Observer/Lamp"))->Execute();
        StepSeconds(1.5);
    }
    /// Steps frame by frame until the first piece falls; the frames each of the two pieces began to fall in.
    std::pair<int, int> FramesTheyStartFalling() {
        int lower = -1;
        int upper = -1;
        for (int frame = 0; frame < 30 && (lower < 0 || upper < 0); ++frame) {
            if (lower < 0 && Piece("Lower")->IsFalling()) lower = frame;
            if (upper < 0 && Piece("Upper")->IsFalling()) upper = frame;
            Step();
        }
        return {lower, upper};
    }
};

TEST_F(GravityLabyrinthTest, AnUprightColumnLetsBothPiecesFallAsFarAsTheyCanAndEachRestIsSaved) {
    OpenTable();
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_EQ(On("Lower"), "P2") << "a level column carries nothing";
    EXPECT_EQ(On("Upper"), "P3");
    EXPECT_FALSE(IsSaved("Lower"));

    // Lower comes first in the list: both start in one frame, and Upper stops above the point Lower falls to.
    Tap("Turn");
    const auto [lower, upper] = FramesTheyStartFalling();
    EXPECT_EQ(lower, upper);
    EXPECT_EQ(Piece("Lower")->FallToPoint, Find<GravityLabyrinthPoint>(Path("Labyrinth/Box/P0"))) << "past P1";
    EXPECT_EQ(Piece("Upper")->FallToPoint, Find<GravityLabyrinthPoint>(Path("Labyrinth/Box/P1")));
    EXPECT_TRUE(game->IsGameplayLocked()) << "falling pieces hold the game";
    StepSeconds(1);
    EXPECT_FALSE(game->IsGameplayLocked());
    EXPECT_EQ(On("Lower"), "P0");
    EXPECT_EQ(On("Upper"), "P1");
    // Once all is still, Upper lies on Lower rather than on its point, which is farther up than two half sizes.
    EXPECT_NEAR(Piece("Upper")->Owner().Position().y, 360 + 40 + 40, 0.01f);
    EXPECT_EQ(SavedPoint("Lower"), "P0");
    EXPECT_EQ(SavedPoint("Upper"), "P1");
    EXPECT_EQ(Saved("Box_rotation"), 0);
    // Upper has no target, so it never stands in the way.
    EXPECT_EQ(Controller()->State(), MinigameState::TryFinish);
    EXPECT_FALSE(Won());

    // Turned back level, nothing falls and nothing is saved: the board comes back at the angle of the last rest.
    Tap("Back");
    StepSeconds(0.5);
    EXPECT_EQ(BoardAngle(), 90);
    EXPECT_EQ(On("Lower"), "P0");
    EXPECT_EQ(Saved("Box_rotation"), 0);
    Reopen();
    EXPECT_EQ(BoardAngle(), 0);
    EXPECT_EQ(On("Lower"), "P0");
    EXPECT_EQ(On("Upper"), "P1");
    EXPECT_EQ(Controller()->State(), MinigameState::TryFinish);

    // Won, the board turns no more; only the piece with an offset makes its win move.
    const Vec3 lowerAt = Piece("Lower")->Owner().LocalPosition();
    const Vec3 upperAt = Piece("Upper")->Owner().LocalPosition();
    LightTheLamp();
    EXPECT_TRUE(Won());
    EXPECT_NEAR(glm::distance(Piece("Lower")->Owner().LocalPosition(), lowerAt + Vec3(10, 0, 0)), 0, 0.01f);
    EXPECT_EQ(Piece("Upper")->Owner().LocalPosition(), upperAt);
    EXPECT_FALSE(Find<VX::ClickableObject>(Path("Labyrinth/Turn"))->IsEnabled());
    Tap("Turn");
    EXPECT_EQ(BoardAngle(), 0);
}

TEST_F(GravityLabyrinthTest, APieceBelowThatComesLaterInTheListLetsTheOneAboveFallAFrameLater) {
    OpenTable(Column(R"(["Box/Upper", "Box/Lower"])"));
    Tap("Turn");
    const auto [lower, upper] = FramesTheyStartFalling();
    EXPECT_EQ(upper, lower + 1);
    StepSeconds(1);
    EXPECT_EQ(On("Lower"), "P0");
    EXPECT_EQ(On("Upper"), "P1");
}

TEST_F(GravityLabyrinthTest, ASkipTurnsTheBoardAndSetsEachPieceOnItsTargetMovingWhatLiesThere) {
    // Upper wants the point Lower rests on: Lower first goes to Upper's point, and then on to its own target.
    OpenTable(Column(R"(["Box/Upper", "Box/Lower"])", R"("../P2")", "[0, 0, 90]"));
    Tap("Turn");
    StepSeconds(1);
    EXPECT_EQ(On("Lower"), "P0");
    EXPECT_EQ(On("Upper"), "P1");
    LightTheLamp();
    Observer()->Skip();
    EXPECT_TRUE(StepUntil([] { return Won(); }, 5));
    EXPECT_EQ(BoardAngle(), 90);
    EXPECT_EQ(On("Upper"), "P2");
    EXPECT_EQ(On("Lower"), "P0");
    EXPECT_EQ(SavedPoint("Upper"), "P2");
    EXPECT_EQ(Saved("Box_rotation"), 90);
    for (const char* point : {"P0", "P1", "P2", "P3"}) {
        const Ref<GravityLabyrinthPoint> found = Find<GravityLabyrinthPoint>(Path("Labyrinth/Box/") + point);
        EXPECT_EQ(found->CurrentItem ? found->CurrentItem->Owner().Name() : "", point == std::string("P0")   ? "Lower"
                                                                                : point == std::string("P2") ? "Upper"
                                                                                                             : "")
            << point;
    }
}

TEST_F(GravityLabyrinthTest, AResetPutsBoardAndPiecesBackAndForgetsThem) {
    OpenTable();
    Tap("Turn");
    StepSeconds(1);
    ASSERT_EQ(On("Lower"), "P0");
    Observer()->ResetProgress();
    Step(2);
    EXPECT_EQ(BoardAngle(), 90);
    EXPECT_EQ(On("Lower"), "P2");
    EXPECT_EQ(On("Upper"), "P3");
    EXPECT_FALSE(IsSaved("Lower"));
    EXPECT_FALSE(IsSaved("Box_rotation"));
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_EQ(Find<GravityLabyrinthPoint>(Path("Labyrinth/Box/P0"))->CurrentItem, nullptr) << "the points are freed";

    // Without a board, only the pieces go back.
    VX::Profile::SaveLocalVar<std::string>("Lower", "P0", "Table");
    std::string boardless = Column();
    boardless.replace(boardless.find(R"("LabyrinthRotate": "Box", )"),
                      std::string_view(R"("LabyrinthRotate": "Box", )").size(), "");
    Reopen(boardless);
    EXPECT_EQ(On("Lower"), "P0");
    Observer()->ResetProgress();
    Step(2);
    EXPECT_EQ(On("Lower"), "P2");
    EXPECT_FALSE(IsSaved("Lower"));
}

TEST_F(GravityLabyrinthTest, BadSavesAndBadPointsCostAnErrorLineAndTheBoardStillPlays) {
    OpenTable();
    VX::Profile::SaveLocalVar<std::string>("Lower", "Nowhere", "Table");
    VX::Profile::SaveLocalVar<std::string>("Upper", "P3", "Table");
    VX::Profile::SaveLocalVar("Box_rotation", 45.0f, "Table");
    ExpectError(
        "GravityLabyrinthController Labyrinth: piece Lower was saved on \"Nowhere\", which is no point of the board");
    ExpectError("GravityLabyrinthController Labyrinth: the saved board angle 45 is not one its buttons turn to");
    ExpectError("GravityLabyrinthController Labyrinth: point Lonely has no neighbours");
    Reopen(Column(R"(["Box/Lower", "Box/Upper"])", "null", "[0, 0, 0]",
                  R"(, "Lonely": {"position": [100, 0], "GravityLabyrinthPoint": {}})"));
    EXPECT_EQ(On("Lower"), "P2") << "its first point";
    EXPECT_EQ(BoardAngle(), 90) << "as authored";
    Tap("Turn");
    StepSeconds(1);
    EXPECT_EQ(On("Lower"), "P0");

    // Two pieces saved on one point: the later one starts where it was authored.
    VX::Profile::SaveLocalVar<std::string>("Upper", "P0", "Table");
    ExpectError("GravityLabyrinthController Labyrinth: piece Upper was saved on P0, where Lower lies");
    Reopen();
    EXPECT_EQ(On("Lower"), "P0");
    EXPECT_EQ(On("Upper"), "falling") << "from P3, at an upright board";
    StepSeconds(1);
    EXPECT_EQ(On("Upper"), "P1");

    // A piece on no point says so while the board is still, and never falls; without a target it blocks no win.
    AllowErrors("Upper: GravityLabyrinthItem: Current point is not selected!");
    std::string lost = Column();
    lost.replace(lost.find(R"("InitialPoint": "../P3")"), std::string_view(R"("InitialPoint": "../P3")").size(),
                 R"("InitialPoint": null)");
    VX::Profile::DeleteLocalVar("Upper", "Table");
    Reopen(lost);
    Step(3);
    EXPECT_GT(CountLogged("Upper: GravityLabyrinthItem: Current point is not selected!"), 0);
    LightTheLamp();
    EXPECT_TRUE(Won());
}

} // namespace
