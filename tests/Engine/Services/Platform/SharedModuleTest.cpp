#include "Engine/Services/Platform/SharedModule.h"
#include "Engine/Graphics/PictureFiles.h"
#include "Engine/Media/MediaCodecs.h"
#include "Engine/Services/Bundles/ZipLibrary.h"
#include "Engine/Services/Net/HttpTransport.h"
#include "Engine/UI/TextSetter.h"

#include "support/GameTest.h"

using namespace Engine;

namespace {

class SharedModuleTest : public GameTest {
protected:
    SharedModuleTest() { Launch(); }
};

// The modules that the build puts beside the program hand out their entry points.
TEST_F(SharedModuleTest, OpensTheModulesBesideTheProgram) {
    // The sound module's entry is named here, as its header brings in the sound library's own.
    const std::vector<std::pair<std::string, const char*>> modules = {
        {"mournvale_pictures", PictureFiles::kEntry}, {"mournvale_zip", ZipLibrary::kEntry},
        {"mournvale_sound", "MournValeOpenAl"},       {"mournvale_media", MediaCodecs::kEntry},
        {"mournvale_net", HttpTransport::kEntry},     {"mournvale_text", UI::TextSetter::kEntry},
    };
    for (const auto& [name, entry] : modules) EXPECT_NE(SharedModule::Entry(name, entry), nullptr) << name;
    EXPECT_NE(PictureFiles::Get(), nullptr);
    EXPECT_NE(ZipLibrary::Get(), nullptr);
    EXPECT_NE(MediaCodecs::Get(), nullptr);
    EXPECT_NE(UI::TextSetter::Get(), nullptr);
}

// A module that is missing, or lacks its entry point, is reported and leaves the caller without it.
TEST_F(SharedModuleTest, ReportsAMissingModuleOrEntry) {
    ExpectError("The module mournvale_absent could not be opened");
    EXPECT_EQ(SharedModule::Entry("mournvale_absent", "Anything"), nullptr);
    ExpectError("has no NoSuchEntry");
    EXPECT_EQ(SharedModule::Entry("mournvale_media", "NoSuchEntry"), nullptr);
    EXPECT_NE(SharedModule::Entry("mournvale_media", MediaCodecs::kEntry), nullptr) << "an earlier failure is not kept";
}

} // namespace
