/*
 * Plays a jigsaw whose pieces join each other wherever they lie, instead of snapping to fixed
 * places. The rules are checked with plain numbers first, then in scenes that Plate and Level
 * write and SetUp opens before each test. Pieces are dragged with LayAt, and the tests read
 * positions, sorting orders, groups and the group ids saved in the profile. Relaunch loads the
 * same scene over that profile, which shows what survives a restart.
 */
#include "../PiecesFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectController.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectGroup.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectPiece.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleConnectRules.h"
#include "Engine/Graphics/Renderer.h"

using namespace Engine;
using Minigames::MinigameState;
using Minigames::PuzzleConnectController;
using Minigames::PuzzleConnectPiece;
namespace Rules = Minigames::PuzzleConnectRules;

namespace {

TEST(PuzzleConnectRules, APieceJoinsNearerThanItsToleranceOnEachAxis) {
    struct Case {
        Vec3 at;
        bool joins;
    };
    const Vec3 recorded{-100, 0, 0};
    // Each axis is compared by itself and strictly: -70 is exactly 30 from -100 and fails, while
    // (-75, 25) is 25 off on both axes and joins, though more than 35 away in a straight line.
    // Depth is ignored, so 500 in z still joins.
    for (const Case& c : {Case{{-70.1f, 0, 0}, true}, Case{{-70, 0, 0}, false}, Case{{-100, -29.9f, 0}, true},
                          Case{{-100, 30, 0}, false}, Case{{-75, 25, 0}, true}, Case{{-100, 0, 500}, true}}) {
        EXPECT_EQ(Rules::IsInRelation(c.at, recorded, 30), c.joins) << c.at.x << " " << c.at.y << " " << c.at.z;
    }
    // Even a piece lying exactly right is 0 off, which is not below -1.
    EXPECT_FALSE(Rules::IsInRelation(recorded, recorded, -1)) << "no tolerance joins nothing";

    // Joined pieces against all pieces; a picture of no pieces does not count as whole.
    EXPECT_TRUE(Rules::IsWhole(3, 3));
    EXPECT_FALSE(Rules::IsWhole(2, 3));
    EXPECT_FALSE(Rules::IsWhole(0, 0));

    // The id comes first, then the last id handed out. Known ids run from 0 to that last one, and
    // a last id of -1 means that there are none.
    EXPECT_TRUE(Rules::IsKnownGroupID(0, 0));
    EXPECT_FALSE(Rules::IsKnownGroupID(1, 0));
    EXPECT_FALSE(Rules::IsKnownGroupID(0, -1)) << "nothing handed out yet";
    EXPECT_FALSE(Rules::IsKnownGroupID(-2, 5));
}

TEST(PuzzleConnectRules, WhatLiesAboveStepsDownAndTheChosenGoesOnTop) {
    // The chosen order is 20 and the step 30. Only orders above 20 go down: 40 becomes 10 and 70
    // becomes 40, while 10 and the other 20 stay. The chosen one takes 70, the highest order
    // before the change.
    const Rules::FrontOrders front = Rules::BringToFront({10, 40, 70, 20}, 20, 30);
    EXPECT_EQ(front.others, (std::vector<int32_t>{10, 10, 40, 20}));
    EXPECT_EQ(front.chosen, 70);
    EXPECT_EQ(Rules::BringToFront({5, 10}, 50, 30).chosen, 50) << "nothing above: it keeps its order";
    EXPECT_EQ(Rules::BringToFront({}, 7, 30).chosen, 7);
}

/// A plate broken in three, A B C from left to right, each neighbour listed on both sides, every piece at its start
/// marker. Named after its board, so that two plates can lie in one scene.
std::string Plate(std::string_view name, int y, int height = 600) {
    // Child positions are relative to the plate. With y at 360 the markers lie at (240, 420),
    // (640, 300) and (1040, 420) in the world, too far apart for anything to join at the start.
    // The authored spacing of 100 between neighbours is the relation in which they join.
    return fmt::format(R"(
    "{0}": {{"position": [640, {1}], "BoxCollider2D": {{"Size": [1200, {2}]}}, "DropZone": {{}},
             "PuzzleConnectController": {{"MovingObjects": ["A", "B", "C"]}},
             "children": {{
      "A": {{"position": [-100, 0], "SpriteRenderer": {{"SortingOrder": 5}}, "BoxCollider2D": {{"Size": [100, 100]}},
            "DragableObject": {{"ReturnBack": false}},
            "PuzzleConnectPiece": {{"AdjacentPieces": ["../B"], "StartPosition": "../A_Start"}}}},
      "A_Start": {{"position": [-400, 60]}},
      "B": {{"position": [0, 0], "SpriteRenderer": {{"SortingOrder": 6}}, "BoxCollider2D": {{"Size": [100, 100]}},
            "DragableObject": {{"ReturnBack": false}},
            "PuzzleConnectPiece": {{"AdjacentPieces": ["../A", "../C"], "StartPosition": "../B_Start"}}}},
      "B_Start": {{"position": [0, -60]}},
      "C": {{"position": [100, 0], "SpriteRenderer": {{"SortingOrder": 7}}, "BoxCollider2D": {{"Size": [100, 100]}},
            "DragableObject": {{"ReturnBack": false}},
            "PuzzleConnectPiece": {{"AdjacentPieces": ["../B"], "StartPosition": "../C_Start"}}}},
      "C_Start": {{"position": [400, 60]}}}}}})",
                       name, y, height);
}

