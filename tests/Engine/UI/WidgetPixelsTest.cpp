#include "support/PictureTest.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WorldText.h"

using namespace Engine;
using namespace Engine::UI;

namespace {

constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kBlue{0, 0, 1, 1};
constexpr Rgba kBlack = Rgba::Black();

/// Widgets on a canvas that the camera shows a pixel for a unit: the canvas's units are the screen's 160 x 90 pixels,
/// with its origin in the middle.
class WidgetPixelsTest : public PictureTest {
protected:
    void LoadWidgets(std::string_view widgets) {
        LoadScene(fmt::format(R"({{"children": {{{}, "Canvas": {{"Canvas": {{}}, "children": {{{}}}}}}}}})",
                              CameraJson(), widgets));
    }

    /// How many pixels of the picture are near the colour, within the screen rectangle.
    static int Count(const Texture& shot, Rgba colour, Rect area) {
        int count = 0;
        for (int y = int(area.y); y < int(area.y + area.height); ++y) {
            for (int x = int(area.x); x < int(area.x + area.width); ++x)
                count += SameColor(shot.Pixel(x, y), colour) ? 1 : 0;
        }
        return count;
    }
};

TEST_F(WidgetPixelsTest, StraightAndRadialFillsCoverTheirShare) {
    // Two 40 x 40 images: a half fill from the left, and a quarter turn clockwise from the bottom.
    LoadWidgets(R"("Half": {"RectTransform": {"AnchoredPosition": [-40, 0], "SizeDelta": [40, 40]},
          "Image": {"Color": "#ff0000", "Type": "Filled", "FillAmount": 0.5}},
        "Quarter": {"RectTransform": {"AnchoredPosition": [40, 0], "SizeDelta": [40, 40]},
          "Image": {"Color": "#0000ff", "Type": "Filled", "Fill": "Radial360", "Origin": "Bottom", "FillAmount": 0.25}})");
    const Ref<Texture> shot = Snapshot();
    // The half image spans x 20..60, y 25..65.
    EXPECT_TRUE(SameColor(shot->Pixel(25, 45), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(55, 45), kBlack));
    EXPECT_EQ(Count(*shot, kRed, {20, 25, 40, 40}), 20 * 40);
    // The quarter image spans x 100..140: clockwise from the bottom sweeps the lower left quarter.
    EXPECT_TRUE(SameColor(shot->Pixel(105, 30), kBlue));
    EXPECT_TRUE(SameColor(shot->Pixel(135, 30), kBlack));
    EXPECT_TRUE(SameColor(shot->Pixel(105, 60), kBlack));
    EXPECT_NEAR(Count(*shot, kBlue, {100, 25, 40, 40}), 400, 30);

    Find<Image>("Test/Canvas/Quarter")->SetFillAmount(0.75f);
    const Ref<Texture> more = Snapshot();
    EXPECT_TRUE(SameColor(more->Pixel(105, 60), kBlue));
    EXPECT_TRUE(SameColor(more->Pixel(135, 60), kBlue));
    EXPECT_TRUE(SameColor(more->Pixel(135, 30), kBlack));
}

TEST_F(WidgetPixelsTest, AClipMaskHidesWhatLeavesItAndLaterSiblingsDrawOnTop) {
    // A 60 x 40 window at the middle; its strip reaches 40 past its right edge. A blue square sits on the strip.
    LoadWidgets(R"("Window": {"RectTransform": {"SizeDelta": [60, 40]}, "RectMask": {}, "children": {
        "Strip": {"RectTransform": {"AnchoredPosition": [20, 0], "SizeDelta": [100, 20]}, "Image": {"Color": "#ff0000"}},
        "Square": {"RectTransform": {"AnchoredPosition": [20, 0], "SizeDelta": [10, 10]}, "Image": {"Color": "#0000ff"}}}})");
    const Ref<Texture> shot = Snapshot();
    // The window spans x 50..110; the strip x 50..150 and y 35..55.
    EXPECT_TRUE(SameColor(shot->Pixel(60, 45), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(100, 38), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(120, 45), kBlack));
    EXPECT_EQ(Count(*shot, kRed, {110, 0, 50, 90}), 0);
    EXPECT_TRUE(SameColor(shot->Pixel(100, 45), kBlue));
    // Still in the tree, only not seen.
    EXPECT_TRUE(Find("Test/Canvas/Window/Strip")->IsActiveInHierarchy());
}

