/*
 * Follows pictures from their files to the screen and back: when their texels are loaded, dropped
 * and read again, how files are encoded and decoded, and how edits reach the drawn frame. Most
 * tests write content first and then load a scene, because the game reads that content as it runs.
 * Loading, unloading and drawing move on with Step, so the state of a texture is checked between
 * steps. Texels are RGBA bytes with rows from the bottom, both in textures and in the codec.
 */
#include "support/PictureTest.h"

#include "Engine/Graphics/SpriteRenderer.h"

#include <cstdlib>

using namespace Engine;

using Pictures = PictureTest;

// Two scenes share one picture. It stays loaded while either scene uses it and goes with the
// second unload, although the test still holds a reference to the texture.
TEST_F(Pictures, DecodeWhileTheSceneLoadsAndLeaveWithItsLastUser) {
    WritePicture("Art/Hall", {64, 32}, {0, 0, 1, 1});
    WriteScene("East", R"({"SpriteRenderer": {"Sprite": "Art/Hall"}})");
    WriteScene("West", R"({"children": {"Wall": {"SpriteRenderer": {"Sprite": "Art/Hall"}}}})");
    Launch();
    const auto east = Scenes::LoadAsync("East");
    Scenes::LoadAsync("West");
    // One step finishes both loads, pictures included.
    Step();
    ASSERT_TRUE(east->Succeeded());
    const Ref<Texture> hall = Find<SpriteRenderer>("East")->Sprite()->Texture();
    EXPECT_TRUE(hall->IsLoaded());
    EXPECT_EQ(hall->Size(), Vec2i(64, 32));

    Scenes::UnloadAsync("East");
    Step();
    EXPECT_TRUE(hall->IsLoaded());
    Scenes::UnloadAsync("West");
    Step();
    // The reference in the test keeps the object alive but does not count as a user of its texels.
    EXPECT_FALSE(hall->IsLoaded());
    // A later user reads it again.
    EXPECT_EQ(hall->Pixel(3, 3), (Rgba{0, 0, 1, 1}));
}

TEST_F(Pictures, OnceOnTheCardAContentPictureReadsItsFileAgainForItsReaders) {
    constexpr Rgba kBlue{0, 0, 1, 1};
    constexpr Rgba kRed{1, 0, 0, 1};
    WritePicture("Art/Hall", {64, 32}, kBlue);
    WritePicture("Art/Paint", {8, 8}, Rgba::White());
    LoadScene(fmt::format(R"({{"children": {{{},
        "Hall": {{"position": [40, 45], "SpriteRenderer": {{"Sprite": "Art/Hall"}}}},
        "Paint": {{"position": [120, 45], "SpriteRenderer": {{"Sprite": "Art/Paint"}}}}}}}})",
                          CameraJson()));
    const Ref<Texture> hall = Find<SpriteRenderer>("Test/Hall")->Sprite()->Texture();
    const Ref<Texture> paint = Find<SpriteRenderer>("Test/Paint")->Sprite()->Texture();
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) paint->SetPixel(x, y, kRed);
    }
    // SetPixel changes the texels in memory, and Apply sends them to be drawn.
    paint->Apply();
    Step();
    // Once drawn, a picture that came from a file gives up its copy in memory, as the file can
    // supply it again.
    EXPECT_FALSE(hall->IsInMemory());
    EXPECT_EQ(hall->Size(), Vec2i(64, 32));
    EXPECT_FALSE(hall->IsInMemory()) << "its size is known without its texels";
    // A written picture has nothing to read again: its texels stay.
    EXPECT_TRUE(paint->IsInMemory());
    EXPECT_EQ(paint->Pixel(0, 0), kRed);

    EXPECT_TRUE(SameColor(PixelAt(40, 45), kBlue));
    // Asking for a texel brings the file's texels back into memory, and the picture still draws as
    // before.
    EXPECT_EQ(hall->Pixel(3, 3), kBlue);
    EXPECT_TRUE(hall->IsInMemory());
    EXPECT_TRUE(SameColor(PixelAt(40, 45), kBlue));
    EXPECT_TRUE(SameColor(PixelAt(120, 45), kRed));
}

