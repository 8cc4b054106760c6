/*
 * Draws a single particle with a plain white sprite and reads pixels back to check its colour, its
 * size and that it follows its velocity.
 */
#include "support/PictureTest.h"

#include "Engine/Motion/ParticleSystem.h"

using namespace Engine;

using ParticleDrawing = PictureTest;

TEST_F(ParticleDrawing, EachParticleIsASquareOfItsColourWhereItIs) {
    WritePicture("White", {4, 4}, Rgba::White());
    LoadScene(fmt::format(R"({{"children": {{{},
      "Sparks": {{"position": [40, 45], "ParticleSystem": {{"Rate": 0, "Burst": 1, "StartSpeed": 0, "Lifetime": 100,
                 "StartSize": 10, "EndSize": 10, "StartColor": "#ff0000", "EndColor": "#ff0000"}},
                 "ParticleRenderer": {{"Sprite": "White"}}}}}}}})",
                          CameraJson()));
    // A size of 10 centred on 40 covers 35 to 45, so column 50 must stay black.
    EXPECT_TRUE(SameColor(PixelAt(40, 45), Rgba{1, 0, 0, 1}));
    EXPECT_TRUE(SameColor(PixelAt(50, 45), Rgba::Black()));

    // At 30 frames a second this is 10 units a frame: 40 + 4 x 10 = 80.
    Find<ParticleSystem>("Test/Sparks")->Particles()[0].velocity = {300, 0, 0};
    Step(3);
    EXPECT_TRUE(SameColor(PixelAt(80, 45), Rgba{1, 0, 0, 1})) << "ten units a frame, for four frames";
    EXPECT_TRUE(SameColor(PixelAt(40, 45), Rgba::Black()));
}
