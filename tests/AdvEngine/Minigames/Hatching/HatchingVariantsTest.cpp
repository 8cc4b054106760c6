#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/Hatching/HatchingRules.h"
#include "AdvEngine/Minigames/Hatching/mgHatchingMovedController.h"
#include "AdvEngine/Minigames/Hatching/mgHatchingTimedController.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"

#include <chrono>

using namespace Engine;
using Minigames::mgHatchingController;
using Minigames::mgHatchingMovedController;
using Minigames::mgHatchingTimedController;
namespace Rules = Minigames::HatchingRules;
using Texel = std::array<int32_t, 2>;

namespace {

// A jump longer than the step is filled from the last texel on, evenly, the new texel left out; a short one, or a
// step of nothing, gives no fill.
TEST(HatchingVariantRulesTest, AJumpIsFilledWithEvenStamps) {
    const struct {
        Texel last, to;
        float step;
        std::vector<Texel> stamps;
    } cases[] = {
        {{10, 10}, {22, 10}, 5, {{10, 10}, {14, 10}, {18, 10}}},
        {{20, 10}, {8, 10}, 5, {{20, 10}, {16, 10}, {12, 10}}},
        {{0, 0}, {6, 8}, 5, {{0, 0}, {3, 4}}},
        {{0, 0}, {3, 4}, 5, {}},
        {{0, 0}, {30, 0}, 0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rules::StrokeStamps(c.last, c.to, c.step), c.stamps) << c.to[0] << " " << c.to[1] << " " << c.step;
    }
}

TEST(HatchingVariantRulesTest, ABurnGrowsWithTheTimeSinceTheLastUpToFull) {
    EXPECT_NEAR(Rules::BurnForce(2, 0.05f), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(Rules::BurnForce(2, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(Rules::BurnForce(2, 0.5f), 1);
    EXPECT_FLOAT_EQ(Rules::BurnForce(2, 30), 1);
}

// The volume goes halfway to its aim, quieter by the share of the brush over clear cover, and is silent once the tool
// stops. A brush of no texels (the cover not prepared, or a blank brush) counts as over nothing clear.
TEST(HatchingVariantRulesTest, ThePencilsVolume) {
    const struct {
        float current, target, speed;
        int32_t overClear, brush;
        float volume;
    } cases[] = {
        {0, 1, 5, 0, 100, 0.5f * 0.4f + 0.1f},
        {0, 1, 5, 50, 100, 0.5f * 0.5f * 0.4f + 0.1f},
        {0, 1, 5, 100, 100, 0.1f},
        {0.2f, 4, 5, 0, 100, 1 * 0.4f + 0.1f},
        {0, 1, 0.05f, 0, 100, 0},
        {0, 0, 5, 0, 100, 0},
        {0, 1, 5, 0, 0, 0.5f * 0.4f + 0.1f},
        {0, 1, 5, 7, 0, 0.5f * 0.4f + 0.1f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(Rules::PencilVolume(c.current, c.target, c.speed, c.overClear, c.brush, 0.4f), c.volume)
            << c.current << " " << c.target << " " << c.speed << " " << c.overClear << "/" << c.brush;
    }
    EXPECT_FLOAT_EQ(Rules::PencilTarget(10, 1000, 0.02f, /*sameWay=*/true), 0.5f);
    EXPECT_FLOAT_EQ(Rules::PencilTarget(10, 1000, 0.02f, /*sameWay=*/false), 0);
}

/// A cover of 100 by 100 opaque texels at (400, 200) and a brush of one texel at full strength, under a moved or a
/// timed controller.
class HatchingVariantsTest : public PiecesFixture {
protected:
    void Open(std::string_view type, std::string_view fields = "") {
        PiecesFixture::Open(fmt::format(
            R"("Board": {{"{}": {{"CoverObject": "Cover", "ProgressToWin": 100{}}},
                         "children": {{"Cover": {{"position": [400, 200], "SpriteRenderer": {{}},
                                      "PolygonCollider2D": {{"Points": [[0, 0], [100, 0], [100, 100], [0, 100]]}}}}}}}})",
            type, fields));
        const Ref<Texture> cover = Texture::Create({100, 100}, "Cover");
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) cover->SetPixel(x, y, Rgba{0.6f, 0.1f, 0.1f, 1});
        }
        Find<SpriteRenderer>(Path("Board/Cover"))->SetSprite(Sprite::Create(cover, {0, 0, 100, 100}, {0, 0}, 1));
        const Ref<Texture> brush = Texture::Create({1, 1}, "Brush");
        brush->SetPixel(0, 0, Rgba{0, 0, 0, 1});
        Controller()->HatchingToolTexture = brush;
        Controller()->SetMinigameStarted(true);
    }

    static Ref<mgHatchingController> Controller() { return Find<mgHatchingController>(Path("Board")); }
    static Ref<mgHatchingMovedController> Moved() { return Find<mgHatchingMovedController>(Path("Board")); }
    static Ref<mgHatchingTimedController> Timed() { return Find<mgHatchingTimedController>(Path("Board")); }
    static float Alpha(int x, int y) { return Controller()->mUsingTexture->Alpha(x, y); }

    static void Wait(double seconds) {
        Time::SetUtcNow(Time::UtcNow() +
                        std::chrono::duration_cast<Time::WallTime::duration>(std::chrono::duration<double>(seconds)));
    }
};

