#include "../PiecesFixture.h"

#include "AdvEngine/Minigames/Hatching/HatchingRules.h"
#include "AdvEngine/Minigames/Hatching/mgHatchingInventoryController.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"

using namespace Engine;
using Minigames::mgHatchingInventoryController;
using Minigames::MinigameState;
namespace Rules = Minigames::HatchingRules;

namespace {

TEST(HatchingRulesTest, TexelsRoundHalvesToEven) {
    for (const auto& [value, texel] : {std::pair{2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {1.49f, 1}, {7.51f, 8}}) {
        EXPECT_EQ(Rules::NearestTexel(value), texel) << value;
    }
}

// The threshold is met at threshold² / 10000 of the cover, shows as 100 then and never above; a threshold of 0 counts
// nothing and shows nothing.
TEST(HatchingRulesTest, ProgressAndItsPercentage) {
    const struct {
        int32_t toWin, cleared, progress, shown;
    } cases[] = {
        {60, 3599, 59, 98}, {60, 3600, 60, 100}, {60, 10000, 166, 100}, {100, 9999, 99, 99}, {0, 10000, 0, 0},
    };
    for (const auto& c : cases) {
        const float perTexel = Rules::ProgressPerTexel(c.toWin, 100, 100);
        const int32_t progress = Rules::Progress(perTexel, c.cleared);
        EXPECT_EQ(progress, c.progress) << c.toWin << " " << c.cleared;
        EXPECT_EQ(Rules::ShownPercent(Rules::ShownPerProgress(c.toWin), progress), c.shown)
            << c.toWin << " " << c.cleared;
    }
    EXPECT_EQ(Rules::ClampedProgressToWin(-4), 0);
    EXPECT_EQ(Rules::ClampedProgressToWin(140), 100);
}

// The tool's alpha scales the brush only strictly between 0 and 1; a texel of no alpha never erases.
TEST(HatchingRulesTest, BrushStrengths) {
    const std::vector<uint8_t> rgba{0, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 51};
    EXPECT_THAT(Rules::BrushStrengths(rgba, 0.5f), testing::ElementsAre(0.5f, 0.0f, 0.1f));
    for (const float unscaled : {0.0f, 1.0f, 2.0f}) {
        EXPECT_THAT(Rules::BrushStrengths(rgba, unscaled), testing::ElementsAre(1.0f, 0.0f, 0.2f)) << unscaled;
    }
    EXPECT_EQ(Rules::CountStrong(Rules::BrushStrengths(rgba, 1)), 2);
    EXPECT_EQ(Rules::CountStrong(Rules::BrushStrengths(std::vector<uint8_t>(16, 0), 1)), 0);
    EXPECT_EQ(Rules::Erased(1, 0.4f, 1), 0.6f);
    EXPECT_EQ(Rules::Erased(0.3f, 1, 0.5f), 0);
}

/// A cover of 100 by 100 opaque texels at (400, 200), a brush of 10 by 10 at full strength, and the tally's text.
class HatchingControllerTest : public PiecesFixture {
protected:
    void Open(int32_t progressToWin = 60, bool winCollider = false, bool coverCollider = true) {
        PiecesFixture::Open(fmt::format(
            R"(
            "Board": {{"mgHatchingInventoryController": {{"CoverObject": "Cover", "ProgressToWin": {},
                                                       "ProgressText": "Tally:vxText"{}}},
              "children": {{
                "Cover": {{"position": [400, 200], "SpriteRenderer": {{}}{}}},
                "Inner": {{"position": [450, 250], "BoxCollider2D": {{"Size": [40, 40]}}}},
                "Tally": {{"position": [900, 600], "WorldText": {{"BoxSize": [100, 40]}}, "vxText": {{}}}}}}}})",
            progressToWin, winCollider ? R"(, "mWinCollider": "Inner:BoxCollider2D")" : "",
            coverCollider ? R"(, "PolygonCollider2D": {"Points": [[0, 0], [100, 0], [100, 100], [0, 100]]})" : ""));
        const Ref<Texture> cover = Texture::Create({100, 100}, "Cover");
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) cover->SetPixel(x, y, Rgba{0.8f, 0.7f, 0.6f, 1});
        }
        Find<SpriteRenderer>(Path("Board/Cover"))->SetSprite(Sprite::Create(cover, {0, 0, 100, 100}, {0, 0}, 1));
        Controller()->HatchingToolTexture = Brush(10, 10);
    }

    static Ref<Texture> Brush(int width, int height, float alpha = 1) {
        const Ref<Texture> brush = Texture::Create({width, height}, "Brush");
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) brush->SetPixel(x, y, Rgba{0, 0, 0, alpha});
        }
        return brush;
    }

    static Ref<mgHatchingInventoryController> Controller() {
        return Find<mgHatchingInventoryController>(Path("Board"));
    }
    static std::string Tally() { return Find<VX::vxText>(Path("Board/Tally"))->GetText(); }
    static float Alpha(int x, int y) { return Controller()->mUsingTexture->Alpha(x, y); }

    /// Stamps a row of brushes left to right from (x, y), each on fresh cover, and updates the progress.
    static void StampRow(int x, int y, int count) {
        for (int i = 0; i < count; ++i) Controller()->DoHatching(x + i * 10, y, 1);
        Controller()->CheckProgress();
    }
};

