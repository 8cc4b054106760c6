/*
 * Draws small scenes and reads pixels back to check what ends up on top, where cameras paint and
 * how much work a frame costs. The fixture writes one white picture and the list of sorting
 * layers, and the scenes tint that picture so that a pixel's colour tells which square or camera
 * drew it. PixelAt and Snapshot supply the picture that the tests compare.
 */
#include "support/PictureTest.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteRenderer.h"

using namespace Engine;

namespace {

constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kGreen{0, 1, 0, 1};
constexpr Rgba kBlue{0, 0, 1, 1};

/// Three white squares over the middle of the screen, tinted red, green and blue, and a camera.
std::string Squares(std::string_view red, std::string_view green, std::string_view blue) {
    // Each argument is extra JSON placed after "Color", so it has to start with a comma or be
    // empty. Doubled braces are literal ones for fmt.
    return fmt::format(R"({{"children": {{{},
      "Red": {{"position": [80, 45], "SpriteRenderer": {{"Sprite": "White", "Color": "#ff0000"{}}}}},
      "Green": {{"position": [80, 45], "SpriteRenderer": {{"Sprite": "White", "Color": "#00ff00"{}}}}},
      "Blue": {{"position": [80, 45], "SpriteRenderer": {{"Sprite": "White", "Color": "#0000ff"{}}}}}}}}})",
                       PictureTest::CameraJson(), red, green, blue);
}

} // namespace

class DrawOrder : public PictureTest {
protected:
    DrawOrder() {
        WritePicture("White", {20, 20}, Rgba::White());
        // Listed from back to front; sprites that name no layer are in "Default".
        WriteResource("SortingLayers.json", R"(["Back", "Default", "Front"])");
    }
};

TEST_F(DrawOrder, SortingLayerThenOrderThenDepthThenTreeOrder) {
    struct Case {
        const char* red;
        const char* green;
        const char* blue;
        Rgba top;
    };
    // The fields added to red, green and blue, and the colour expected on top. In the fourth row
    // green beats red by order within "Front", and the 99 of blue does not help it out of
    // "Default". In the last, red wins without any field, since the other two are in "Back".
    const Case cases[] = {
        {"", "", "", kBlue}, // The last in the tree.
        {R"(, "SortingOrder": 1)", "", "", kRed},
        {R"(, "SortingOrder": -1)", R"(, "SortingOrder": -2)", R"(, "SortingOrder": -3)", kRed},
        {R"(, "SortingLayer": "Front")", R"(, "SortingLayer": "Front", "SortingOrder": 5)", R"(, "SortingOrder": 99)",
         kGreen},
        {"", R"(, "SortingLayer": "Back", "SortingOrder": 9)", R"(, "SortingLayer": "Back")", kRed},
    };
    for (const Case& c : cases) {
        LoadScene(Squares(c.red, c.green, c.blue));
        EXPECT_TRUE(SameColor(PixelAt(80, 45), c.top)) << c.red << " | " << c.green << " | " << c.blue;
        // The square left on top would hide the next case. Unloading takes effect in a later
        // frame, hence the Step.
        Scenes::UnloadAsync("Test");
        Step();
    }
}

TEST_F(DrawOrder, NearerZDrawsOverFartherAndLayersChangeAtRunTime) {
    LoadScene(Squares("", "", ""));
    // The camera looks toward positive z, so -1 is nearer than 0 and beats the later place in the
    // tree.
    Find("Test/Red")->SetLocalPosition({80, 45, -1});
    EXPECT_TRUE(SameColor(PixelAt(80, 45), kRed));

    const Ref<SpriteRenderer> green = Find<SpriteRenderer>("Test/Green");
    // The layer comes before depth: green now covers red, although red is still nearer.
    green->SetSortingLayerName("Front");
    EXPECT_EQ(green->SortingLayerName(), "Front");
    EXPECT_TRUE(SameColor(PixelAt(80, 45), kGreen));

    ExpectError("There is no sorting layer \"Attic\"");
    green->SetSortingLayerName("Attic");
    // An unknown name is logged and the old layer stays.
    EXPECT_EQ(green->SortingLayerName(), "Front");
}

