/*
 * Copies wallpapers into a pictures folder with ImageSaverStandalone and checks that the mobile
 * saver leaves that work undone. Source and target lie under the test's data path, and SetUp
 * points the saver at the target so that the copies land there. Save turns the callback into an
 * optional, which tells a false answer from none at all.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/MediaLibrary/ImageSaver.h"

#include <fstream>

using namespace VX::MediaLibrary;
using Target = VX::PlatformsManager::Target;

namespace {

class ImageSaverTest : public GameTest {
protected:
    void SetUp() override {
        Launch();
        std::filesystem::create_directories(source);
        ImageSaver::SetPicturesFolder(pictures);
    }

    void Picture(const std::filesystem::path& file, std::string_view bytes) const {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << bytes;
    }
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    /// Saves through the standalone kind and answers its result.
    std::optional<bool> Save(const std::string& name) {
        std::optional<bool> result;
        ImageSaverStandalone().SaveImageToGallery(name, source.string(), [&result](bool saved) { result = saved; });
        return result;
    }

    const std::filesystem::path source = data.Path() / "Wallpapers";
    const std::filesystem::path pictures = data.Path() / "Pictures";
};

} // namespace

TEST_F(ImageSaverTest, TheJpegIsCopiedOnceAndAPictureAlreadyThereIsKept) {
    Picture(source / "Gate.jpg", "jpeg");
    Picture(source / "Gate.png", "png");
    // With both kinds present the jpg is taken and the png left; the png serves where there is no
    // jpg, as for Lodge.
    EXPECT_EQ(Save("Gate"), true);
    EXPECT_EQ(Read(pictures / "Gate.jpg"), "jpeg");
    EXPECT_FALSE(std::filesystem::exists(pictures / "Gate.png"));

    // Other bytes are written over the copy so that a second copying would show; the save still
    // answers true.
    Picture(pictures / "Gate.jpg", "the player's own");
    EXPECT_EQ(Save("Gate"), true);
    EXPECT_EQ(Read(pictures / "Gate.jpg"), "the player's own");

    Picture(source / "Lodge.png", "png");
    EXPECT_EQ(Save("Lodge"), true);
    EXPECT_EQ(Read(pictures / "Lodge.png"), "png");
}

TEST_F(ImageSaverTest, AMissingPictureOrAFailedCopyAnswersFalse) {
    ExpectError("file null");
    // A missing source both logs an error and answers false, so a caller waiting for the callback
    // still gets one.
    EXPECT_EQ(Save("Nothing"), false);

    // The pictures folder is a file, so nothing can be copied into it.
    Picture(source / "Gate.jpg", "jpeg");
    Picture(data.Path() / "Blocked", "a file");
    ImageSaver::SetPicturesFolder(data.Path() / "Blocked");
    ExpectError("cannot be copied");
    EXPECT_EQ(Save("Gate"), false);
}

TEST_F(ImageSaverTest, PhonesSaveThroughTheirGalleryAndTheSaverDoesNothing) {
    VX::PlatformsManager::UseFactory(Target::Android);
    ImageSaver& saver = ImageSaverFactory::Build();
    // The factory returns a reference to the base type, so the cast shows which kind it built for
    // Android.
    EXPECT_NE(dynamic_cast<ImageSaverMobile*>(&saver), nullptr);
    Picture(source / "Gate.jpg", "jpeg");
    bool called = false;
    saver.SaveImageToGallery("Gate", source.string(), [&called](bool) { called = true; });
    saver.OpenGallery();
    EXPECT_FALSE(called);
    // SetUp names this folder but does not create it, so its absence shows that nothing was
    // written.
    EXPECT_FALSE(std::filesystem::exists(pictures));
    EXPECT_EQ(&ImageSaverFactory::Build(), &saver) << "made once for the run";
}