// With the default threshold of 60 the win comes at 36% of the cover, the tally reading 100% then.
TEST_F(HatchingControllerTest, WinsWhenTheThresholdSquaredIsClear) {
    Open();
    Controller()->SetMinigameStarted(true);
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_EQ(Tally(), "0%");
    EXPECT_EQ(Controller()->GetHatchingToolNotAlphaCount(), 100);
    EXPECT_FLOAT_EQ(Alpha(50, 50), 1);
    EXPECT_EQ(Find<SpriteRenderer>(Path("Board/Cover"))->Sprite()->Texture(), Controller()->mUsingTexture)
        << "the cover shows its own copy";

    for (int row = 0; row < 3; ++row) StampRow(0, row * 10, 10);
    StampRow(0, 30, 5);
    EXPECT_EQ(Controller()->mShowedPixelsNum, 3500);
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_EQ(Tally(), "96%");
    EXPECT_FLOAT_EQ(Alpha(5, 5), 0);
    EXPECT_FLOAT_EQ(Alpha(55, 35), 1);

    StampRow(50, 30, 1);
    EXPECT_EQ(Controller()->State(), MinigameState::TryFinish);
    EXPECT_EQ(Tally(), "100%");
}

// A stamp answers the brush texels over clear cover: a second stamp in place clears nothing more and answers all of
// them; one reaching past the edge works only inside; a weak brush only thins the cover.
TEST_F(HatchingControllerTest, AStampErasesOnlyTheCoverUnderIt) {
    Open();
    Controller()->SetMinigameStarted(true);
    EXPECT_EQ(Controller()->DoHatching(20, 20, 1), 100);
    EXPECT_EQ(Controller()->DoHatching(20, 20, 1), 100);
    EXPECT_EQ(Controller()->mShowedPixelsNum, 100);
    EXPECT_EQ(Controller()->DoHatching(-5, 95, 1), 25);
    EXPECT_EQ(Controller()->mShowedPixelsNum, 125);
    EXPECT_FLOAT_EQ(Alpha(0, 99), 0);
    EXPECT_FLOAT_EQ(Alpha(5, 99), 1);
    EXPECT_EQ(Controller()->DoHatching(60, 60, 0.5f), 0);
    EXPECT_NEAR(Alpha(65, 65), 0.5f, 0.01f);
    EXPECT_EQ(Controller()->DoHatching(60, 60, 0.5f), 100);
    EXPECT_EQ(Controller()->mShowedPixelsNum, 225);
}

// A brush of no alpha counts no texel and erases nothing.
TEST_F(HatchingControllerTest, ABrushOfNoAlphaErasesNothing) {
    Open();
    Controller()->HatchingToolTexture = Brush(10, 10, 0);
    Controller()->SetMinigameStarted(true);
    EXPECT_EQ(Controller()->GetHatchingToolNotAlphaCount(), 0);
    EXPECT_EQ(Controller()->DoHatching(20, 20, 1), 0);
    EXPECT_FLOAT_EQ(Alpha(25, 25), 1);
}

// Texels cleared outside the win collider change the picture but not the progress.
TEST_F(HatchingControllerTest, OnlyTheWinColliderCounts) {
    Open(60, /*winCollider=*/true);
    Controller()->SetMinigameStarted(true);
    Controller()->DoHatching(0, 0, 1);
    EXPECT_FLOAT_EQ(Alpha(5, 5), 0);
    EXPECT_EQ(Controller()->mShowedPixelsNum, 0);
    // The collider spans the cover's units 30 to 70 each way.
    Controller()->DoHatching(35, 35, 1);
    EXPECT_EQ(Controller()->mShowedPixelsNum, 100);
}

// A threshold of 0 (or below) is solved the moment the minigame starts, and nothing divides by it.
class HatchingThresholdTest : public HatchingControllerTest, public testing::WithParamInterface<int32_t> {};

TEST_P(HatchingThresholdTest, OfNothingIsSolvedAtOnce) {
    Open(GetParam());
    Controller()->SetMinigameStarted(true);
    EXPECT_EQ(Controller()->State(), MinigameState::TryFinish);
    EXPECT_EQ(Controller()->ProgressToWin, 0);
    EXPECT_EQ(Controller()->mProgressToWinParam, 0);
    EXPECT_EQ(Controller()->VisualProgressK, 0);
    StampRow(0, 0, 10);
    EXPECT_EQ(Tally(), "0%");
    EXPECT_EQ(Controller()->State(), MinigameState::TryFinish);
}

INSTANTIATE_TEST_SUITE_P(Thresholds, HatchingThresholdTest, testing::Values(0, -10));

// Stopped and started again, as a change of difficulty does, the board keeps what was cleared, its tally and its
// brush: only the first start prepares the cover.
TEST_F(HatchingControllerTest, AStopAndAStartKeepTheProgress) {
    Open();
    Controller()->SetMinigameStarted(true);
    const Ref<Texture> copy = Controller()->mUsingTexture;
    StampRow(0, 0, 10);
    EXPECT_EQ(Tally(), "26%");
    Controller()->SetMinigameStarted(false);
    EXPECT_EQ(Tally(), "26%");
    Controller()->SetMinigameStarted(true);
    EXPECT_EQ(Tally(), "26%");
    EXPECT_EQ(Controller()->GetHatchingToolNotAlphaCount(), 100);
    EXPECT_EQ(Controller()->mUsingTexture, copy);
    EXPECT_FLOAT_EQ(Alpha(5, 5), 0);
    EXPECT_EQ(Controller()->mLastProgress, 16);
}

// A cover without a polygon collider is named in the log; the board stays playing, to be skipped.
TEST_F(HatchingControllerTest, ACoverWithoutAColliderIsReported) {
    Open(60, /*winCollider=*/false, /*coverCollider=*/false);
    ExpectError("mgHatchingController Board: the cover needs a sprite and a polygon collider");
    Controller()->SetMinigameStarted(true);
    EXPECT_EQ(Controller()->State(), MinigameState::Started);
    EXPECT_FALSE(Controller()->mIsActive);
}

} // namespace