TEST_F(Pictures, FilesDecodeUprightWithTheirAlpha) {
    // Rows from the bottom: blue below, red above, and one texel half transparent.
    constexpr Vec2i kSize{16, 16};
    std::vector<uint8_t> texels;
    for (int y = 0; y < kSize.y; ++y) {
        for (int x = 0; x < kSize.x; ++x)
            texels.insert(texels.end(), {uint8_t(y < 8 ? 0 : 255), 0, uint8_t(y < 8 ? 255 : 0), 255});
    }
    // Byte 3 is the alpha of texel (0, 0), the lower left corner.
    texels[3] = 128;
    for (const PictureCodec::Format format : {PictureCodec::Format::Png, PictureCodec::Format::Jpeg}) {
        const bool png = format == PictureCodec::Format::Png;
        SCOPED_TRACE(png ? "PNG" : "JPEG");
        const PictureCodec::Picture picture = PictureCodec::Decode(PictureCodec::Encode(kSize, texels, format));
        ASSERT_EQ(picture.size, kSize) << picture.error;
        // Four bytes a texel: at(3, 12, 2) reads byte (12 * 16 + 3) * 4 + 2 = 782. The cast to int
        // makes failures print numbers and not characters.
        const auto at = [&](int x, int y, int part) { return int(picture.texels[(y * kSize.x + x) * 4 + part]); };
        // JPEG is lossy, so colours may be off by 8. The samples lie well inside each half, and a
        // picture turned upside down would swap red and blue.
        EXPECT_NEAR(at(3, 3, 2), 255, 8);
        EXPECT_NEAR(at(3, 3, 0), 0, 8);
        EXPECT_NEAR(at(3, 12, 0), 255, 8);
        EXPECT_NEAR(at(3, 12, 2), 0, 8);
        // A JPEG has no alpha: it comes out opaque.
        EXPECT_EQ(at(0, 0, 3), png ? 128 : 255);
        EXPECT_EQ(at(5, 5, 3), 255);
    }
}

// Both a plain file address and one inside an archive lead to the same picture in the package
// folder. A file that is absent and one that cannot be decoded fail with different messages.
TEST_F(Pictures, FileAddressesReadFromThePackageFolder) {
    std::vector<uint8_t> texels(2 * 2 * 4, 255);
    content.Write("package/Logos/Mark.png", PictureCodec::Encode({2, 2}, texels, PictureCodec::Format::Png));
    content.Write("package/Logos/Bad.png", "nonsense");
    Launch();
    const auto fromFolder = Texture::Request("file:///opt/game/package/Logos/Mark.png");
    const auto fromArchive = Texture::Request("jar:file:///data/app/base.apk!/assets/Logos/Mark.png");
    const auto missing = Texture::Request("file:///opt/game/package/Logos/None.png");
    const auto damaged = Texture::Request("file:///opt/game/package/Logos/Bad.png");
    // A request answers later, not within the call, so its result is read after the wait.
    EXPECT_FALSE(fromFolder->IsDone());
    ASSERT_TRUE(WaitUntil([&] { return fromFolder->IsDone() && fromArchive->IsDone() && damaged->IsDone(); }));
    EXPECT_EQ(fromFolder->texture->Size(), Vec2i(2, 2));
    EXPECT_EQ(fromArchive->texture->Pixel(1, 1), Rgba::White());
    EXPECT_TRUE(missing->Failed());
    EXPECT_THAT(missing->Error(), testing::HasSubstr("There is no picture at"));
    EXPECT_THAT(damaged->Error(), testing::HasSubstr("is not a picture"));
}

TEST_F(Pictures, TheLastFrameIsSavedWhenTheRunEnds) {
    WritePicture("White", {20, 20}, Rgba::White());
    // The path is set before the scene loads, so the run has it from the start.
    options.screenshot = data.Path() / "last.png";
    LoadScene(fmt::format(
        R"({{"children": {{{}, "Square": {{"position": [80, 45], "SpriteRenderer": {{"Sprite": "White", "Color": "#ff0000"}}}}}}}})",
        CameraJson()));
    Step(2);
    // The square moves just before the final step. Red at (10, 10) and none at (80, 45) then prove
    // that the file holds the last frame and not an earlier one.
    Find("Test/Square")->SetLocalPosition2D({10, 10});
    Step();
    Quit();
    // The file is read after Quit, since the picture is written as the run ends.
    std::ifstream in(options.screenshot, std::ios::binary);
    const PictureCodec::Picture picture = PictureCodec::Decode(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_EQ(picture.size, kScreen);
    const auto red = [&](int x, int y) { return picture.texels[(y * kScreen.x + x) * 4]; };
    EXPECT_EQ(red(10, 10), 255);
    EXPECT_EQ(red(80, 45), 0);
}

TEST_F(Pictures, WithoutADisplayAWindowFailsWithAHint) {
    const char* display = std::getenv("DISPLAY");
    // The value is copied because the pointer from getenv may not survive the changes to the
    // environment below.
    const std::string saved = display ? display : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    options.picture = PictureMode::Window;
    try {
        Launch();
        // Reached only if Launch did not throw, which is itself the failure.
        ADD_FAILURE() << "A window opened without a display";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("--offscreen"));
    }
    // DISPLAY is put back only if it was set, as an empty value is not the same as none.
    if (display) setenv("DISPLAY", saved.c_str(), 1);
}

