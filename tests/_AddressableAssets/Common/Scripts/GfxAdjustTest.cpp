/*
 * Loads small scenes at several screen sizes and checks how the layout scripts in them set canvas
 * scalers, rect anchors and the zoom's stretch. Each parameter carries a screen size together with
 * the values expected for it, so a new case is one more row. The size goes into the options before
 * the scene loads, and a frame is stepped before any value is read. The canvas cases share one
 * scene loaded in SetUp, while the zoom cases build theirs in the test because its JSON depends on
 * the parameter.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/qvZoomBase.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

struct Shape {
    Vec2i size;
    // Height over width decides it: 720 / 1280 is 0.5625, under 0.7, while 768 / 1024 is 0.75,
    // over it.
    bool wide;
    Vec2 rootReference;
    float rootMatch;
    // 720 * width / height, with the width held between 1280 and 1600: 1300x600 gives 1560,
    // 1024x768 would give 960 but stays at 1280, and 1800x720 would give 1800 but stops at 1600.
    Vec2 fullScreen;
    ScreenMatch panelMatch;
    // Differs from this default in the 1800x720 row alone.
    Vec2 panelReference{1280, 720};
};

class LayoutAdjusters : public GameTest, public testing::WithParamInterface<Shape> {
protected:
    void SetUp() override {
        options.size = GetParam().size;
        LoadScene(R"({"Canvas": {}, "CanvasScaler": {"Mode": "ScaleWithScreenSize"}, "GfxAdjustGameplayMenuRoot": {},
            "children": {
                "Panel": {"Canvas": {}, "CanvasScaler": {}, "GfxAdjustPanelCanvas": {}},
                "Wide": {"Canvas": {}, "CanvasScaler": {}, "GfxAdjustPanelCanvasPW": {}},
                "Bonus": {"Canvas": {}, "CanvasScaler": {}, "GfxAdjustPanelCanvasBM": {}},
                "Frame": {"RectTransform": {}, "GfxAdjustGameplayMenuAnchors": {}},
                "Arrows": {"RectTransform": {}, "GfxAdjustGameplayMenuArrowsAnchors": {}},
                "Fog": {"RectTransform": {}, "GfxAdjustGameplayMenuFogAnchors": {}},
                "Back": {"RectTransform": {}, "GfxAdjustRectTransform": {}}}})");
        Step();
    }
};

TEST_P(LayoutAdjusters, FitTheMenuAndPanelsToTheScreen) {
    const Shape& shape = GetParam();
    const Ref<CanvasScaler> root = Find<CanvasScaler>("Test");
    EXPECT_EQ(root->ReferenceResolution, shape.rootReference);
    EXPECT_EQ(root->MatchWidthOrHeight, shape.rootMatch);
    EXPECT_EQ(Find<CanvasScaler>("Test/Panel")->MatchWidthOrHeight, shape.wide ? 1.0f : 0.0f);
    EXPECT_EQ(Find<CanvasScaler>("Test/Bonus")->MatchWidthOrHeight, shape.wide ? 1.0f : 0.44f);
    EXPECT_EQ(Find<CanvasScaler>("Test/Wide")->Match, shape.panelMatch);
    EXPECT_EQ(Find<CanvasScaler>("Test/Wide")->ReferenceResolution, shape.panelReference);
    // The width can come from a division, so it gets a tolerance; the height is 720 in every row
    // and is compared exactly.
    EXPECT_NEAR(Find<RectTransform>("Test/Back")->SizeDelta().x, shape.fullScreen.x, 1e-3f);
    EXPECT_EQ(Find<RectTransform>("Test/Back")->SizeDelta().y, shape.fullScreen.y);

    const Ref<RectTransform> frame = Find<RectTransform>("Test/Frame");
    const Ref<RectTransform> arrows = Find<RectTransform>("Test/Arrows");
    const Ref<RectTransform> fog = Find<RectTransform>("Test/Fog");
    if (shape.wide) {
        // With both x anchors at 0.5 the size delta is the width itself, so the frame is a centred
        // column 1280 wide whose height follows its parent.
        EXPECT_EQ(frame->AnchorMin(), Vec2(0.5f, 0));
        EXPECT_EQ(frame->AnchorMax(), Vec2(0.5f, 1));
        EXPECT_EQ(frame->SizeDelta().x, 1280);
        // -590 is 50 short of half the 1280 width (640 - 50), as 310 in the other branch is 50
        // short of half the 720 height (360 - 50).
        EXPECT_EQ(arrows->AnchoredPosition(), Vec2(-590, -50));
        EXPECT_EQ(fog->AnchoredPosition(), Vec2(0, 360));
    } else {
        EXPECT_EQ(frame->AnchorMin(), Vec2(0, 0.5f));
        EXPECT_EQ(frame->SizeDelta().y, 720);
        EXPECT_EQ(arrows->AnchoredPosition(), Vec2(50, 310));
        EXPECT_EQ(fog->AnchorMax(), Vec2(1, 0.5f));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutAdjusters,
    testing::Values(
        // 16:9 counts as wide under the default limit of 0.7; 4:3 does not.
        Shape{{1280, 720}, true, {1280, 720}, 0, {1280, 720}, ScreenMatch::Shrink},
        Shape{{1024, 768}, false, {1280, 720}, 0, {1280, 720}, ScreenMatch::Expand},
        // From a width of 2.1666 heights the menu takes the shorter reference.
        Shape{{1300, 600}, true, {1280, 590.7874f}, 1, {1560, 720}, ScreenMatch::Shrink},
        Shape{{1299, 600}, true, {1280, 720}, 0, {720.0f * 1299 / 600, 720}, ScreenMatch::Shrink},
        Shape{{1440, 720}, true, {1280, 720}, 0, {1440, 720}, ScreenMatch::Shrink},
        Shape{{1600, 720}, true, {1280, 590.7874f}, 1, {1600, 720}, ScreenMatch::Shrink},
        Shape{{1800, 720}, true, {1280, 590.7874f}, 1, {1600, 720}, ScreenMatch::Shrink, {1600, 720}}));

struct ViewShape {
    Vec2i size;
    bool keepOnWide;
    Vec2 factor;
};

class ZoomViewAdjust : public GameTest, public testing::WithParamInterface<ViewShape> {};

// The view stretches its zoom window's picture by one factor or the other, as the screen is wide or not; a window
// that keeps its shape on wide screens narrower than its limit is left alone.
TEST_P(ZoomViewAdjust, HandsTheZoomItsStretch) {
    options.size = GetParam().size;
    // The flag is spelled out as a JSON literal, and the four closing braces end GfxAdjustView,
    // View, children and the scene.
    LoadScene(std::string(R"({"RootObject": {}, "children": {
        "Zoom": {"qvZoom": {"FadeEnabled": false}},
        "View": {"GfxAdjustView": {"FactorX": 1.25, "FactorY": 0.8, "WideAspectLimit": 2.5, "KeepOnWide": )") +
              (GetParam().keepOnWide ? "true" : "false") + "}}}}");
    Step();
    EXPECT_EQ(Find<VX::qvZoomBase>("Test/Zoom")->gfxAdjustScaleFactor, GetParam().factor);
}

// 2520 / 1080 is 2.333, wide but below the limit of 2.5, so in the last two rows the flag alone
// decides between no stretch and 1.25 across.
INSTANTIATE_TEST_SUITE_P(Screens, ZoomViewAdjust,
                         testing::Values(ViewShape{{1280, 720}, false, {1.25f, 1}},
                                         ViewShape{{1024, 768}, false, {1, 0.8f}},
                                         ViewShape{{2520, 1080}, true, {1, 1}},
                                         ViewShape{{2520, 1080}, false, {1.25f, 1}}));

} // namespace
