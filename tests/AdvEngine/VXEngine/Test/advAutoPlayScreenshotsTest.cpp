#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Engine/Services/Files/Folders.h"
#include "support/TemporaryFolder.h"

using namespace Engine;
using VX::advAutoPlay;
using VX::CheatsManager;
namespace fs = std::filesystem;

namespace {

/// A mill's wheel room with two side actions for the play-through to do, one of which shows a tutorial panel, and a
/// note that collects a diary fact. The zone list of sorted pictures is read from the folder the test works in.
class AutoPlayScreenshots : public GameManagerFixture {
protected:
    AutoPlayScreenshots() {
        options.picture = Engine::PictureMode::Offscreen;
        options.size = {160, 90};
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors"})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Bell", "_name": "Bell", "_sceneName": "Mill_Wheel",
             "_bImportant": false},
            {"$type": "Adv.advAction", "$name": "Shutter", "_name": "Shutter", "_sceneName": "Mill_Wheel",
             "_bImportant": false},
            {"$type": "Adv.advAction", "$name": "Note", "_name": "Note", "_sceneName": "Mill_Wheel",
             "_bImportant": false},
            {"$type": "Adv.advAction", "$name": "Lever", "_name": "Lever", "_sceneName": "Wheel",
             "_bImportant": false}]})");
        WriteResource("Facts_Mill.json", R"({"$type": "VX.Collection", "_name": "Facts_Mill", "Items": [
            {"$type": "VX.CollectionItem", "$name": "Note", "_name": "Note", "_collection": "Facts_Mill"}]})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
            "Singletons": ["VX.GameManager", "Adv.ActionListManager"]})");
        WriteScene("Mill_Wheel", R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Bell": {"template": "Adventure/Zone", "position": [300, 400], "with": {"Action": "Actions#Bell"}},
            "Shutter": {"template": "Adventure/Zone", "position": [900, 300], "with": {"Action": "Actions#Shutter"},
                        "advInteraction": {"Action": ".", "actions": [
                          {"$type": "Adv.advActionShowTutorialPanel", "textID": "Tutorials/Shutter"}]}},
            "Note": {"template": "Adventure/Zone", "position": [600, 200], "with": {"Action": "Actions#Note"},
                     "advActionMB": {"ManualExecute": true},
                     "advInteraction": {"Action": ".", "actions": [
                       {"$type": "Adv.advActionCollectItem", "collection": "Facts_Mill",
                        "item": "Facts_Mill#Note"}]}}}})");
        WriteScene("Wheel", R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Lever": {"template": "Adventure/Zone", "position": [300, 400], "with": {"Action": "Actions#Lever"}}}})");
        // The room has no tutorials and no story line: the panel's text and the hint's search only say so.
        AllowErrors("Не задан Tutorial Manager");
        AllowErrors("ShowTutorialPanel: Can't get gameplay menu root for tutorial panel!");
        AllowErrors("advMap::GetHint()");
        previousFolder_ = fs::current_path();
        fs::current_path(working.Path());
    }
    ~AutoPlayScreenshots() override { fs::current_path(previousFolder_); }

    void Open(const std::string& level) {
        Start();
        game->StartLevel(level, /*bFader=*/false, false, false, /*bUnloadAllPanels=*/true, false, false);
        ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == level; }, 5));
        Step(2);
    }

    /// Switches the screenshot cheat and the play-through on, and plays until the play-through has nothing to do.
    void PlayWith(const char* screenshotCheat) {
        bool completed = false;
        advAutoPlay::Instance()->OnAutoPlayCompleted.Add(Callback<>([&] { completed = true; }));
        CheatsManager::Instance()->SetCheatOn(screenshotCheat, true);
        CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, true);
        EXPECT_TRUE(StepUntil([&] { return completed; }, 30));
        CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, false);
    }

    /// The pictures below "ScreenShots" of the developer folder, as paths below it, sorted.
    static std::vector<std::string> Pictures(const char* folder = "ScreenShots") {
        std::vector<std::string> found;
        const fs::path root = Engine::Folders::Developer() / folder;
        if (!fs::exists(root)) return found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file()) found.push_back(fs::relative(entry.path(), root).generic_string());
        std::ranges::sort(found);
        return found;
    }

    static bool Executed(const char* name) {
        return Adv::advActionsManager::GetInstance()->GetAction("Mill_Wheel", name)->GetExecuted();
    }

    const TemporaryFolder working;

private:
    fs::path previousFolder_;
};

TEST_F(AutoPlayScreenshots, OnePerLocationPhotographsTheRoomOnceThoughItsActionsChangeIt) {
    Open("Mill_Wheel");
    PlayWith(CheatsManager::ScreenshotsPerLocationCheat);
    EXPECT_TRUE(Executed("Bell"));
    EXPECT_TRUE(Executed("Shutter"));
    EXPECT_THAT(Pictures(), testing::ElementsAre("Mill/000000A-Wheel-0001.png"))
        << "the first picture of the run counts 1, in the folder of the name's first part";
    EXPECT_EQ(advAutoPlay::Instance()->LocationsScreensotCounter["Mill_Wheel"], 1);
}

