#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/Puzzle/ItemDisplacePhysObj.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "support/InputDriver.h"

using namespace Engine;
using Minigames::PuzzlePiece;

namespace {

/// One loose piece's fields: a 100 by 100 box body, free of gravity and slowed by drag, that pushes inside the walls.
constexpr std::string_view kPiece =
    R"("BoxCollider2D": {"Size": [100, 100]}, "DragableObject": {"ReturnBack": false},
       "Rigidbody2D": {"GravityScale": 0, "LinearDrag": 6, "FreezeRotation": true},
       "ItemDisplacePhysObj": {"ForcePower": 4, "Walls": ["../Left", "../Right", "../Top", "../Bottom"]})";

/// Three loose pieces and a placed one inside four walls round the screen, over a table whose zone is only a trigger;
/// each loose piece lies at its marker, its place far to the top. The walls' inner edges lie at 40, 1240, 680 and 140;
/// the pieces keep 25 inside them.
std::string Table() {
    return fmt::format(R"(
    "Picture": {{"position": [640, 360], "PuzzleController": {{"MovingObjects": ["A", "B", "C", "Placed"]}},
                "PuzzleItemDisplacePhys": {{}}, "children": {{
      "Table": {{"BoxCollider2D": {{"Size": [1200, 540], "IsTrigger": true}}, "DropZone": {{}}}},
      "Left": {{"position": [-620, 0], "BoxCollider2D": {{"Size": [40, 720]}}}},
      "Right": {{"position": [620, 0], "BoxCollider2D": {{"Size": [40, 720]}}}},
      "Top": {{"position": [0, 340], "BoxCollider2D": {{"Size": [1280, 40]}}}},
      "Bottom": {{"position": [0, -240], "BoxCollider2D": {{"Size": [1280, 40]}}}},
      "A": {{"position": [-400, 250], {0}, "PuzzlePiece": {{"StartPosition": "../AStart"}}}},
      "AStart": {{"position": [-300, 0]}},
      "B": {{"position": [-200, 250], {0}, "PuzzlePiece": {{"StartPosition": "../BStart"}}}},
      "BStart": {{"position": [0, 0]}},
      "C": {{"position": [300, 0], {0}, "PuzzlePiece": {{"StartPosition": "../CStart"}}}},
      "CStart": {{"position": [300, 150]}},
      "Placed": {{"position": [-300, -150], {0}, "PuzzlePiece": {{"isPlaced": true}}}}}}}})",
                       kPiece);
}

class ItemDisplacePhysObjTest : public PiecesFixture {
protected:
    void SetUp() override { Open(Table()); }

    static Ref<SceneObject> Piece(std::string_view piece) { return Find(Path("Picture/" + std::string(piece))); }
    static Vec2 At(std::string_view piece) { return Piece(piece)->Position2D(); }
    static Ref<ItemDisplacePhysObj> Pusher(std::string_view piece) {
        return Piece(piece)->GetComponent<ItemDisplacePhysObj>();
    }
    static Ref<Rigidbody2D> Body(std::string_view piece) { return Piece(piece)->GetComponent<Rigidbody2D>(); }
    static Ref<Collider2D> Box(std::string_view piece) { return Piece(piece)->GetComponent<Collider2D>(); }
    static void Put(std::string_view piece, Vec2 at) { Piece(piece)->SetPosition(Vec3(at, 0)); }

    /// Takes the piece with a tap, carries it to `to` and puts it down with a second tap.
    void TapCarry(std::string_view piece, Vec2 to) {
        const Vec2 from = At(piece);
        hand.Click(from);
        for (int i = 1; i <= 8; ++i) {
            InputInjection::MouseMove(from + (to - from) * (static_cast<float>(i) / 8));
            Step();
        }
        hand.Click(to);
    }

    InputDriver hand{[this] { Step(); }};
};

TEST_F(ItemDisplacePhysObjTest, TheWallsGiveTheLimitsAndAPlacedPieceIsFixed) {
    const auto& limits = Pusher("A")->ScreenSize;
    EXPECT_EQ(limits, (std::array<float, 4>{65, 1215, 655, 165}));
    EXPECT_TRUE(Body("Placed")->IsKinematic());
    EXPECT_FALSE(Body("A")->IsKinematic());
}

// The push changes the body's velocity at once, before the simulation sees the two overlap.
TEST_F(ItemDisplacePhysObjTest, APushGoesAwayByTheOverlapIsReversedAtAWallAndNeedsTwoPlaces) {
    const auto push = [](Vec2 a, Vec2 b) {
        Put("A", a);
        Put("B", b);
        Body("B")->SetVelocity({});
        Pusher("A")->AddImpulseToBody(Box("B"), Box("A"));
        return Body("B")->Velocity();
    };
    // Overlapping by half on x: pushed right by (50 + 50) times the power of 4, on a mass of 1.
    EXPECT_EQ(push({600, 400}, {650, 400}), Vec2(400, 0));
    // Near the right wall the same push turns back, on x only.
    EXPECT_EQ(push({1150, 400}, {1200, 400}), Vec2(-400, 0));
    EXPECT_EQ(push({1150, 400}, {1200, 450}).y, push({600, 400}, {650, 450}).y);
    // On the same spot there is no way to push.
    EXPECT_EQ(push({600, 400}, {600, 400}), Vec2(0, 0));
}

TEST_F(ItemDisplacePhysObjTest, APieceTakenByATapPassesOverTheOthersAndSendsThemOffWhereItIsPut) {
    const Vec2 b = At("B");
    TapCarry("A", b + Vec2(-40, 10));
    EXPECT_TRUE(Box("A")->IsTrigger()) << "it floats until it has settled";
    StepSeconds(1.5);
    EXPECT_GT(At("B").x - b.x, 20.0f) << "B was sent off, away from A";
    EXPECT_FALSE(Box("A")->IsTrigger()) << "solid again";
    EXPECT_FALSE(ItemDisplacePhysObj::Selected()) << "let go a second after the drop";
}

TEST_F(ItemDisplacePhysObjTest, APieceTakenByATapOntoAPlacedOneGoesBack) {
    const Vec2 start = At("C");
    TapCarry("C", At("Placed") + Vec2(30, 30));
    StepSeconds(0.5);
    EXPECT_EQ(At("C"), start);
    EXPECT_TRUE(Body("Placed")->IsKinematic());
}

TEST_F(ItemDisplacePhysObjTest, APushedPieceComingToRestNearItsPlaceSnapsAndIsSavedOneFartherDoesNot) {
    const Vec2 place = Find(Path("Picture"))->Position2D() + Vec2(300, 0);
    for (const auto& [off, placed] : {std::pair{40.0f, false}, {10.0f, true}}) {
        Put("C", place + Vec2(off + 10, 0));
        Step();
        Body("C")->SetVelocity({-60, 0});
        ASSERT_TRUE(StepUntil([] { return Body("C")->Velocity() == Vec2(0, 0); }, 10));
        Step(2);
        const float rest = glm::distance(At("C"), place);
        if (placed) {
            ASSERT_LT(rest, 30.0f);
        } else {
            ASSERT_GT(rest, 30.0f);
        }
        EXPECT_EQ(Find<PuzzlePiece>(Path("Picture/C"))->isPlaced, placed) << off;
        EXPECT_EQ(IsSaved("C_X"), placed) << off;
    }
    EXPECT_EQ(At("C"), place) << "snapped onto its place";
    EXPECT_TRUE(Body("C")->IsKinematic());
}

} // namespace
