/*
 * Draws sprites, masks, lines, ropes and camera targets, and compares pixels of the finished frame
 * with positions worked out from the scene. Load adds the standard camera to the children a test
 * gives, so one world unit is one pixel, and a sprite shows one texel a unit unless it says
 * otherwise. Pictures are built as RGBA bytes with rows from the bottom, and their colours differ
 * by region, so a wrong flip, slice or tile changes a sampled pixel. Settings changed between
 * snapshots show in the next one.
 */
#include "support/PictureTest.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/RopeRenderer.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Graphics/SpriteRenderer.h"

using namespace Engine;

namespace {

constexpr Rgba kRed{1, 0, 0, 1};
constexpr Rgba kGreen{0, 1, 0, 1};
constexpr Rgba kMagenta{1, 0, 1, 1};

/// A picture whose left half is red and right half green, with a blue frame one texel wide.
std::vector<uint8_t> Framed(Vec2i size) {
    std::vector<uint8_t> texels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The frame wins over both halves. For 8 x 4 texels that leaves red at x 1 to 3 and
            // green at x 4 to 6, in rows 1 and 2.
            const bool edge = x == 0 || y == 0 || x == size.x - 1 || y == size.y - 1;
            const bool left = x < size.x / 2;
            texels.insert(texels.end(), {uint8_t(edge || !left ? 0 : 255), uint8_t(edge || left ? 0 : 255),
                                         uint8_t(edge ? 255 : 0), 255});
        }
    }
    return texels;
}

/// An opaque picture of changing colours inside a half-clear rim two texels wide.
std::vector<uint8_t> Rimmed(Vec2i size) {
    std::vector<uint8_t> texels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The smallest distance to the four sides decides: for 40 x 24 texels the opaque
            // inside is x 2 to 37 and y 2 to 21.
            const bool rim = std::min({x, y, size.x - 1 - x, size.y - 1 - y}) < 2;
            // Red grows with x and green with y, so a piece that maps the texture wrongly shows in
            // the colours.
            texels.insert(texels.end(),
                          {uint8_t(x * 255 / size.x), uint8_t(y * 255 / size.y), 90, uint8_t(rim ? 128 : 255)});
        }
    }
    return texels;
}

} // namespace

class Sprites : public PictureTest {
protected:
    Sprites() {
        WritePicture("White", {20, 20}, Rgba::White());
        WritePicture("Framed", {8, 4}, Framed({8, 4}));
    }

    Ref<SceneObject> Load(std::string_view children) {
        // Doubled braces become single ones. The children are put in as an argument, so their own
        // braces stay as they are and need no doubling.
        return LoadScene(fmt::format(R"({{"children": {{{}, {}}}}})", CameraJson(), children));
    }
};