// Both arguments are pasted in as JSON text: controllers as the items of a list, boards as ready
// members, so several need commas between them.
std::string Level(std::string_view controllers, std::string_view boards) {
    return fmt::format(R"(
    "Observer": {{"MinigameObserver": {{"Difficulties": [{{"Controllers": [{}]}}], "MinigameAction": "Win"}},
                 "children": {{"Win": {{"advActionMB": {{"Action": "Actions#Win", "ManualExecute": true}}}}}}}},
    {})",
                       controllers, boards);
}

constexpr std::string_view kActions =
    R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})";

class PuzzleConnectTest : public PiecesFixture {
protected:
    void SetUp() override { Open(scene_, kActions); }

    /// Quits and comes back to the same table.
    void Relaunch() {
        Start(/*relaunch=*/true);
        // The scene has to be called Table again, because the groups are saved under Table_Plate.
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, "children": {{
            "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}}, {}}}}})",
                              scene_),
                  "Table");
        Step(3);
    }

    static Ref<PuzzleConnectPiece> Piece(std::string_view path) { return Find<PuzzleConnectPiece>(Path(path)); }
    static Vec2 At(std::string_view path) { return Find(Path(path))->Position2D(); }
    static int32_t Order(std::string_view path) { return Find<Renderer>(Path(path))->SortingOrder(); }
    // The location is the scene and the board joined by an underscore, which keeps equally named
    // pieces of two plates apart. A loose piece reads -1 after a reset.
    static int32_t SavedGroup(std::string_view piece, std::string_view location = "Table_Plate") {
        return VX::Profile::LoadLocalVar<int32_t>(std::string(piece) + "_GroupID", std::string(location));
    }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    static bool Together(std::string_view a, std::string_view b) {
        // A loose piece has no group, so that is asked first and two loose pieces never count as
        // together.
        return Piece(a)->GroupOfPieces() && Piece(a)->IsConnectedWith(*Piece(b));
    }

    // Held in a member so that a derived fixture can replace it in its constructor, which runs
    // before SetUp opens the scene.
    std::string scene_ = Level(R"("../Plate")", Plate("Plate", 360));
};

