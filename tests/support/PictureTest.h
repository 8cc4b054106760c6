#pragma once

#include "support/GameTest.h"

#include "Engine/Graphics/PictureCodec.h"
#include "Engine/Graphics/Texture.h"

/// A test that draws offscreen, small, and looks at the pixels.
class PictureTest : public GameTest {
public:
    static constexpr Engine::Vec2i kScreen{160, 90};

    /// A camera that shows a world unit as a pixel, its lower left corner at the world's origin: a child in a scene.
    static std::string CameraJson(std::string_view extra = "");

protected:
    PictureTest();

    /// A picture file of one colour below content/resources, such as "Art/White" (".png" is added).
    void WritePicture(std::string_view name, Engine::Vec2i size, Engine::Rgba color) const;
    void WritePicture(std::string_view name, Engine::Vec2i size, std::span<const uint8_t> texels) const;

    /// The picture of the next frame, cameras and overlay, taken at its end.
    Engine::Ref<Engine::Texture> Snapshot();
    /// The colour at a screen pixel of the next frame, from the bottom left.
    Engine::Rgba PixelAt(int x, int y);
};

/// Equal within two steps of 255 in every part.
testing::AssertionResult SameColor(Engine::Rgba actual, Engine::Rgba expected);
/// The picture of the frame just drawn is the same as that frame drawn whole, each part of each pixel within `most`
/// steps of 255: byte for byte unless given; else how much differs, and where first.
testing::AssertionResult SameAsDrawnWhole(int most = 0);