TEST_F(Sprites, SheetSpritesSliceAndFlipWithRowsFromTheBottom) {
    // "Left" turns about its lower left corner. "Whole" gives no Rect and so takes the whole
    // texture, with a border of one texel on each side.
    WriteResource("Sheet.json", R"({"$type": "SpriteSheet", "Texture": "Framed", "Sprites": [
      {"$name": "Left", "Rect": [0, 0, 4, 4], "Pivot": [0, 0]},
      {"$name": "Whole", "Border": [1, 1, 1, 1]}]})");
    Load(R"("Scaled": {"position": [10, 10], "scale": 5, "SpriteRenderer": {"Sprite": "Sheet#Left"}},
            "Sliced": {"position": [100, 45], "SpriteRenderer": {"Sprite": "Sheet#Whole", "DrawMode": "Sliced",
                                                                  "DrawSize": [80, 40]}},
            "Flipped": {"position": [40, 70], "scale": 4, "SpriteRenderer": {"Sprite": "Framed", "FlipX": true}})");
    const Ref<Texture> shot = Snapshot();
    // The left half at five times its size, from its lower left corner: a blue frame around red.
    EXPECT_TRUE(SameColor(shot->Pixel(12, 12), {0, 0, 1, 1}));
    // A texel is 5 pixels wide here: (20 - 10) / 5 = 2, so this is texel (2, 2), inside the frame.
    EXPECT_TRUE(SameColor(shot->Pixel(20, 20), kRed));
    // Sliced: the border stays one texel wide, the middle stretches.
    EXPECT_TRUE(SameColor(shot->Pixel(60, 45), {0, 0, 1, 1}));
    // The six middle texels stretch over 78 units, 13 each: red from 61 to 100 and green from 100
    // to 139.
    EXPECT_TRUE(SameColor(shot->Pixel(70, 45), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(130, 45), kGreen));
    EXPECT_TRUE(SameColor(shot->Pixel(100, 25), {0, 0, 1, 1}));
    // Flipped about its pivot: green on the left.
    EXPECT_TRUE(SameColor(shot->Pixel(34, 70), kGreen));
    // The sprite spans 24 to 56 at 4 pixels a texel. Pixel 46 would show texel 5, green, and the
    // flip turns it into 7 - 5 = 2, red.
    EXPECT_TRUE(SameColor(shot->Pixel(46, 70), kRed));

    const Ref<SpriteSheet> sheet = Resources::Load<SpriteSheet>("Sheet");
    EXPECT_EQ(sheet->Find("Left")->Texture(), sheet->Texture);
    // A name the sheet does not have gives null and no error.
    EXPECT_FALSE(sheet->Find("Right"));
    const Ref<SpriteRenderer> sliced = Find<SpriteRenderer>("Test/Sliced");
    // The bounds follow DrawSize and not the texture: 80 x 40 about (100, 45).
    EXPECT_EQ(sliced->WorldBounds(), (Bounds{{60, 25, 0}, {140, 65, 0}}));
}

TEST_F(Sprites, APictureWithASoftRimDrawsTheSameWhetherItsInsideIsBlendedOrNot) {
    // Drawn whole, its inside goes unblended in a piece of its own; a tint a hair under opaque keeps it in one piece,
    // blended everywhere, with the same bytes. Pieces that leave gaps, overlap or map the texture otherwise show.
    WritePicture("Rimmed", {40, 24}, Rimmed({40, 24}));
    // The back is 180 x 100 units and covers the whole screen. The broken position and scale put
    // the edges of the pieces between pixels, where a gap or an overlap would show.
    Load(R"("Back": {"position": [80, 45], "scale": [9, 5, 1], "SpriteRenderer": {"Sprite": "White"}},
            "Rimmed": {"position": [81.3, 44.6], "scale": [3.3, 2.7, 1],
                       "SpriteRenderer": {"Sprite": "Rimmed", "FlipX": true}})");
    Find<SpriteRenderer>("Test/Back")->SetColor({0.2f, 0.4f, 0.6f, 1});
    const Ref<Texture> split = Snapshot();
    Find<SpriteRenderer>("Test/Rimmed")->SetColor({1, 1, 1, 0.999f});
    const Ref<Texture> whole = Snapshot();
    // Counting the differences gives one failure with a number, not one for each of up to 160 x 90
    // pixels.
    int differing = 0;
    for (int y = 0; y < kScreen.y; ++y) {
        for (int x = 0; x < kScreen.x; ++x) differing += SameColor(split->Pixel(x, y), whole->Pixel(x, y)) ? 0 : 1;
    }
    EXPECT_EQ(differing, 0);
    // The rim lets the back show through.
    const Rgba rim = split->Pixel(81 - 66 + 2, 45);
    // The rim's own blue is 90 / 255 at about half alpha, 0.18. With half of the back's 0.6 it
    // comes to about 0.48, so 0.2 is passed only with the help of the back.
    EXPECT_GT(rim.b, 0.2f);
}

