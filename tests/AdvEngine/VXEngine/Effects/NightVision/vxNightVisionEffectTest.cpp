/*
 * Checks by pixel colour that a sprite under the night vision effect looks green, except where the
 * hole lets its own colour through.
 */
#include "support/PictureTest.h"

#include "AdvEngine/VXEngine/Effects/NightVision/vxNightVisionEffect.h"
#include "Engine/Graphics/Material.h"

using namespace Engine;

namespace {

class NightVision : public PictureTest {
protected:
    NightVision() {
        WritePicture("White", {20, 20}, Rgba::White());
        WritePicture("Hole", {4, 4}, Rgba::White());
    }
};

// The hole is 4 wide and starts at the sprite's centre, x 80, so x 75 lies outside it. Moved by 6,
// it covers x 84 to 88.
TEST_F(NightVision, TheSpriteShowsItsTrueColourOnlyThroughTheHoleWhichFollowsItsPosition) {
    LoadScene(R"({"children": {)" + CameraJson() + R"(,
      "Square": {"position": [80, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#ff8000"},
                 "vxNightVisionEffect": {"holeTexture": "Hole"}}}})");
    Step();
    const Rgba orange{1, 128 / 255.0f, 0, 1};
    // Red 1 and green 0.502 give a brightness of about 0.594; blue is 0 and adds nothing. The
    // night colour is then about 0.178, 0.594, 0.178.
    const float light = 0.299f + 0.587f * 128 / 255.0f;
    const Rgba night{0.3f * light, light, 0.3f * light, 1};
    EXPECT_TRUE(SameColor(PixelAt(80, 45), orange));
    EXPECT_TRUE(SameColor(PixelAt(75, 45), night));

    const Ref<vxNightVisionEffect> effect = Find<vxNightVisionEffect>("Test/Square");
    EXPECT_EQ(effect->ShaderMaterial()->Vector("_MainTexBound"), Vec4(-10, -10, 20, 20));
    effect->positionHole = {6, 0};
    Step();
    // A corner and a size, relative to the sprite's centre: 6 less half of 4 is 4, and 0 less 2 is
    // -2.
    EXPECT_EQ(effect->ShaderMaterial()->Vector("_HoleTexBound"), Vec4(4, -2, 4, 4));
    EXPECT_TRUE(SameColor(PixelAt(80, 45), night));
    EXPECT_TRUE(SameColor(PixelAt(86, 45), orange));
}

TEST_F(NightVision, WithoutAShadingThatSeesThroughItSwitchesItselfOff) {
    LoadScene(R"({"children": {"Square": {"SpriteRenderer": {"Sprite": "White"},
        "vxNightVisionEffect": {"nightVisionShader": "Normal", "holeTexture": "Hole"}}}})");
    Step();
    EXPECT_FALSE(Find<vxNightVisionEffect>("Test/Square")->IsEnabled());
}

} // namespace
