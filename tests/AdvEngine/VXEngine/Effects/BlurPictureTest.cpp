#include "support/PictureTest.h"

using namespace VX;

namespace {

/// A panel over a sharp scene, drawn at the reference size so that the blur is as wide as the player sees it.
class BlurPicture : public PictureTest {
protected:
    BlurPicture() {
        options.size = {1280, 720};
        WritePicture("White", {200, 200}, Engine::Rgba::White());
    }

    void OpenPanelOverScene() {
        LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"Background": "#000000"}},
            "Square": {"position": [640, 360], "SpriteRenderer": {"Sprite": "White"}}}})",
                  "Gate_Yard");
        LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"Depth": 10, "Clear": "Nothing", "CullingMask": "Panel"}},
            "Blur": {"template": "Effects/BlurBehindPanel"}}})",
                  "Options");
        StepSeconds(1);
    }
};

TEST_F(BlurPicture, TheSceneBehindAPanelIsSoftenedAndVeiled) {
    OpenPanelOverScene();
    const Ref<Texture> shot = Snapshot();
    const float far = shot->Pixel(300, 360).r;
    const float middle = shot->Pixel(640, 360).r;
    // Veiled: the black is lifted to a warm dusk and the white brought down.
    EXPECT_GT(far, 0.05f);
    EXPECT_LT(middle, 0.8f);
    // Blurred: the square's edge at x 540 spreads a good ten pixels either way.
    EXPECT_GT(shot->Pixel(530, 360).r, far + 0.03f);
    EXPECT_LT(shot->Pixel(550, 360).r, middle - 0.02f);
}

} // namespace