TEST_F(AutoPlayScreenshots, AfterEveryActionAPictureFollowsEachActionButOneThatShowsATutorialPanel) {
    Open("Mill_Wheel");
    PlayWith(CheatsManager::ScreenshotsPerActionCheat);
    ASSERT_TRUE(Executed("Shutter"));
    // The first look, the bell; the shutter shows a tutorial panel and makes no picture by itself.
    EXPECT_THAT(Pictures(), testing::ElementsAre("Mill/0001-000A-Wheel.png", "Mill/0002-000A-Wheel.png"));
}

TEST_F(AutoPlayScreenshots, AChangeOfWhatTheRoomShowsMakesAPictureDueAfterEveryAction) {
    Open("Mill_Wheel");
    // The note's zone is run by code alone, here along with the shutter: the room then shows another state.
    Adv::advActionsManager::OnActionExecute.Add(Callback<Ref<Adv::advAction>>([](Ref<Adv::advAction> action) {
        if (action->ActionName() == "Shutter")
            Adv::advActionsManager::GetInstance()->GetAction("Mill_Wheel", "Note")->SetExecuted(true);
    }));
    PlayWith(CheatsManager::ScreenshotsPerActionCheat);
    EXPECT_EQ(advAutoPlay::Instance()->LevelDependExternalActions["Mill_Wheel"].actions.size(), 1u);
    EXPECT_THAT(Pictures(), testing::ElementsAre("Mill/0001-000A-Wheel.png", "Mill/0002-000A-Wheel.png",
                                                 "Mill/0003-000A-Wheel.png"));
}

TEST_F(AutoPlayScreenshots, SortedByZonesTheZoneListPlacesThePicture) {
    fs::create_directories(working.Path() / "ScreenShots");
    std::ofstream(working.Path() / "ScreenShots" / "LocationsByZone.txt")
        << "Mill_Other\r\nnewzone:Riverside\nMill_Wheel\n\nnewzone:\n";
    Open("Mill_Wheel");
    PlayWith(CheatsManager::ScreenshotsByZoneCheat);
    EXPECT_THAT(Pictures(), testing::ElementsAre("Mill/Riverside/000000A-Wheel-0001.png"));
    const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance();
    EXPECT_EQ(autoPlay->ZoneOfLocation("Mill_Other"), "unknown") << "before the first zone line";
    EXPECT_EQ(autoPlay->ZoneOfLocation("newzone:"), "Riverside") << "eight characters name a location";
    EXPECT_EQ(autoPlay->ZoneOfLocation("Gate_Yard"), "unknown");
}

TEST_F(AutoPlayScreenshots, WithoutAZoneListEveryLocationIsInUnknown) {
    ExpectError("ScreenShots\\LocationsByZone.txt is not exist! You need to create and fill file first!");
    Open("Mill_Wheel");
    PlayWith(CheatsManager::ScreenshotsByZoneCheat);
    EXPECT_THAT(Pictures(), testing::ElementsAre("Mill/unknown/000000A-Wheel-0001.png"));
}

TEST_F(AutoPlayScreenshots, ALocationNameOfOnePartGetsNoPicture) {
    // Each pass finds it due again: the first one and the one after the lever.
    ExpectError("Неверное имя для локации. Должно состоять из минимум 2х частей: Wheel", 2);
    Open("Wheel");
    PlayWith(CheatsManager::ScreenshotsPerLocationCheat);
    EXPECT_THAT(Pictures(), testing::IsEmpty());
}

TEST_F(AutoPlayScreenshots, ZoomsOfALocationGoOnPastTheLetterTable) {
    Open("Mill_Wheel");
    const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance();
    std::vector<std::string> names;
    names.push_back(autoPlay->ScreenshotFileName("Mill_Wheel", ""));
    for (int zoom = 1; zoom <= 9; ++zoom)
        names.push_back(autoPlay->ScreenshotFileName("Mill_Wheel", "Mill_Wheel_Zoom" + std::to_string(zoom)));
    names.push_back(autoPlay->ScreenshotFileName("Mill_Gate", "Mill_Wheel_Zoom1"));
    EXPECT_THAT(names,
                testing::ElementsAre("Mill/000000A-Wheel-0000", "Mill/000000B-Wheel-0000", "Mill/000000C-Wheel-0000",
                                     "Mill/000000D-Wheel-0000", "Mill/000000E-Wheel-0000", "Mill/000000F-Wheel-0000",
                                     "Mill/000000G-Wheel-0000", "Mill/000000H-Wheel-0000", "Mill/000000I-Wheel-0000",
                                     "Mill/000000J-Wheel-0000", "Mill/000001B-Gate-0000"));
}

TEST_F(AutoPlayScreenshots, AFactsPictureOutlinesEachFactZoneOnce) {
    Open("Mill_Wheel");
    const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance();
    game->StartRoutine(autoPlay->CreateFactsScreenshots());
    Step();
    EXPECT_EQ(FindComponents<LineRenderer>().size(), 4u) << "a cyan square around the note";
    Step(10);
    EXPECT_THAT(Pictures("ScreenShotsFacts"), testing::ElementsAre("0_Mill_Wheel.png"));
    EXPECT_EQ(CountLogged("Screenshot file name = 0_Mill_Wheel"), 1);
    StepSeconds(0.5);
    EXPECT_TRUE(FindComponents<LineRenderer>().empty()) << "the square goes with the picture";

    game->StartRoutine(autoPlay->CreateFactsScreenshots());
    Step(10);
    EXPECT_EQ(Pictures("ScreenShotsFacts").size(), 1u) << "the note was pictured already";
}

} // namespace
