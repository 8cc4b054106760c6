/*
 * Checks what camera filters, a night vision material and the overlay do to the finished frame. A
 * test loads a scene from JSON text, takes a snapshot and compares single pixels with colours
 * worked out by hand. World and pixel coordinates agree for a camera at (80, 45) with Size 45 that
 * fills the screen: it shows 160 x 90 units on as many pixels. Snapshots count rows from the
 * bottom, while the overlay counts them from the top.
 */
#include "support/PictureTest.h"

#include "Engine/Graphics/CameraFilters.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Overlay.h"
#include "Engine/Graphics/SpriteRenderer.h"

using namespace Engine;

class Filters : public PictureTest {
protected:
    Filters() { WritePicture("White", {20, 20}, Rgba::White()); }
};

TEST_F(Filters, BrightnessOwnAndSharedThenColourOffset) {
    LoadScene(R"({"children": {
      "Camera": {"position": [80, 45, -10], "Camera": {"Size": 45, "Background": "#000000"},
                 "BrightnessFilter": {"Value": 0.5}, "ColorAdjustFilter": {"Offset": 0.1}},
      "Square": {"position": [80, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#ff8000"}}}})");
    // Brightness multiplies first and the offset is added after: green 0x80 gives 0.5 * 128 / 255
    // = 0.251, then 0.351.
    const float half = 0.5f * 128 / 255.0f;
    Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(80, 45), {0.6f, half + 0.1f, 0.1f, 1}));
    // The black background takes the offset too, since the filters work on the camera's whole
    // picture.
    EXPECT_TRUE(SameColor(shot->Pixel(5, 5), {0.1f, 0.1f, 0.1f, 1}));

    // The shared value multiplies the camera's own: 0.5 * 0.5 = 0.25. Red then comes to 0.25 +
    // 0.25 = 0.5.
    BrightnessFilter::SetShared(0.5f);
    Find<ColorAdjustFilter>("Test/Camera")->Offset = 1; // Held to 0.25.
    shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(80, 45), {0.5f, 0.25f * 128 / 255.0f + 0.25f, 0.25f, 1}));

    // A filter that stops following the shared value keeps only its own.
    Find<BrightnessFilter>("Test/Camera")->FollowShared = false;
    EXPECT_TRUE(SameColor(PixelAt(80, 45), {0.75f, 0.5f * 128 / 255.0f + 0.25f, 0.25f, 1}));

    Find<ColorAdjustFilter>("Test/Camera")->SetEnabled(false);
    Find<BrightnessFilter>("Test/Camera")->SetEnabled(false);
    EXPECT_TRUE(SameColor(PixelAt(80, 45), {1, 128 / 255.0f, 0, 1}));
}

TEST_F(Filters, BlurSoftensEdgesAndStaysInsideItsViewport) {
    LoadScene(R"({"children": {
      "Camera": {"position": [80, 45, -10], "Camera": {"Size": 45, "Viewport": [0, 0, 0.5, 1]},
                 "BlurFilter": {"Size": 16, "Spread": 4}},
      "Right": {"position": [80, 45, -10], "Camera": {"Size": 45, "Viewport": [0.5, 0, 0.5, 1], "Depth": 1}},
      "Square": {"position": [80, 45], "scale": [2, 4, 1], "SpriteRenderer": {"Sprite": "White"}}}})");
    const Ref<Texture> shot = Snapshot();
    // Each camera shows the square from 20 to 60 pixels across its own half; the left one's edges are spread out.
    EXPECT_NEAR(shot->Pixel(20, 45).r, 0.5f, 0.15f);
    // Four pixels outside the left edge some white has arrived, and three inside it some has gone.
    EXPECT_GT(shot->Pixel(16, 45).r, 0.05f);
    EXPECT_LT(shot->Pixel(23, 45).r, 0.95f);
    EXPECT_TRUE(SameColor(shot->Pixel(40, 45), Rgba::White()));
    EXPECT_TRUE(SameColor(shot->Pixel(70, 45), Rgba::Black()));
    // The right camera is sharp, and the blur does not reach over into it.
    EXPECT_TRUE(SameColor(shot->Pixel(82, 45), Rgba::Black()));
    // The square starts at 80 + 20 = 100 in the right half, so 99 and 101 lie on either side of a
    // hard edge.
    EXPECT_TRUE(SameColor(shot->Pixel(99, 45), Rgba::Black()));
    EXPECT_TRUE(SameColor(shot->Pixel(101, 45), Rgba::White()));
}

