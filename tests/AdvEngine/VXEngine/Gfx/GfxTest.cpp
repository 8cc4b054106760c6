/*
 * Takes screenshots from a camera that sees only a red background and compares the written files
 * byte by byte or by size, then checks how failed writes are reported and how the full-screen
 * choice is kept. Files are written in the background, so a test has to join the writers, or quit,
 * before it looks at the disk.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Gfx/Gfx.h"
#include "Engine/Graphics/Camera.h"

using namespace Engine;
using namespace VX;

namespace {

class GfxTest : public GameTest {
protected:
    // The picture mode is an option of the launch, so it is set in the constructor, before a test
    // calls Launch.
    GfxTest() { options.picture = PictureMode::Offscreen; }

    Ref<Camera> RedCamera() {
        return LoadScene(R"({"Camera": {"Background": "#ff0000"}})", "Shot")->GetComponent<Camera>();
    }

    std::string Shoot(const std::string& file, Gfx::Format format) {
        const std::filesystem::path path = data.Path() / file;
        Gfx::TakeScreenshotFromCamera(RedCamera(), 4, 2, path.string(), format);
        // Without the join the file might be missing or half written when it is read.
        Gfx::JoinWriters();
        return std::filesystem::exists(path) ? data.Read(file) : std::string();
    }
};

TEST_F(GfxTest, RawAndPpmScreenshotsAreBareRgbRows) {
    Launch();
    std::string red;
    // The explicit length of 3 keeps the two zero bytes, at which a plain C string would end.
    for (int pixel = 0; pixel < 8; ++pixel) red += std::string("\xff\x00\x00", 3);

    EXPECT_EQ(Shoot("shot.raw", Gfx::Format::RAW), red);
    EXPECT_EQ(Shoot("shot.ppm", Gfx::Format::PPM), "P6\n4 2\n255\n" + red);
    // Both logged sizes are 4 * 2 * 3 = 24 bytes, so the PPM header is not counted.
    EXPECT_EQ(CountLogged("of size 24"), 2);
    EXPECT_EQ(Shoot("shot.png", Gfx::Format::PNG).substr(1, 3), "PNG");
}

// One path is already a directory and the other lies in a folder that does not exist; the writer
// must not create that folder.
TEST_F(GfxTest, AFailedWriteIsLoggedWithItsNameAndLeavesNoFile) {
    Launch();
    const std::filesystem::path blocked = data.Path() / "taken";
    std::filesystem::create_directories(blocked);
    ExpectError("Could not write screenshot " + blocked.string());
    Gfx::TakeScreenshotFromCamera(RedCamera(), 4, 2, blocked.string(), Gfx::Format::RAW);
    ExpectError("no folder/shot.raw");
    Gfx::TakeScreenshotFromCamera(RedCamera(), 4, 2, (data.Path() / "no folder/shot.raw").string(), Gfx::Format::RAW);
    Gfx::JoinWriters();
    EXPECT_TRUE(std::filesystem::is_directory(blocked));
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "no folder"));
}

TEST_F(GfxTest, TheFullScreenChoiceIsTrueUntilSaved) {
    WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
    WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": ["VX.GameManager"]})");
    Launch("Boot");
    StepUntil([] { return GameManager::Instance()->AchievementsWorker() != nullptr; });
    const Ref<Gfx> gfx = Gfx::Instance();
    EXPECT_TRUE(gfx->IsFullScreen());
    gfx->SetIsFullScreen(false);
    EXPECT_FALSE(gfx->IsFullScreen());
}

} // namespace

namespace {

TEST_F(GfxTest, AScreenshotTakenJustBeforeQuitIsWrittenWhole) {
    Launch();
    const std::filesystem::path path = data.Path() / "last.ppm";
    Gfx::TakeScreenshotFromCamera(RedCamera(), 64, 64, path.string(), Gfx::Format::PPM);
    // Nothing joins the writers here, so quitting itself has to wait for the file: 13 header bytes
    // and 12288 of pixels.
    Quit();
    EXPECT_EQ(std::filesystem::file_size(path), std::string("P6\n64 64\n255\n").size() + 64 * 64 * 3);
}

} // namespace