TEST_F(PuzzleConnectTest, JoinedPiecesMoveAsOneAndTheWholePictureGlidesHome) {
    EXPECT_EQ(At("Plate/A"), Vec2(240, 420)) << "on its marker";
    EXPECT_FALSE(Find(Path("Plate/A_Start"))->IsActiveSelf());

    // A loose piece laid a little off its neighbour's side snaps to it; the neighbour stays.
    LayAt("Plate/A", At("Plate/B") + Vec2(-100 + 22, 12));
    // A was let go at (562, 312), which is 22 and 12 off its side of B, and is drawn to (540,
    // 300).
    EXPECT_EQ(At("Plate/A"), At("Plate/B") + Vec2(-100, 0));
    EXPECT_EQ(At("Plate/B"), Vec2(640, 300));
    EXPECT_TRUE(Together("Plate/A", "Plate/B"));
    EXPECT_EQ(SavedGroup("A"), 0);
    EXPECT_EQ(SavedGroup("B"), 0);
    // C was authored on top with order 7, so even the lower of the two joined pieces has to have
    // passed it.
    EXPECT_GT(std::min(Order("Plate/A"), Order("Plate/B")), Order("Plate/C")) << "the dropped group is in front";

    // The group is dragged as one, by either piece.
    LayAt("Plate/B", {900, 560});
    EXPECT_EQ(At("Plate/A"), At("Plate/B") + Vec2(-100, 0));
    EXPECT_EQ(Find(Path("Plate/A"))->Parent(), Find(Path("Plate"))) << "the group's pieces are given back";
    EXPECT_EQ(Find<PuzzleConnectController>(Path("Plate"))->State(), MinigameState::Started);
    EXPECT_FALSE(Won());

    // The group laid next to the loose piece snaps to it, and the picture is whole.
    const Vec2 c = At("Plate/C");
    // B is let go at (922, 395), 18 and 25 off its side of C at (1040, 420). The group is drawn to
    // (940, 420) for B and (840, 420) for A.
    LayAt("Plate/B", c + Vec2(-100 - 18, -25));
    EXPECT_EQ(At("Plate/C"), c);
    EXPECT_EQ(At("Plate/B"), c + Vec2(-100, 0));
    EXPECT_EQ(At("Plate/A"), c + Vec2(-200, 0));
    EXPECT_TRUE(Won());
    EXPECT_EQ(SavedGroup("C"), 0) << "the loose piece joined the group";
    // The last id stays 0, as a loose piece that joins a group needs no new one.
    EXPECT_EQ(VX::Profile::LoadLocalVar<int32_t>("PuzzleConnectGroup_LastID", "Table_Plate"), 0);

    // The whole plate glides back to where it was authored.
    StepSeconds(2);
    // The plate's centre (640, 360) plus the authored offsets of -100 and 100.
    EXPECT_EQ(At("Plate/A"), Vec2(540, 360));
    EXPECT_EQ(At("Plate/C"), Vec2(740, 360));
}

TEST_F(PuzzleConnectTest, ARelaunchBringsAGroupBackJoinedWhereItWasLeft) {
    LayAt("Plate/A", At("Plate/B") + Vec2(-100, 0));
    LayAt("Plate/A", {400, 560});
    // Read before the relaunch, to compare with what is loaded; B was carried along when A was
    // dragged.
    const Vec2 b = At("Plate/B");
    Relaunch();
    EXPECT_EQ(At("Plate/A"), Vec2(400, 560));
    EXPECT_EQ(At("Plate/B"), b);
    EXPECT_EQ(At("Plate/C"), Vec2(1040, 420));
    EXPECT_TRUE(Together("Plate/A", "Plate/B"));
    // Dragging the other piece shows that the loaded group really moves together, not just that
    // its ids match.
    LayAt("Plate/B", {700, 200});
    EXPECT_EQ(At("Plate/A"), Vec2(600, 200)) << "still dragged as one";
}

TEST_F(PuzzleConnectTest, AResetTakesTheGroupsApartOntoTheirMarkers) {
    LayAt("Plate/A", At("Plate/B") + Vec2(-100, 0));
    Find<Minigames::MinigameObserver>(Path("Observer"))->ResetProgress();
    for (const auto& [piece, marker] :
         {std::pair{"A", Vec2(240, 420)}, {"B", Vec2(640, 300)}, {"C", Vec2(1040, 420)}}) {
        EXPECT_EQ(At(std::string("Plate/") + piece), marker) << piece;
        EXPECT_FALSE(Piece(std::string("Plate/") + piece)->GroupOfPieces()) << piece;
        EXPECT_EQ(SavedGroup(piece), -1) << piece;
    }
    // The saved position is local to the plate: -400 is the marker's offset, -100 would be the
    // piece's place.
    EXPECT_EQ(Saved("A_X"), -400) << "saved on the marker, not on its place";

    Relaunch();
    EXPECT_EQ(At("Plate/A"), Vec2(240, 420));
    EXPECT_FALSE(Piece("Plate/A")->GroupOfPieces());
    EXPECT_FALSE(Won());
    LayAt("Plate/A", At("Plate/B") + Vec2(-100, 0));
    // The first group had id 0. The counter outlives both the reset and the relaunch, so the next
    // group gets 1.
    EXPECT_EQ(SavedGroup("A"), 1) << "ids are not handed back";
    LayAt("Plate/C", At("Plate/B") + Vec2(100, 0));
    EXPECT_TRUE(Won());
}