namespace {

/// Draws in the overlay: a red box at the top left, and a green one below a blue one, whatever order they come in.
class Scribbler : public Component {
    void OnOverlay() override {
        Overlay::FillRect({0, 0, 10, 10}, {1, 0, 0, 1});
        // A lower depth lies on top, so blue at -1 covers the green that is drawn later at 5.
        Overlay::SetDepth(-1);
        Overlay::FillRect({20, 0, 10, 10}, {0, 0, 1, 1});
        Overlay::SetDepth(5);
        Overlay::FillRect({20, 0, 10, 10}, {0, 1, 0, 1});
        // A depth holds for the calls after it, so it goes back to 0 for the line and the circle.
        Overlay::SetDepth(0);
        Overlay::DrawLine({0, 50}, {160, 50}, {1, 1, 1, 1}, 2);
        Overlay::FillCircle({140, 20}, 8, {1, 1, 0, 1});
        ++frames;
    }

public:
    int frames = 0;
};

} // namespace

ENGINE_TYPE(Scribbler, Engine::Component);

TEST_F(Filters, TheOverlayDrawsAboveCamerasFromTheTopLeftOnceAFrame) {
    // The text passes through fmt, so doubled braces stand for single ones and the lone pair takes
    // the camera.
    const Ref<SceneObject> top = LoadScene(fmt::format(
        R"({{"children": {{{}, "Square": {{"position": [5, 85], "SpriteRenderer": {{"Sprite": "White"}}}}}}}})",
        CameraJson()));
    const Ref<Scribbler> scribbler = top->AddComponent<Scribbler>();
    const Ref<Texture> shot = Snapshot();
    EXPECT_EQ(scribbler->frames, 1);
    EXPECT_TRUE(SameColor(shot->Pixel(5, 85), {1, 0, 0, 1}));
    EXPECT_TRUE(SameColor(shot->Pixel(25, 85), {0, 0, 1, 1}));
    // 50 from the top is 90 - 50 = 40 from the bottom, and a width of 2 covers rows 39 and 40.
    EXPECT_TRUE(SameColor(shot->Pixel(80, 39), Rgba::White()));
    EXPECT_TRUE(SameColor(shot->Pixel(80, 45), Rgba::Black()));
    EXPECT_TRUE(SameColor(shot->Pixel(140, 70), {1, 1, 0, 1}));
    EXPECT_TRUE(SameColor(shot->Pixel(150, 70), Rgba::Black()));
}

TEST_F(Filters, NightVisionShowsTheTrueColourOnlyThroughItsHole) {
    WritePicture("Hole", {4, 4}, Rgba::White());
    // Bounds are x, y, width and height about the sprite's centre: the hole runs from -2 to 2 each
    // way inside a square from -10 to 10.
    WriteResource("Night.json", R"({"$type": "Material", "Shading": "NightVision", "Textures": {"HoleTexture": "Hole"},
      "Vectors": {"MainBounds": [-10, -10, 20, 20], "HoleBounds": [-2, -2, 4, 4]}})");
    LoadScene(R"({"children": {)" + CameraJson() + R"(,
      "Square": {"position": [80, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#ff8000", "Material": "Night"}}}})");
    const Rgba orange{1, 128 / 255.0f, 0, 1};
    // The brightness of the orange is 0.299 + 0.587 * 0.502 = 0.594, which gives a night colour of
    // about (0.18, 0.59, 0.18).
    const float light = 0.299f + 0.587f * 128 / 255.0f;
    const Rgba night{0.3f * light, light, 0.3f * light, 1};
    Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(80, 45), orange));
    for (const Vec2i& pixel : {Vec2i(75, 45), Vec2i(80, 50), Vec2i(71, 37)}) {
        EXPECT_TRUE(SameColor(shot->Pixel(pixel.x, pixel.y), night)) << pixel.x << ", " << pixel.y;
    }

    // The hole moves with its bounds, and without its texture there is none.
    Material& material = Find<SpriteRenderer>("Test/Square")->InstanceMaterial();
    // The hole now runs from 4 to 8 right of the centre, which is 84 to 88 on screen.
    material.SetVector("HoleBounds", {4, -2, 4, 4});
    shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(80, 45), night));
    EXPECT_TRUE(SameColor(shot->Pixel(86, 45), orange));
    material.SetTexture("HoleTexture", nullptr);
    EXPECT_TRUE(SameColor(PixelAt(86, 45), night));
}