TEST_F(WidgetPixelsTest, GroupsFadeAndTextStaysInsideItsBox) {
    LoadWidgets(R"("Faded": {"CanvasGroup": {"Alpha": 0.5}, "RectTransform": {"AnchoredPosition": [-50, 0],
          "SizeDelta": [20, 20]}, "Image": {"Color": "#ffffff"}},
        "Label": {"RectTransform": {"AnchoredPosition": [20, 0], "SizeDelta": [100, 30]},
          "Text": {"Text": "Mourn Vale", "FontSize": 18, "Color": "#ffffff", "Alignment": "MiddleCenter"}})");
    const Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(30, 45), Rgba{0.5f, 0.5f, 0.5f, 1}));
    // The label's box is x 50..150, y 30..60: every lit pixel is in it, and there are many.
    int inside = 0;
    for (int y = 0; y < 90; ++y) {
        for (int x = 40; x < 160; ++x) {
            if (shot->Pixel(x, y).r < 0.5f) continue;
            EXPECT_TRUE(Rect(50, 30, 100, 30).Contains({x + 0.5f, y + 0.5f})) << x << ", " << y;
            ++inside;
        }
    }
    EXPECT_GT(inside, 100);

    // Frames that change nothing lay nothing out again.
    Step(3);
    EXPECT_EQ(Find<Text>("Test/Canvas/Label")->Layout().LayoutCount(), 1);
}

TEST_F(WidgetPixelsTest, ACanvasOfAHigherSortOrderDrawsAndTakesRaysOnTop) {
    LoadScene(fmt::format(R"({{"children": {{{}, "Events": {{"EventSystem": {{}}}},
        "Front": {{"Canvas": {{"SortOrder": 1}}, "children": {{"Red": {{"RectTransform": {{"SizeDelta": [40, 40]}},
          "Image": {{"Color": "#ff0000"}}}}}}}},
        "Back": {{"Canvas": {{}}, "children": {{"Blue": {{"RectTransform": {{"SizeDelta": [40, 40]}},
          "Image": {{"Color": "#0000ff"}}}}}}}}}}}})",
                          CameraJson()));
    EXPECT_TRUE(SameColor(PixelAt(80, 45), kRed));
    const std::vector<RaycastResult> hits = EventSystem::Current()->RaycastAll({80, 45});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits.front().object, Find("Test/Front/Red"));
}