TEST_F(Sprites, TiledSpritesRepeatAtTheirSizeAndCutTheLastTile) {
    // Tiles of 8 x 4 units across 20 x 8, at twice the size: 16 x 8 pixels each from (60, 37), the third cut in half.
    Load(R"("Tiled": {"position": [80, 45], "scale": 2, "SpriteRenderer": {"Sprite": "Framed", "DrawMode": "Tiled",
                                                                        "DrawSize": [20, 8]}})");
    const Ref<Texture> shot = Snapshot();
    // Pixel 80 is 20 into the row, 4 into the second tile and so red. 76 is the first column of
    // that tile, its blue frame. 98 lies in the red half that is left of the third tile, and 101
    // is past the end at 100.
    for (const auto& [x, y, color] :
         {std::tuple(64, 41, kRed), std::tuple(72, 41, kGreen), std::tuple(80, 41, kRed), std::tuple(88, 49, kGreen),
          std::tuple(64, 49, kRed), std::tuple(76, 49, Rgba{0, 0, 1, 1}), std::tuple(98, 41, kRed),
          std::tuple(101, 41, Rgba::Black())}) {
        EXPECT_TRUE(SameColor(shot->Pixel(x, y), color)) << x << ", " << y;
    }
    EXPECT_EQ(Find<SpriteRenderer>("Test/Tiled")->WorldBounds(), (Bounds{{60, 37, 0}, {100, 53, 0}}));
}

TEST_F(Sprites, MasksShowRenderersOnlyInsideOrOutside) {
    // The mask is half as high as the squares: it covers rows 40 to 50 of a square from 35 to 55,
    // so 45 lies under it and 52 does not.
    WritePicture("Half", {20, 10}, Rgba::White());
    Load(R"("Mask": {"position": [40, 45], "SpriteMask": {"Sprite": "Half"}},
            "Inside": {"position": [40, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#ff0000",
                                                                 "MaskInteraction": "VisibleInside"}},
            "Outside": {"position": [120, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#00ff00",
                                                                   "MaskInteraction": "VisibleOutside"}},
            "Moved": {"position": [120, 45], "SpriteMask": {"Sprite": "Half"}})");
    const Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(40, 45), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(40, 52), Rgba::Black()));
    EXPECT_TRUE(SameColor(shot->Pixel(120, 45), Rgba::Black()));
    EXPECT_TRUE(SameColor(shot->Pixel(120, 52), kGreen));
}

TEST_F(Sprites, MasksWithARangeActOnlyOnRenderersInIt) {
    // Each mask acts on orders after its back and up to its front: the left one on 5, the right one on 6 and 10.
    WritePicture("Half", {20, 10}, Rgba::White());
    Load(R"("Left": {"position": [40, 45], "SpriteMask": {"Sprite": "Half", "CustomRange": true, "FrontOrder": 5}},
            "Right": {"position": [120, 45], "SpriteMask": {"Sprite": "Half", "CustomRange": true, "BackOrder": 5,
                                                            "FrontOrder": 10}},
            "Low": {"position": [40, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#ff0000", "SortingOrder": 5,
                                                              "MaskInteraction": "VisibleInside"}},
            "High": {"position": [120, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#00ff00", "SortingOrder": 6,
                                                                "MaskInteraction": "VisibleInside"}},
            "Wide": {"position": [40, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#0000ff", "SortingOrder": 10,
                                                               "MaskInteraction": "VisibleInside"}},
            "Over": {"position": [120, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#ffffff", "SortingOrder": 11,
                                                                "MaskInteraction": "VisibleOutside"}})");
    // The blue square lies under the left mask but only the right one acts on it; the white one is in no range.
    Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(40, 45), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(40, 52), Rgba::Black()));
    EXPECT_TRUE(SameColor(shot->Pixel(120, 45), Rgba::White()));

    // The white square goes first, as it would cover the green one. Without its range the left
    // mask acts on order 10 too, so blue now shows there above red, still cut at row 50.
    Find("Test/Over")->SetActive(false);
    Find<SpriteMask>("Test/Left")->CustomRange = false;
    shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(40, 45), {0, 0, 1, 1}));
    EXPECT_TRUE(SameColor(shot->Pixel(40, 52), Rgba::Black()));
    // The green square has order 6, just inside the right mask's range, so it shows at 45 and is
    // cut at 52.
    EXPECT_TRUE(SameColor(shot->Pixel(120, 45), kGreen));
    EXPECT_TRUE(SameColor(shot->Pixel(120, 52), Rgba::Black()));
}