TEST_F(DrawOrder, CamerasDrawByDepthInsideTheirViewportsAndSeeOnlyTheirLayers) {
    // On a 160 x 90 screen, Under paints everything in blue, Between then clears the left quarter,
    // x from 0 to 40, to green without seeing any object, and Over comes last on the right half
    // without clearing.
    LoadScene(R"({"children": {
      "Under": {"position": [80, 45, -10], "Camera": {"Size": 45, "Depth": 5, "Background": "#0000ff"}},
      "Over": {"position": [80, 45, -10],
               "Camera": {"Size": 45, "Depth": 9999, "Viewport": [0.5, 0, 0.5, 1], "Background": "#00000000",
                          "Clear": "Nothing", "CullingMask": ["HUD"]}},
      "Between": {"position": [80, 45, -10], "Camera": {"Size": 45, "Depth": 10, "Viewport": [0, 0, 0.25, 1],
                                                       "Background": "#00ff00", "CullingMask": []}},
      "World": {"position": [80, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#ffffff"}},
      "Badge": {"position": [80, 45], "layer": "HUD", "SpriteRenderer": {"Sprite": "White", "Color": "#ff0000"}}
    }})");
    const Ref<Texture> shot = Snapshot();
    // Left quarter: only the green camera. Middle-left: the blue camera's view of both squares, the later one on top.
    EXPECT_TRUE(SameColor(shot->Pixel(10, 45), kGreen));
    EXPECT_TRUE(SameColor(shot->Pixel(60, 5), kBlue));
    // Badge and World cover the same place, x from 70 to 90, and Badge comes later in the tree.
    EXPECT_TRUE(SameColor(shot->Pixel(75, 45), kRed));
    // Right half: the top camera keeps what is below and adds its own layer: the red square in the right half of its
    // view, which shows the world squeezed into half the width.
    EXPECT_TRUE(SameColor(shot->Pixel(150, 5), kBlue));
    EXPECT_TRUE(SameColor(shot->Pixel(120, 45), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(100, 45), kBlue));

    EXPECT_EQ(Camera::AllEnabled().front(), Find<Camera>("Test/Under"));
    // Without a tag, the main camera is the first by depth; the tag set below outweighs depth.
    EXPECT_EQ(Camera::Main(), Find<Camera>("Test/Under"));
    Find("Test/Over")->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), Find<Camera>("Test/Over"));
}

TEST_F(DrawOrder, AViewportPastTheEdgeIsCutNotSqueezed) {
    LoadScene(R"({"children": {
      "Camera": {"position": [80, 45, -10], "Camera": {"Size": 45, "Viewport": [0.5, 0, 1, 1], "Background": "#0000ff"}},
      "Square": {"position": [80, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#ff0000"}}
    }})");
    const Ref<Camera> camera = Find<Camera>("Test/Camera");
    // The view is a full screen wide, placed half a screen to the right: its centre falls on the right edge.
    EXPECT_TRUE(NearlyEqual(Vec2(camera->WorldToScreen({80, 45, 0})), Vec2(160, 45)));
    const Ref<Texture> shot = Snapshot();
    // No camera covers the left half, so it stays black.
    EXPECT_TRUE(SameColor(shot->Pixel(40, 45), Rgba::Black()));
    EXPECT_TRUE(SameColor(shot->Pixel(100, 45), kBlue));
    // The square is 20 wide around x = 160, so its left half, from 150 on, is still on the screen.
    EXPECT_TRUE(SameColor(shot->Pixel(155, 45), kRed));
}

TEST_F(DrawOrder, OpaqueFillsAndTranslucentLayersBlendOnceAnIdleScreenUploadsAndDrawsNothing) {
    // The second "Color" replaces the first, since the last of a repeated name wins.
    LoadScene(Squares(R"(, "Color": "#ff0000")", R"(, "Color": "#00ff0080")", R"(, "Color": "#0000ff00")"));
    // Green at alpha 128 / 255 lets about half of the red through, and blue at alpha 0 adds
    // nothing.
    EXPECT_TRUE(SameColor(PixelAt(80, 45), {128 / 255.0f, 128 / 255.0f, 0, 1}));
    EXPECT_TRUE(SameColor(PixelAt(5, 5), Rgba::Black()));

    const Ref<SpriteRenderer> green = Find<SpriteRenderer>("Test/Green");
    green->SetAlpha(green->Alpha() * 0.5f);
    green->SetAlpha(green->Alpha() * 2);
    // Halving and doubling are exact in floating point, so the very same value must come back.
    EXPECT_EQ(green->Alpha(), 128 / 255.0f);

    // Lets the changes above be drawn before counting starts; the three frames after it change
    // nothing and so must cost nothing.
    Step();
    const Screen::Statistics before = Screen::DrawStatistics();
    Step(3);
    const Screen::Statistics after = Screen::DrawStatistics();
    EXPECT_EQ(after.textureUploads, before.textureUploads);
    EXPECT_EQ(after.drawCalls, before.drawCalls);
    // Drawn whole, one batch a frame: the squares share their texture, whatever their colours.
    Screen::SetDrawWholeFrames(true);
    Step(3);
    // Three frames at one call each, although every frame draws three squares.
    EXPECT_EQ(Screen::DrawStatistics().drawCalls - after.drawCalls, 3);
    EXPECT_EQ(Screen::DrawStatistics().textureUploads, before.textureUploads);
}
