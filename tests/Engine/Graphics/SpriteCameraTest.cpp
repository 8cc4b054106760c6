#include "support/PictureTest.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteCamera.h"

using namespace Engine;

class SpriteCameras : public PictureTest {
protected:
    SpriteCameras() { WritePicture("White", {20, 20}, Rgba::White()); }
};

TEST_F(SpriteCameras, ViewportCropsTheNativeViewAndBothOriginsAgree) {
    // The scene camera fills the screen in red; the sprite camera covers its right half in blue and shows the world
    // from (200, 0) there, one unit a pixel, so the square at (220, 45) lands on screen at (100, 45).
    LoadScene(R"({"children": {)" + CameraJson(R"(, "Background": "#ff0000")") + R"(,
      "Zoom": {"position": [200, 0, -10], "Camera": {"Depth": 1, "Background": "#0000ff"},
               "SpriteCamera": {"NativeResolution": [160, 90], "Viewport": [0.5, 0, 0.5, 1]}},
      "Square": {"position": [220, 45], "SpriteRenderer": {"Sprite": "White"}}}})");
    const Ref<SpriteCamera> sprite = Find<SpriteCamera>("Test/Zoom");
    const Ref<Camera> camera = Find<Camera>("Test/Zoom");
    const auto expectPicture = [&] {
        const Ref<Texture> shot = Snapshot();
        EXPECT_TRUE(SameColor(shot->Pixel(40, 45), {1, 0, 0, 1}));
        EXPECT_TRUE(SameColor(shot->Pixel(85, 45), {0, 0, 1, 1}));
        EXPECT_TRUE(SameColor(shot->Pixel(91, 45), Rgba::White()));
        EXPECT_TRUE(SameColor(shot->Pixel(108, 54), Rgba::White()));
        EXPECT_TRUE(SameColor(shot->Pixel(112, 45), {0, 0, 1, 1}));
        EXPECT_TRUE(NearlyEqual(camera->WorldToScreen({220, 45, 0}), Vec3(100, 45, 10)));
        EXPECT_TRUE(NearlyEqual(camera->ScreenToWorld({150, 80, 10}), Vec3(270, 80, 0)));
    };
    expectPicture();

    // The centre origin stands for the middle of the full native view: (80, 45) from its lower left.
    sprite->SetOrigin(SpriteCameraOrigin::Center);
    camera->Owner().SetPosition({200, 45, -10});
    sprite->Recompute();
    expectPicture();

    // A settings change waits for the recompute; an empty viewport draws nothing and breaks nothing.
    sprite->SetViewport({0, 0, 0, 0});
    EXPECT_EQ(camera->Viewport(), (Rect{0.5f, 0, 0.5f, 1}));
    sprite->Recompute();
    EXPECT_TRUE(SameColor(PixelAt(120, 45), {1, 0, 0, 1}));
    const Vec3 world = camera->ScreenToWorld({10, 10, 10});
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y));
}
