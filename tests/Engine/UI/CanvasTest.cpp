/*
 * Checks how a CanvasScaler turns a screen size into a factor, how the top canvas applies that
 * factor to its rectangle, and how nested canvas groups combine. The scaler is first tried alone,
 * without a scene; the other tests load small scenes whose root is found as "Test".
 */
#include "support/GameTest.h"

#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

using CanvasTest = GameTest;

TEST_F(CanvasTest, ScalerFollowsTheScreenAgainstItsReferenceSize) {
    CanvasScaler scaler;
    scaler.Mode = ScaleMode::ScaleWithScreenSize;
    struct Case {
        Vec2i screen;
        ScreenMatch match;
        float weight;
        float factor;
    };
    // The first row shows a reference of 1280 x 720. A 2560 x 1080 screen is then 2 times as wide
    // and 1.5 times as high; weight 0 takes the width's ratio and weight 1 the height's. At 1024 x
    // 768 the ratios are 0.8 and 1.067: Expand takes the smaller, Shrink the larger. An empty
    // screen gives 1, not 0.
    const Case cases[] = {
        {{1280, 720}, ScreenMatch::MatchWidthOrHeight, 0, 1},
        {{2560, 1080}, ScreenMatch::MatchWidthOrHeight, 0, 2},
        {{2560, 1080}, ScreenMatch::MatchWidthOrHeight, 1, 1.5f},
        // Halfway on a logarithmic scale: the square root of 2 x 1.5.
        {{2560, 1080}, ScreenMatch::MatchWidthOrHeight, 0.5f, std::sqrt(3.0f)},
        {{1024, 768}, ScreenMatch::Expand, 0, 0.8f},
        {{1024, 768}, ScreenMatch::Shrink, 0, 768.0f / 720},
        {{0, 0}, ScreenMatch::Expand, 0, 1},
    };
    for (const Case& c : cases) {
        scaler.Match = c.match;
        scaler.MatchWidthOrHeight = c.weight;
        EXPECT_NEAR(scaler.FactorFor(c.screen), c.factor, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST_F(CanvasTest, TopCanvasCoversTheScreenInReferenceUnits) {
    options.size = Vec2i(2560, 1080);
    LoadScene(R"({"Canvas": {}, "CanvasScaler": {"Mode": "ScaleWithScreenSize", "Match": "Expand"},
        "children": {"Corner": {"RectTransform": {"AnchorMin": [1, 1], "AnchorMax": [1, 1], "SizeDelta": [0, 0]},
          "children": {"Inner": {"Canvas": {"SortOrder": 5}}}}}})");
    Step();
    const Ref<Canvas> canvas = Find<Canvas>("Test");
    EXPECT_EQ(canvas->ScaleFactor(), 1.5f);
    // Expand takes the smaller of 2560 / 1280 = 2 and 1080 / 720 = 1.5, so the canvas is about
    // 1706.7 units wide and 720 high.
    EXPECT_EQ(Find<RectTransform>("Test")->Size(), Vec2(2560 / 1.5f, 720));
    // The corner of the canvas is the corner of the screen.
    const Vec3 corner = Find("Test/Corner")->Position();
    EXPECT_TRUE(NearlyEqual(Vec2(corner), Vec2(2560, 1080)));
    // A nested canvas answers with the outermost one and is absent from the list of roots, even
    // with a sort order of its own.
    EXPECT_EQ(Find<Canvas>("Test/Corner/Inner")->RootCanvas(), canvas);
    EXPECT_THAT(Canvas::RootCanvases(), testing::ElementsAre(canvas));
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndAnyOneForbids) {
    LoadScene(R"({"CanvasGroup": {"Alpha": 0.5, "Interactable": false},
        "children": {"Middle": {"CanvasGroup": {"Alpha": 0.5, "BlocksRaycasts": false},
          "children": {"Free": {"CanvasGroup": {"IgnoreParentGroups": true, "Alpha": 0.8}},
                       "Plain": {}}}}})");
    // Plain has no group itself: its alpha is 0.5 x 0.5 = 0.25, the root forbids interaction and
    // Middle forbids raycasts.
    const CanvasGroup::Effect plain = CanvasGroup::For(*Find("Test/Middle/Plain"));
    EXPECT_EQ(plain.alpha, 0.25f);
    EXPECT_FALSE(plain.interactable);
    EXPECT_FALSE(plain.blocksRaycasts);
    // Ignoring its parents, Free keeps 0.8 instead of 0.8 x 0.25 = 0.2, and neither ban reaches
    // it.
    const CanvasGroup::Effect free = CanvasGroup::For(*Find("Test/Middle/Free"));
    EXPECT_EQ(free.alpha, 0.8f);
    EXPECT_TRUE(free.interactable && free.blocksRaycasts);

    // A disabled group no longer counts, and the root's was the only one to forbid interaction.
    Find<CanvasGroup>("Test")->SetEnabled(false);
    EXPECT_TRUE(CanvasGroup::For(*Find("Test/Middle/Plain")).interactable);
}

} // namespace
