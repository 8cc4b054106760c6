// Every shipped room, close-up, minigame and panel looks as drawing each frame whole makes it look: the kept drawing
// (only what changed, over and under kept pictures of the still layers) gives the same picture in every frame looked
// at, while the player arrives, waits and leaves.
#include "play/PlayTest.h"
#include "support/PictureTest.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Screen.h"

#include <vector>

using namespace Engine;

namespace {

/// A room, and what is opened over it in turn: close-ups and minigames, then panels.
struct Place {
    std::string room;
    std::vector<std::string> closeUps;
    std::vector<std::string> panels;
};

/// A chapter's places; the front end is the main menu and the panels opened over it.
struct Chapter {
    const char* name;
    std::vector<Place> places;
};

const std::vector<Chapter> kChapters{
    {"FrontEnd",
     {{"",
       {},
       {"Options", "Achievements", "Profiles", "NewProfile", "RenameProfile", "PromptDeleteProfile", "PromptEnterName",
        "ProfileExist", "Terms_Conditions", "RateApp", "UserReport", "UpdatePopUp", "BonusConten_NotAvaible",
        "Question", "GameComplete", "SwitchError", "PanelDownloading", "PopUpDownload"}}}},
    {"Intro",
     {{"Intro_Room", {}, {"Pause", "Map_Intro", "Diary_Intro", "Walkthrough"}},
      {"Intro_Hall", {"Intro_Peephole"}, {}},
      {"Intro_Table", {}, {}}}},
    {"Gate",
     {{"Gate_Start", {"Gate_DollZoom"}, {"Map_Gate", "Diary_Gate"}},
      {"Gate_Courtyard", {"Gate_Photograph"}, {}},
      {"Gate_Gate", {"Gate_Lodge_AHO"}, {}},
      {"Gate_Lodge", {}, {}},
      {"Gate_Shed", {}, {}}}},
    {"Sisters",
     {{"Sisters_Livingroom", {"Sisters_Living_Room_Zoom", "Sisters_ClockTopZoom"}, {"Map_Sisters", "Diary_Sisters"}},
      {"Sisters_Corridor_02", {"Sisters_Locker_Zoom"}, {}},
      {"Sisters_AquariumHO", {}, {}}}},
    {"Mothers", {{"Mothers_Hall", {"Mothers_Drawer"}, {"Map_Mothers", "Diary_Mothers"}}, {"Mothers_Table", {}, {}}}},
    {"Admissions",
     {{"Admissions_Entrance", {"Admissions_Secretary"}, {"Map_Admissions", "Diary_Admissions"}},
      {"Admissions_Left_Corridor", {}, {}}}},
};

/// Looks at the picture this often while a place comes, and for this long once it has come.
constexpr int kEveryFrames = 8;
constexpr int kWatchedFrames = 32;
/// A still run above a changing layer is laid over it as one picture, which blends as the run's own layers do but
/// rounds once where they round each: parts of a pixel there may differ by this many steps of 255. Everything
/// else is the same byte for byte.
constexpr int kRounding = 2;

class ShippedScreens : public PlayTest, public testing::WithParamInterface<Chapter> {
protected:
    ShippedScreens() {
        options.picture = PictureMode::Offscreen;
        options.size = Vec2i(1280, 720);
    }

    /// Compares the picture of the frame just drawn with the same frame drawn whole.
    void Look(std::string_view where) {
        ++looks_;
        EXPECT_TRUE(SameAsDrawnWhole(kRounding)) << where;
    }

    /// Steps, looking every few frames.
    void Watch(std::string_view where, int frames = kWatchedFrames) {
        for (int frame = 1; frame <= frames; ++frame) {
            Step();
            if (frame % kEveryFrames == 0) Look(where);
        }
    }

    /// Steps until the condition holds, looking on the way, then watches.
    void Arrive(std::string_view where, const std::function<bool()>& condition) {
        int frame = 0;
        ASSERT_TRUE(StepUntil(
            [&] {
                if (++frame % kEveryFrames == 0) Look(where);
                return condition();
            },
            30))
            << where;
        Watch(where);
    }

    void GoTo(const std::string& room) {
        VX::GameManager::Instance()->StartLevel(room, /*bFader=*/true, false, false, /*bUnloadAllPanels=*/true, false,
                                                false);
        Arrive(room, [&] { return CurrentRoom() == room; });
        Settle();
        Watch(room);
    }

    void OpenCloseUp(const std::string& room, const std::string& closeUp) {
        VX::GameManager::Instance()->StartLevel(closeUp, /*bFader=*/false, /*bWindowZoom=*/true, /*bZoom=*/true,
                                                /*bUnloadAllPanels=*/false, false, false);
        Arrive(closeUp, [&] { return CurrentRoom() == closeUp; });
        Settle();
        VX::GameManager::Instance()->CloseZoom(closeUp, /*instant=*/false);
        Arrive(closeUp + " closing", [&] { return !VX::ScenesLoader::IsSceneLoaded(closeUp); });
        Settle();
        ASSERT_EQ(CurrentRoom(), room);
    }

    void OpenPanel(const std::string& panel) {
        VX::GameScenesManager::Instance()->LoadPanel(panel);
        Arrive(panel, [&] { return VX::ScenesLoader::IsSceneLoaded(panel); });
        VX::GameScenesManager::Instance()->UnloadByName(panel, false);
        Arrive(panel + " closing", [&] { return !VX::ScenesLoader::IsSceneLoaded(panel); });
    }

    int looks_ = 0;
};

TEST_P(ShippedScreens, LookTheSameAsDrawnWholeInEveryFrame) {
    const Chapter& chapter = GetParam();
    const Place& first = chapter.places.front();
    if (first.room.empty()) {
        Launch("Boot");
        // The logos, the loading panel and the menu as they come.
        Arrive("Boot", [] {
            return VX::ScenesLoader::IsSceneLoaded("MainMenu") && !VX::ScenesLoader::IsSceneLoaded("LoadingPanel");
        });
        AgreeToTerms();
        Watch("MainMenu");
    } else {
        Enter(first.room);
    }
    for (const Place& place : chapter.places) {
        if (!place.room.empty() && place.room != CurrentRoom()) GoTo(place.room);
        for (const std::string& closeUp : place.closeUps) OpenCloseUp(place.room, closeUp);
        for (const std::string& panel : place.panels) OpenPanel(panel);
    }
    EXPECT_GT(looks_, 20);
}

void PrintTo(const Chapter& chapter, std::ostream* out) { *out << chapter.name; }

INSTANTIATE_TEST_SUITE_P(Chapters, ShippedScreens, testing::ValuesIn(kChapters),
                         [](const testing::TestParamInfo<Chapter>& chapter) { return chapter.param.name; });

} // namespace