TEST_F(Sprites, MaterialsAreSharedUntilARendererTakesItsOwn) {
    WriteResource("Grey.json", R"({"$type": "Material", "Shading": "Grayscale", "Floats": {"Amount": 1}})");
    Load(R"("A": {"position": [40, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#ff0000", "Material": "Grey"}},
            "B": {"position": [120, 45], "SpriteRenderer": {"Sprite": "White", "Color": "#ff0000", "Material": "Grey"}})");
    // The weight of red alone, since the sprites are pure red.
    const float grey = 0.299f;
    Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(40, 45), {grey, grey, grey, 1}));

    const Ref<SpriteRenderer> a = Find<SpriteRenderer>("Test/A");
    // From here on the renderer has a material of its own: changes to it reach neither the loaded
    // resource nor the other sprite.
    Material& own = a->InstanceMaterial();
    own.SetFloat("Amount", 0);
    own.Color = {1, 1, 1, 0.5f};
    EXPECT_EQ(Resources::Load<Material>("Grey")->Float("Amount"), 1);
    shot = Snapshot();
    // Amount 0 gives the red back, and half alpha over black halves it.
    EXPECT_TRUE(SameColor(shot->Pixel(40, 45), {0.5f, 0, 0, 1}));
    EXPECT_TRUE(SameColor(shot->Pixel(120, 45), {grey, grey, grey, 1}));

    // Without a material the sprite draws plainly again, at full alpha.
    a->SetMaterial(nullptr);
    EXPECT_TRUE(SameColor(PixelAt(40, 45), kRed));
}

TEST_F(Sprites, AMissingOrDamagedPictureShowsTheCheckerAndLogsOnce) {
    WriteResource("Broken.png", "not a picture at all");
    // The errors are announced before the load that logs them.
    ExpectError("there is no Sprite at \"Nowhere\"");
    ExpectError("resources/Broken.png: the picture is not a picture that can be read");
    Load(R"("Missing": {"position": [40, 45], "SpriteRenderer": {"Sprite": "Nowhere"}},
            "Broken": {"position": [120, 45], "scale": 0.25, "SpriteRenderer": {"Sprite": "Broken"}})");
    const Ref<Texture> shot = Snapshot();
    // Further frames draw the same sprites, so an error logged for each frame would turn up here.
    Step(2);
    EXPECT_TRUE(SameColor(shot->Pixel(40, 45), kMagenta));
    EXPECT_TRUE(SameColor(shot->Pixel(113, 38), kMagenta));
    EXPECT_TRUE(SameColor(shot->Pixel(115, 38), Rgba::Black()));
    // The damaged picture still has a texture object, but not a valid one. The checker stands in
    // for it when drawn.
    EXPECT_FALSE(Find<SpriteRenderer>("Test/Broken")->Sprite()->Texture()->IsValid());
}