// A brush that writes a few rows sends only them: what it wrote shows, the rest stays as it was, and a row made
// clear shows what lies behind it, as the whole picture sent again would.
TEST_F(Pictures, RowsSentAloneShowAsTheWholePictureSentAgainWould) {
    constexpr Rgba kBlue{0, 0, 1, 1};
    constexpr Rgba kRed{1, 0, 0, 1};
    WritePicture("Art/Wall", {16, 16}, Rgba::White());
    LoadScene(fmt::format(R"({{"children": {{{},
        "Wall": {{"position": [120, 45], "SpriteRenderer": {{"Sprite": "Art/Wall", "SortingOrder": 0}}}},
        "Paint": {{"position": [120, 45], "SpriteRenderer": {{"Sprite": "Art/Wall", "SortingOrder": 1}}}}}}}})",
                          CameraJson()));
    // The sprite from the scene only fills the place until the one made here takes over. The
    // sprite is centred on (120, 45) at one texel a pixel, so row r shows at 37 + r: row 4 at 41,
    // row 12 at 49.
    const Ref<SpriteRenderer> renderer = Find<SpriteRenderer>("Test/Paint");
    const Ref<Texture> paint = Texture::Create({16, 16}, "Paint");
    renderer->SetSprite(Sprite::Create(paint, {0, 0, 16, 16}, {0.5f, 0.5f}, 1, "Paint"));
    const auto fill = [&](int first, int count, Rgba color) {
        for (int y = first; y < first + count; ++y) {
            for (int x = 0; x < 16; ++x) paint->SetPixel(x, y, color);
        }
    };
    fill(0, 16, kBlue);
    paint->Apply();
    Step();
    ASSERT_TRUE(SameColor(PixelAt(120, 41), kBlue));
    ASSERT_TRUE(SameColor(PixelAt(120, 49), kBlue));

    // The top rows, in two strokes before one draw.
    fill(10, 2, kRed);
    // The strokes cover rows 10 to 11 and 13 to 14. Row 12 between them shows at 49 and must stay
    // blue.
    paint->ApplyRows(10, 2);
    fill(13, 2, kRed);
    paint->ApplyRows(13, 2);
    Step();
    EXPECT_TRUE(SameColor(PixelAt(120, 47), kRed)) << "the rows written show";
    EXPECT_TRUE(SameColor(PixelAt(120, 50), kRed));
    EXPECT_TRUE(SameColor(PixelAt(120, 49), kBlue)) << "the row between the strokes stays";
    EXPECT_TRUE(SameColor(PixelAt(120, 41), kBlue)) << "the rows not written stay";

    // The bottom rows made clear: the white wall behind shows through them.
    fill(0, 6, Rgba{0, 0, 0, 0});
    // Rows 0 to 5 show at 37 to 42, so 39 is clear while 47, in row 10, keeps its red.
    paint->ApplyRows(0, 6);
    Step();
    EXPECT_TRUE(SameColor(PixelAt(120, 39), Rgba::White()));
    EXPECT_TRUE(SameColor(PixelAt(120, 47), kRed));

    // Rows sent with nothing before them on the card: the whole picture goes.
    paint->Resize({16, 16});
    fill(0, 16, kRed);
    // Only row 0 is named, yet row 8 at pixel 45 must be red too: after Resize there is no earlier
    // picture to add rows to.
    paint->ApplyRows(0, 1);
    Step();
    EXPECT_TRUE(SameColor(PixelAt(120, 45), kRed));
}
