#include "_AddressableAssets/Common/Scripts/GfxAdjustCameras.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteCamera.h"
#include "support/GameTest.h"

using namespace Engine;

namespace {

struct CameraShape {
    Vec2i size;
    /// What the 3D transform's x scale becomes, and the interface viewport's x and width.
    float scale3D;
    Rect uiViewport;
    /// The letterbox of the cameras on screens that are not wide; the full screen elsewhere.
    Rect letterbox;
};

std::ostream& operator<<(std::ostream& out, const CameraShape& shape) {
    return out << shape.size.x << "x" << shape.size.y;
}

class CameraFitting : public GameTest, public testing::WithParamInterface<CameraShape> {
protected:
    void SetUp() override {
        options.size = GetParam().size;
        LoadScene(R"({"children": {
            "Stage": {"scale": [2, 2, 2]},
            "Camera3D": {"Camera": {}, "GfxAdjust3D": {"ScaleTransformWideScreen": "../Stage"}},
            "UICamera": {"Camera": {}, "GfxAdjustUICamera": {}},
            "Effects": {"Camera": {}, "SpriteCamera": {}, "GfxAdjustFXTop": {"MyCamera": "."}}}})");
        Step();
    }
};

void ExpectRect(Rect actual, Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_P(CameraFitting, CamerasAuthoredFor16By9FitTheScreen) {
    const CameraShape& shape = GetParam();
    EXPECT_NEAR(Find("Test/Stage")->LocalScale().x, 2 * shape.scale3D, 1e-3f);
    EXPECT_EQ(Find("Test/Stage")->LocalScale().y, 2) << "only the chosen axes";
    ExpectRect(Find<Camera>("Test/UICamera")->Viewport(), shape.uiViewport);
    ExpectRect(Find<Camera>("Test/Camera3D")->Viewport(), shape.letterbox);
    ExpectRect(Find<SpriteCamera>("Test/Effects")->Viewport(), shape.letterbox);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CameraFitting,
    testing::Values(
        // 16:9 leaves everything as authored.
        CameraShape{{1280, 720}, 1, {0, 0, 1, 1}, {0, 0, 1, 1}},
        // 16:10 counts as wide: the stage narrows, the interface gets a viewport wider than the screen.
        CameraShape{{1280, 800}, 0.9f, {-0.0556f, 0, 1.1111f, 1}, {0, 0, 1, 1}},
        // 4:3 is letterboxed, and nothing is scaled.
        CameraShape{{1024, 768}, 1, {0, 0.125f, 1, 0.75f}, {0, 0.125f, 1, 0.75f}},
        // 2.4:1 shows no more than 2.1666:1 at the sides.
        CameraShape{{2400, 1000}, 1.2187f, {0.0897f, 0, 0.8205f, 1}, {0, 0, 1, 1}}));

using EffectsCameraFitting = GameTest;

TEST_F(EffectsCameraFitting, WithoutItsCameraItSaysSoOnANarrowScreen) {
    options.size = Vec2i{1024, 768};
    ExpectError("Effects: GfxAdjustFXTop needs a 2D camera");
    LoadScene(R"({"children": {"Effects": {"GfxAdjustFXTop": {}}}})");
}

} // namespace
