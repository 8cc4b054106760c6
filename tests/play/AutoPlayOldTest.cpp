#include "play/StoryTest.h"

#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "AdvEngine/VXEngine/Test/advAutoPlayOld.h"
#include "Engine/Input/InputInjection.h"

#include <sstream>

using namespace Engine;
using VX::advAutoPlay;
using VX::advAutoPlayOld;
using VX::CheatsManager;

namespace {

/// Plays the small story with the older play-through, which takes over from the newer one while its cheat is on.
class AutoPlayOld : public StoryTest {
protected:
    static void Switch(const char* cheat, bool on) { CheatsManager::Instance()->SetCheatOn(cheat, on); }
    static bool GateOpen() { return Executed("Sisters_Yard", "Gate"); }

    /// The pictures below "ScreenShots" in the data folder, by their path there.
    std::vector<std::string> Screenshots() const {
        std::vector<std::string> files;
        const std::filesystem::path folder = data.Path() / "ScreenShots";
        if (!std::filesystem::exists(folder)) return files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) files.push_back(std::filesystem::relative(entry.path(), folder).string());
        }
        std::ranges::sort(files);
        return files;
    }

    void StartOldPlayThrough() {
        old = advAutoPlayOld::Instance();
        ASSERT_TRUE(old);
        EXPECT_FALSE(old->Owner().IsActiveSelf()) << "it sleeps until its cheats call it";
        // Once the story is over the hint has nothing to say, and the older play-through keeps asking.
        AllowErrors("advMap::GetHint(): Can't find next action");
        Switch(CheatsManager::OldAutoPlayCheat, true);
        Switch(CheatsManager::AutoPlayCheat, true);
    }

    Ref<advAutoPlayOld> old;
};

TEST_F(AutoPlayOld, PlaysTheStoryToItsEndInsteadOfTheNewerOneAndStopsOnEscape) {
    Enter("Sisters_Hall");
    StartOldPlayThrough();
    EXPECT_TRUE(old->IsEnabled());
    EXPECT_FALSE(advAutoPlay::Instance()->IsEnabled) << "the newer play-through ignores the cheat now";
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 100);
    ASSERT_TRUE(StepUntil(GateOpen, 120)) << "stuck in " << CurrentRoom();

    // Items were taken and used, the close-up and the yard were visited, the memory's cutscene and the three
    // searches were skipped.
    for (const auto& [scene, action] : std::vector<std::pair<std::string, std::string>>{{"Sisters_Desk", "Matches"},
                                                                                        {"Sisters_Hall", "Casket"},
                                                                                        {"Sisters_Hall", "Lamp"},
                                                                                        {"Sisters_Yard", "Memory"},
                                                                                        {"Sisters_Shelf", "Done"},
                                                                                        {"Sisters_Frames", "Done"},
                                                                                        {"Sisters_Chest", "Done"}}) {
        EXPECT_TRUE(Executed(scene, action)) << scene << ":" << action;
    }
    StepSeconds(2);
    EXPECT_TRUE(old->IsEnabled()) << "it never ends by itself";

    input.PressKey(Key::Escape);
    EXPECT_FALSE(CheatsManager::Instance()->GetCheatOn(CheatsManager::AutoPlayCheat));
    EXPECT_FALSE(old->IsEnabled());
    EXPECT_FALSE(old->Owner().IsActiveSelf());
    Step();
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(AutoPlayOld, PhotographsEachPlaceOnceOnArrivalAndEveryActionThatStaysThere) {
    options.picture = PictureMode::Offscreen;
    Enter("Sisters_Hall");
    Switch(CheatsManager::OldAutoPlayCheat, true);
    Switch(CheatsManager::ScreenshotsPerLocationCheat, true);
    StartOldPlayThrough();
    EXPECT_TRUE(old->bTakeScreenshots);
    ASSERT_TRUE(StepUntil(GateOpen, 240)) << "stuck in " << CurrentRoom();
    StepSeconds(1);

    const std::vector<std::string> files = Screenshots();
    ASSERT_FALSE(files.empty());
    // Each picture lies in the folders of its location's first two name parts, numbered in order of taking.
    std::vector<std::string> arrivals;
    int number = 0;
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(file.starts_with("Sisters/"));
        EXPECT_TRUE(file.ends_with(".jpg"));
        const std::string name = std::filesystem::path(file).stem().string();
        const std::vector<std::string> parts = [&name] {
            std::vector<std::string> split;
            std::stringstream stream(name);
            for (std::string part; std::getline(stream, part, '_');) split.push_back(part);
            return split;
        }();
        ASSERT_GE(parts.size(), 2u);
        EXPECT_EQ(parts[1].size(), 4u) << "four digits";
        number = std::max(number, std::stoi(parts[1]));
        if (parts.size() == 2) arrivals.push_back(file);
    }
    EXPECT_EQ(number, old->ScreenshotCounter);
    EXPECT_EQ(static_cast<int>(files.size()), old->ScreenshotCounter);
    // The yard is entered four times, but pictured on arrival once.
    EXPECT_EQ(
        std::ranges::count_if(arrivals, [](const std::string& file) { return file.starts_with("Sisters/Yard/"); }), 1);
    EXPECT_TRUE(std::ranges::any_of(files, [](const std::string& file) { return file.ends_with("_Gate.jpg"); }))
        << "the gate opened in the yard";
    EXPECT_GT(old->LocationsScreensotCounter["Sisters_Yard"], 1);
}

} // namespace