TEST_F(Sprites, WrittenTexturesDrawAndReadBackWithRowsFromTheBottom) {
    // The texture is made before the scene here, so the game is launched first.
    Launch();
    const Ref<Texture> texture = Texture::Create({4, 2});
    // Without smoothing each texel keeps one flat colour when it is drawn ten times as large.
    texture->SetSmooth(false);
    texture->SetPixel(0, 0, kRed);
    texture->SetPixel(3, 1, {0, 1, 0, 0.5f});
    texture->SetPixel(9, 9, kRed); // Outside: ignored.
    texture->Apply();
    EXPECT_EQ(texture->Pixel(0, 0), kRed);
    // Alpha is kept in a byte: 0.5 * 255 = 127.5 becomes 128, so it reads back as 128 / 255.
    EXPECT_EQ(texture->Alpha(3, 1), 128 / 255.0f);
    // Reading outside the picture gives a clear colour.
    EXPECT_EQ(texture->Pixel(-1, 0), Rgba::Clear());

    // 0.1 texels a unit makes each texel 10 units wide, so 4 x 2 texels cover 40 x 20 from the
    // lower left corner of the screen.
    const Ref<Sprite> sprite = Sprite::Create(texture, {0, 0, 4, 2}, {0, 0}, 0.1f);
    EXPECT_EQ(sprite->Size(), Vec2(40, 20));
    Load(R"("Canvas": {"position": [0, 0]})");
    Find("Test/Canvas")->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    const Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(5, 5), kRed));
    // (35, 15) lies in texel (3, 1), half clear green over black. (35, 5) lies in texel (3, 0),
    // which was not written and stays clear.
    EXPECT_TRUE(SameColor(shot->Pixel(35, 15), {0, 0.5f, 0, 1}));
    EXPECT_TRUE(SameColor(shot->Pixel(35, 5), Rgba::Black()));

    for (const char* file : {"shot.png", "shot.jpg"}) {
        // The extension chooses the format. PNG and JPEG are written, and another one fails with
        // an error and returns false.
        ASSERT_TRUE(shot->Save(data.Path() / file));
        std::ifstream in(data.Path() / file, std::ios::binary);
        const Ref<Texture> read = Texture::Decode(std::string(std::istreambuf_iterator<char>(in), {}), file);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->Size(), PictureTest::kScreen);
        // The tolerance is for the JPEG, which is lossy. Red at the lower left also shows that the
        // rows keep their order through the file.
        EXPECT_NEAR(read->Pixel(5, 5).r, 1, 0.05) << file;
        EXPECT_NEAR(read->Pixel(35, 5).r, 0, 0.05) << file;
    }
    ExpectError("could not be saved");
    EXPECT_FALSE(shot->Save(data.Path() / "shot.bmp"));

    // A sprite whose texture is destroyed draws nothing.
    DestroyNow(texture);
    EXPECT_TRUE(SameColor(PixelAt(5, 5), Rgba::Black()));
}

TEST_F(Sprites, ACameraDrawsIntoATextureThatASpriteShows) {
    Launch();
    const Ref<Texture> target = Texture::Create({16, 16}, "Target");
    // The painter's camera sees 16 x 16 units, from 192 to 208 each way, and the red square fills
    // the left half of that. All of it lies outside the main camera's view. Depth -1 draws the
    // target before the main camera shows it.
    Load(R"("Painter": {"position": [200, 200, -10], "Camera": {"Size": 8, "Depth": -1, "Background": "#00ff00"}},
            "Seen": {"position": [196, 200], "scale": [0.4, 0.8, 1], "SpriteRenderer": {"Sprite": "White", "Color": "#ff0000"}},
            "Show": {"position": [80, 45], "scale": 2})");
    Find<Camera>("Test/Painter")->SetTarget(target);
    Find("Test/Show")
        ->AddComponent<SpriteRenderer>()
        ->SetSprite(Sprite::Create(target, {0, 0, 16, 16}, {0.5f, 0.5f}, 1));
    const Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(target->Pixel(4, 8), kRed));
    EXPECT_TRUE(SameColor(target->Pixel(12, 8), kGreen));
    // The target is drawn at twice its size from 64 to 96, so pixel 72 shows its texel 4 and pixel
    // 88 its texel 12.
    EXPECT_TRUE(SameColor(shot->Pixel(72, 45), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(88, 45), kGreen));
}