TEST_F(PuzzleConnectTest, APictureSavedWholeIsWonOnceLoaded) {
    // Whole when the player left, the win not yet declared.
    for (const char* piece : {"A", "B", "C"})
        VX::Profile::SaveLocalVar(std::string(piece) + "_GroupID", 0, "Table_Plate");
    // The last id is written along with the groups, as group 0 is only known once 0 has been
    // handed out. No positions are written: the shared group alone makes the picture whole.
    VX::Profile::SaveLocalVar("PuzzleConnectGroup_LastID", 0, "Table_Plate");
    Relaunch();
    EXPECT_TRUE(Won());
}

TEST_F(PuzzleConnectTest, ASavedGroupThatWasNeverHandedOutLeavesThePieceLoose) {
    ExpectError("PuzzleConnectPiece A: saved group 7 was never handed out");
    // No pieces have been joined yet, so no id has been handed out and 7 cannot be known.
    VX::Profile::SaveLocalVar("A_GroupID", 7, "Table_Plate");
    Relaunch();
    EXPECT_FALSE(Piece("Plate/A")->GroupOfPieces());
    EXPECT_EQ(At("Plate/A"), Vec2(240, 420));
    // The refused piece is an ordinary loose one again and can still be joined until the picture
    // is whole.
    LayAt("Plate/A", At("Plate/B") + Vec2(-100, 0));
    LayAt("Plate/C", At("Plate/B") + Vec2(100, 0));
    EXPECT_TRUE(Won());
}

TEST_F(PuzzleConnectTest, UnsetLinksAndLonelyPiecesAreReported) {
    // Lonely causes two reports, for its empty list and for the controller it lacks. Half has a
    // list, but its one entry is null, and it is also the only piece of Shard.
    ExpectError("PuzzleConnectPiece Lonely has no adjacent pieces");
    ExpectError("PuzzlePiece Lonely need to have PuzzleConnectController component in one of his parents");
    ExpectError("PuzzleConnectPiece Half has an adjacent piece that is not set");
    ExpectError("PuzzleConnectController Shard has fewer than two pieces");
    LoadScene(R"({"children": {"Lonely": {"PuzzleConnectPiece": {}},
        "Shard": {"PuzzleConnectController": {"MovingObjects": ["Half"]},
                  "children": {"Half": {"PuzzleConnectPiece": {"AdjacentPieces": [null]}}}}}})",
              "Elsewhere");
    Step(3);
    // With no controller above it the tolerance stays at -1, which the joining rule never
    // satisfies.
    EXPECT_EQ(Find<PuzzleConnectPiece>("Elsewhere/Lonely")->PositionPrecision, -1) << "it never joins by a drop";
}

/// Two plates played at once, one above the other: each counts its own group ids from 0.
class TwoPlatesTest : public PuzzleConnectTest {
protected:
    TwoPlatesTest() {
        // At a height of 280 the plates cover 380 to 660 and 60 to 340, so their drop zones do not
        // overlap.
        scene_ = Level(R"("../Plate", "../Other")", Plate("Plate", 520, 280) + "," + Plate("Other", 200, 280));
    }
};

TEST_F(TwoPlatesTest, EachJigsawKeepsItsOwnGroups) {
    LayAt("Plate/A", At("Plate/B") + Vec2(-100, 0));
    LayAt("Other/C", At("Other/B") + Vec2(100, 0));
    // Both groups have id 0 and differ only in the location they are saved under.
    EXPECT_EQ(SavedGroup("A"), 0);
    EXPECT_EQ(SavedGroup("C", "Table_Other"), 0);

    // Loaded again, the two groups of id 0 do not merge.
    Relaunch();
    ASSERT_TRUE(Together("Plate/A", "Plate/B"));
    // Matching by id alone would put four pieces into one group here.
    EXPECT_EQ(Piece("Plate/A")->GroupOfPieces()->ConnectedPieces.size(), 2u);
    EXPECT_EQ(Piece("Other/C")->GroupOfPieces()->ConnectedPieces.size(), 2u);
    EXPECT_FALSE(Together("Plate/A", "Other/C"));

    // Taking one plate away leaves the other's groups.
    Destroy(Find(Path("Other")));
    // Gives the removal a frame to take effect before the remaining plate is played.
    Step();
    LayAt("Plate/B", {700, 600});
    EXPECT_EQ(At("Plate/A"), Vec2(600, 600));
}

} // namespace
