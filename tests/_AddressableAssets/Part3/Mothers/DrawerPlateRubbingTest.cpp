#include "../../../AdvEngine/Minigames/PiecesFixture.h"

#include "_AddressableAssets/Part3/Mothers/DrawerPlateRubbing.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "Engine/Graphics/Texture.h"

using namespace Engine;
using QV1::DrawerPlateRubbing;

namespace {

/// The shipped plate under its paper, with its observer: the paper's bottom left lies at (330, 150).
class DrawerPlateRubbingTest : public PiecesFixture {
protected:
    void Open() {
        PiecesFixture::Open(
            R"("Observer": {"MinigameObserver": {"Difficulties": [{"Controllers": "../Plate"}], "MinigameAction": "Win"},
                           "children": {"Win": {"advActionMB": {"Action": "Actions#Win", "ManualExecute": true}}}},
               "Plate": {"template": "Minigames/Hatching/DrawerPlate"},
               "Stone": {"position": [200, 600], "BoxCollider2D": {"Size": [60, 60]},
                         "DragableObject": {"ReturnBack": false}})",
            R"({"$type": "Adv.advAction", "$name": "Win", "_name": "Win", "_sceneName": "Table"})");
    }

    static Ref<DrawerPlateRubbing> Plate() { return Find<DrawerPlateRubbing>(Path("Plate")); }
    static bool Won() { return Find<Adv::advActionMB>(Path("Observer/Win"))->Action()->IsExecuted(); }
    /// How clear the paper is at a point of the world: 1 where it is gone.
    static float Cleared(Vec2 world) {
        const Vec2 texel = world - Vec2(330, 150);
        return 1 - Plate()->mUsingTexture->Alpha(static_cast<int>(texel.x), static_cast<int>(texel.y));
    }
    /// Where the pencil's lead touches, in the world.
    static Vec2 Lead() { return Find(Path("Plate/Pencil/Point"))->Position2D() + Vec2(20, 20); }

    /// Takes what lies at `from` and rubs it along to `to` in small steps, as a hand does.
    void Rub(Vec2 from, Vec2 to, int frames = 40) {
        InputInjection::MouseButton(from, 0, true);
        Step();
        for (int i = 0; i <= frames; ++i) {
            InputInjection::MouseMove(from + (to - from) * (static_cast<float>(i) / frames));
            Step();
        }
        InputInjection::MouseButton(to, 0, false);
        Step(2);
    }

    /// Lays the pencil with its lead at `from`, and rubs it so that the lead goes to `to`.
    void RubLead(Vec2 from, Vec2 to) {
        const Ref<SceneObject> pencil = Find(Path("Plate/Pencil"));
        const Vec2 offset = pencil->Position2D() - Lead();
        pencil->SetPosition(Vec3(from + offset, pencil->Position().z));
        Rub(from + offset, to + offset);
    }
};

// A stroke of the pencil across the plate leaves an unbroken clear line from where it came onto the paper to where
// it was last worked; the paper away from it stays whole.
TEST_F(DrawerPlateRubbingTest, AStrokeClearsAnUnbrokenLine) {
    Open();
    EXPECT_EQ(Plate()->State(), Minigames::MinigameState::Started);
    EXPECT_EQ(Find<VX::vxText>(Path("Plate/Tag/Tally"))->GetText(), "0%");
    RubLead({460, 350}, {820, 350});
    for (float x = 480; x <= 760; x += 4) EXPECT_EQ(Cleared({x, 350}), 1) << x;
    EXPECT_EQ(Cleared({640, 450}), 0);
    EXPECT_EQ(Cleared({640, 250}), 0);
    EXPECT_GT(Plate()->mShowedPixelsNum, 0);
    EXPECT_NE(Find<VX::vxText>(Path("Plate/Tag/Tally"))->GetText(), "0%");
    EXPECT_FALSE(Won());
}

// Only the pencil rubs, and only over the paper: a stone dragged over it, or the pencil beside it, clears nothing.
TEST_F(DrawerPlateRubbingTest, OnlyThePencilOverThePaperRubs) {
    Open();
    Rub({200, 600}, {640, 350});
    Rub({640, 350}, {200, 600});
    EXPECT_EQ(Plate()->mShowedPixelsNum, 0);
    EXPECT_EQ(Cleared({640, 350}), 0);
    RubLead({1000, 100}, {1200, 600});
    EXPECT_EQ(Plate()->mShowedPixelsNum, 0);
    EXPECT_FALSE(Plate()->mIsEnter);
}

// Rubbed row by row over the plate's face, the engraving comes up and the minigame is won.
TEST_F(DrawerPlateRubbingTest, RubbingThePlateWinsIt) {
    Open();
    for (int row = 0; row < 12 && !Won(); ++row) {
        const float y = 205 + row * 26.0f;
        RubLead({410, y}, {850, y});
    }
    EXPECT_TRUE(Won());
    EXPECT_GE(Plate()->mLastProgress, Plate()->ProgressToWin);
}

} // namespace