TEST_F(WidgetPixelsTest, OverlayCanvasesDrawAboveEveryCameraByTheirSortOrder) {
    // A green camera at the highest depth covers the screen; a camera canvas of a high order lies behind the overlays.
    // In the middle, the red square overlaps the blue one's left half.
    LoadScene(fmt::format(R"({{"children": {{{}, "Events": {{"EventSystem": {{}}}},
        "Top": {{"position": [80, 45, -10], "Camera": {{"Size": 45, "Depth": 9999, "Background": "#00ff00"}}}},
        "High": {{"Canvas": {{"SortOrder": 1}}, "children": {{"Blue": {{"RectTransform": {{"AnchoredPosition": [10, 0],
          "SizeDelta": [40, 40]}}, "Image": {{"Color": "#0000ff"}}}}}}}},
        "Low": {{"Canvas": {{}}, "children": {{"Red": {{"RectTransform": {{"SizeDelta": [40, 40]}},
          "Image": {{"Color": "#ff0000"}}}}}}}},
        "Behind": {{"Canvas": {{"Mode": "ScreenCamera", "SortOrder": 100}}, "children": {{"White": {{
          "RectTransform": {{"SizeDelta": [160, 90]}}, "Image": {{"Color": "#ffffff"}}}}}}}}}}}})",
                          CameraJson()));
    Find<Canvas>("Test/Behind")->WorldCamera = Find<Camera>("Test/Top");
    const Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(65, 45), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(80, 45), kBlue));
    EXPECT_TRUE(SameColor(shot->Pixel(10, 10), Rgba::White()));
    const auto frontAt = [](Vec2 point) { return EventSystem::Current()->RaycastAll(point).front().object; };
    EXPECT_EQ(frontAt({80, 45}), Find("Test/High/Blue"));
    EXPECT_EQ(frontAt({65, 45}), Find("Test/Low/Red"));
    EXPECT_EQ(frontAt({10, 10}), Find("Test/Behind/White"));

    // A sort order changed at run time reorders the canvases and their widgets.
    Find<Canvas>("Test/Low")->SortOrder = 2;
    EXPECT_TRUE(SameColor(PixelAt(80, 45), kRed));
    EXPECT_EQ(Find<Image>("Test/Low/Red")->SortingOrder(), 2);
    EXPECT_EQ(frontAt({80, 45}), Find("Test/Low/Red"));

    // Without the camera, the canvas behind becomes an overlay of its own: the highest.
    Find<Camera>("Test/Top")->SetEnabled(false);
    EXPECT_TRUE(SameColor(PixelAt(80, 45), Rgba::White()));
    EXPECT_EQ(frontAt({80, 45}), Find("Test/Behind/White"));
}

TEST_F(WidgetPixelsTest, ACameraCanvasSortOrderChangedLaterReachesItsWidgets) {
    // The sprite-ordered canvases of the main camera: a widget with an order of its own keeps it.
    LoadScene(fmt::format(R"({{"children": {{{}, "Front": {{"Canvas": {{"Mode": "ScreenCamera", "SortOrder": 1}},
          "children": {{"Red": {{"RectTransform": {{"SizeDelta": [40, 40]}}, "Image": {{"Color": "#ff0000"}}}}}}}},
        "Back": {{"Canvas": {{"Mode": "ScreenCamera"}}, "children": {{"Blue": {{"RectTransform": {{"SizeDelta": [40, 40]}},
          "Image": {{"Color": "#0000ff"}}}}, "Own": {{"RectTransform": {{"SizeDelta": [4, 4]}},
          "Image": {{"Color": "#ffffff", "SortingOrder": 7}}}}}}}}}}}})",
                          CameraJson()));
    for (const char* name : {"Test/Front", "Test/Back"}) Find<Canvas>(name)->WorldCamera = Find<Camera>("Test/Camera");
    EXPECT_TRUE(SameColor(PixelAt(70, 45), kRed));
    Find<Canvas>("Test/Back")->SortOrder = 3;
    EXPECT_TRUE(SameColor(PixelAt(70, 45), kBlue));
    EXPECT_TRUE(SameColor(PixelAt(80, 45), Rgba::White()));
    EXPECT_EQ(Find<Image>("Test/Back/Own")->SortingOrder(), 7);
}

TEST_F(WidgetPixelsTest, WorldTextDrawsInItsBoxInTheSceneInItsColour) {
    LoadScene(fmt::format(R"({{"children": {{{}, "Sign": {{"position": [40, 20, 0],
        "WorldText": {{"Text": "鏡 Зеркало", "FontSize": 16, "BoxSize": [60, 24], "Color": "#ff0000"}}}}}}}})",
                          CameraJson()));
    const Ref<Texture> shot = Snapshot();
    int lit = 0;
    for (int y = 0; y < 90; ++y) {
        for (int x = 0; x < 160; ++x) {
            if (shot->Pixel(x, y).r < 0.5f) continue;
            EXPECT_TRUE(Rect(10, 8, 60, 24).Contains({x + 0.5f, y + 0.5f})) << x << ", " << y;
            EXPECT_LT(shot->Pixel(x, y).g, 0.3f) << x << ", " << y;
            ++lit;
        }
    }
    EXPECT_GT(lit, 60);
}

} // namespace