TEST_F(Sprites, ADisabledCameraDrawsIntoItsTargetOnlyWhenAsked) {
    Launch();
    const Ref<Texture> target = Texture::Create({16, 16}, "Target");
    Load(R"("Painter": {"position": [200, 200, -10], "Camera": {"Size": 8, "Background": "#00ff00", "enabled": false}},
            "Seen": {"position": [196, 200], "scale": [0.4, 0.8, 1], "SpriteRenderer": {"Sprite": "White", "Color": "#ff0000"}})");
    const Ref<Camera> painter = Find<Camera>("Test/Painter");
    painter->SetTarget(target);
    // A whole frame passes and the target stays clear, because a disabled camera takes no part in
    // it.
    Step(1);
    EXPECT_TRUE(SameColor(target->Pixel(4, 8), Rgba::Clear()));

    // Render draws at once, with no step needed before the target is read.
    painter->Render();
    EXPECT_TRUE(SameColor(target->Pixel(4, 8), kRed));
    EXPECT_TRUE(SameColor(target->Pixel(12, 8), kGreen));
}

TEST_F(Sprites, LinesRunThroughTheirPoints) {
    Load(R"("Rope": {"position": [10, 10], "LineRenderer": {"Points": [[0, 0], [100, 0], [100, 60]], "Width": 4,
                                                             "Color": "#ff0000"}})");
    const Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(60, 10), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(110, 50), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(60, 20), Rgba::Black()));
    // Points count from the object at (10, 10), so the line runs from (10, 10) to (110, 70), and
    // half its width, 2, is added on every side.
    EXPECT_EQ(Find<LineRenderer>("Test/Rope")->WorldBounds(), (Bounds{{8, 8, 0}, {112, 72, 0}}));
}

// A rope is drawn where its ends stand in each frame: moving one end turns the strip with it.
TEST_F(Sprites, RopesFollowTheirEnds) {
    // The paths to the ends are relative to the rope, so they go up to its parent first.
    Load(R"("From": {"position": [20, 20]}, "To": {"position": [120, 20]},
            "Rope": {"RopeRenderer": {"Start": "../From", "End": "../To", "Width": 6, "Color": "#ff0000"}})");
    Ref<Texture> shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(70, 20), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(70, 26), Rgba::Black()));
    // Half the width, 3, is added around both ends: 20 - 3 = 17 and 120 + 3 = 123.
    EXPECT_EQ(Find<RopeRenderer>("Test/Rope")->WorldBounds(), (Bounds{{17, 17, 0}, {123, 23, 0}}));

    Find("Test/To")->SetPosition2D({20, 80});
    shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(20, 60), kRed));
    EXPECT_TRUE(SameColor(shot->Pixel(70, 20), Rgba::Black()));
    // Ends on one point, or an end gone, draw nothing.
    Find("Test/To")->SetPosition2D({20, 20});
    // With both ends on one point the strip has no length and no direction.
    shot = Snapshot();
    EXPECT_TRUE(SameColor(shot->Pixel(20, 20), Rgba::Black()));
}

TEST_F(Sprites, ZeroScaleAndZeroSizesAreHarmless) {
    // Three ways to reach a division by zero or an empty shape: a scale of 0, a camera of Size 0,
    // and a sliced sprite with no DrawSize.
    Load(R"("Flat": {"position": [80, 45], "scale": 0, "SpriteRenderer": {"Sprite": "White"}},
            "Blind": {"position": [80, 45, -10], "Camera": {"Size": 0, "Depth": 3}},
            "Nothing": {"position": [80, 45], "SpriteRenderer": {"Sprite": "White", "DrawMode": "Sliced"}})");
    Step(2);
    const Ref<Camera> blind = Find<Camera>("Test/Blind");
    // The result of a camera with no size has no set value here, but it must be a finite number.
    EXPECT_TRUE(std::isfinite(blind->ScreenToWorld({10, 10, 10}).x));
    // A screen of no size must also get through whole frames.
    Screen::SetResolution({0, 0}, false);
    Step(2);
    EXPECT_EQ(Find<SpriteRenderer>("Test/Flat")->WorldBounds().Size(), Vec3(0));
}