// Coming onto the cover, one stamp at the texel, just short of full force; a report at the same texel does nothing;
// a long jump inside fills from the last texel, leaving the new one, and answers the mean of its stamps.
TEST_F(HatchingVariantsTest, TheMovedVariantErasesAlongTheDrag) {
    Open("mgHatchingMovedController");
    Moved()->DoHatchingWork(10, 10, /*wasInside=*/false);
    EXPECT_NEAR(Alpha(10, 10), 0, 0.01f);
    EXPECT_EQ(Controller()->mShowedPixelsNum, 0) << "a stamp short of full force leaves a trace";
    EXPECT_EQ(Moved()->GetNumAlphaOver(), 0);

    Moved()->DoHatchingWork(10, 10, /*wasInside=*/true);
    EXPECT_EQ(Moved()->GetNumAlphaOver(), 0);
    EXPECT_EQ(Controller()->mShowedPixelsNum, 0);

    Moved()->DoHatchingWork(22, 10, /*wasInside=*/true);
    for (const int x : {10, 14, 18}) EXPECT_FLOAT_EQ(Alpha(x, 10), 0) << x;
    for (const int x : {12, 16, 20, 22}) EXPECT_FLOAT_EQ(Alpha(x, 10), 1) << x;
    EXPECT_EQ(Controller()->mShowedPixelsNum, 3);
    EXPECT_EQ(Moved()->GetNumAlphaOver(), 1) << "three stamps, all three over clear cover once stamped";
    EXPECT_EQ(Controller()->mLastX, 22);
}

// Just come onto the cover, even a long way from the last texel, the moved variant stamps only where the tool is.
TEST_F(HatchingVariantsTest, EnteringAfterALongJumpStampsOnce) {
    Open("mgHatchingMovedController", R"(, "HatchingSpeed": 0.5)");
    Moved()->DoHatchingWork(10, 10, /*wasInside=*/false);
    Moved()->DoHatchingWork(80, 80, /*wasInside=*/false);
    EXPECT_NEAR(Alpha(80, 80), 0, 0.01f);
    for (const int k : {1, 3, 5}) EXPECT_FLOAT_EQ(Alpha(10 + k * 10, 10 + k * 10), 1) << k;
}

// The pencil listens to the newest moved controller, and to none once one is gone.
TEST_F(HatchingVariantsTest, TheMovedControllerIsKnownWhileItLives) {
    Open("mgHatchingMovedController");
    EXPECT_EQ(*mgHatchingMovedController::Controller, Moved());
    Destroy(&Moved()->Owner());
    Step();
    EXPECT_FALSE(*mgHatchingMovedController::Controller);
}

// With the defaults a burn comes no sooner than a twentieth of a second after the last, with the force of the time
// since, and a second's wait burns at full force.
TEST_F(HatchingVariantsTest, TheTimedVariantBurnsWithTheTimeSinceTheLastBurn) {
    Open("mgHatchingTimedController", R"(, "FlametongueShakeRadius": 0)");
    EXPECT_FLOAT_EQ(Timed()->mSpeedForTimedHatchingParam, 2);
    EXPECT_FLOAT_EQ(Timed()->mHatchingCheckTime, 0.05f);
    Wait(0.06);
    Timed()->DoHatchingWork(30, 30, /*wasInside=*/false);
    EXPECT_NEAR(Alpha(30, 30), 0.88f, 0.005f);
    Wait(0.04);
    Timed()->DoHatchingWork(30, 30, /*wasInside=*/true);
    EXPECT_NEAR(Alpha(30, 30), 0.88f, 0.005f) << "too soon to burn again";
    Wait(1);
    Timed()->DoHatchingWork(30, 30, /*wasInside=*/true);
    EXPECT_FLOAT_EQ(Alpha(30, 30), 0);
    EXPECT_EQ(Controller()->mShowedPixelsNum, 1);
}

// The flame wanders about the tool, never farther than its radius along either axis, and moves on over time.
TEST_F(HatchingVariantsTest, TheFlameWandersWithinItsRadius) {
    Open("mgHatchingTimedController");
    std::set<std::pair<int, int>> burnt;
    for (int step = 0; step < 60; ++step) {
        Wait(0.1);
        Timed()->DoHatchingWork(50, 50, /*wasInside=*/step > 0);
        const Vec2 flame = Timed()->FlamePoint(50, 50);
        EXPECT_LE(std::abs(flame.x - 50), 32.01f) << step;
        EXPECT_LE(std::abs(flame.y - 50), 32.01f) << step;
        burnt.emplace(static_cast<int>(flame.x), static_cast<int>(flame.y));
        EXPECT_LT(Alpha(static_cast<int>(flame.x), static_cast<int>(flame.y)), 1) << step;
    }
    EXPECT_GT(burnt.size(), 20u);
}

// A flame told not to wander at all burns at the tool, and never divides by its leg of no length.
TEST_F(HatchingVariantsTest, AFlameThatDoesNotWanderBurnsAtTheTool) {
    Open("mgHatchingTimedController", R"(, "FlametongueShakeRadius": 0)");
    for (int step = 0; step < 3; ++step) {
        Wait(0.6);
        Timed()->DoHatchingWork(40, 60, /*wasInside=*/step > 0);
        EXPECT_EQ(Timed()->FlamePoint(40, 60), Vec2(40, 60));
    }
    EXPECT_FLOAT_EQ(Alpha(40, 60), 0);
}

} // namespace
