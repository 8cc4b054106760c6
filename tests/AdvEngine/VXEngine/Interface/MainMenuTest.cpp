/*
 * Starts main menu scenes and watches what their start changes: the replay mode, the first-load
 * flag, the profile label, the developer buttons and the start event. The fixture launches the
 * game and waits for the profile, which the menu's label shows. Further cases start a menu with no
 * labels, let a subscriber throw in the middle of the start, and click the map button with no
 * location set.
 */
#include "AdvEngine/VXEngine/Interface/MainMenu.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "support/GameTest.h"

using namespace VX;

namespace {

// The names in the MainMenu block refer to the children below. Debug and Reset are bare objects,
// as just their active state is looked at.
constexpr std::string_view kMenu = R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "MainMenu": {
    "ProfileNameLabel": "Name", "DebugPanelButton": "Debug", "ResetProfileButton": "Reset"},
    "children": {"Name": {"Text": {}}, "Debug": {}, "Reset": {}}})";

class MainMenuHook : public GameTest {
protected:
    void SetUp() override {
        Launch();
        bool ready = false;
        // Init reports through a callback, so frames have to run until it has come; a menu loaded
        // earlier could find no profile to show.
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    }
};

TEST_F(MainMenuHook, EachStartLeavesReplayShowsTheProfileAndTellsTheGame) {
    int starts = 0;
    MainMenu::OnMainMenuStart.Add([&] { ++starts; });
    // Replay is switched on first, so that finding it off after the load proves the menu's start
    // cleared it.
    GameManager::Instance()->SetIsSingleLevelMode(true);
    EXPECT_TRUE(MainMenu::GetIsFirstLoad());
    LoadScene(kMenu, "Menu");
    Step();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(MainMenu::GetIsFirstLoad());
    EXPECT_FALSE(GameManager::Instance()->IsSingleLevelMode());
    EXPECT_TRUE(vxApplication::IsAppLoaded());
    EXPECT_EQ(Find<UI::Text>("Menu/Name")->GetText(), Profile::GetSelectedProfile());
    // The developer buttons show only with the developer cheat on.
    EXPECT_FALSE(Find("Menu/Debug")->IsActiveSelf());
    EXPECT_FALSE(Find("Menu/Reset")->IsActiveSelf());
    Profile::OnProfileSelected.Raise("ARCHIVIST");
    EXPECT_EQ(Find<UI::Text>("Menu/Name")->GetText(), "ARCHIVIST");

    // The cheat comes on after the first menu has started, so the second menu picks it up in its
    // own start while the first has to be told through OnMobileCheatActivate.
    CheatsManager::Instance()->SetCheatOn(MainMenu::DebugCheat, true);
    // Loaded under another name because the first menu stays in place and is looked up again
    // below.
    LoadScene(kMenu, "Again");
    Step();
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(Find("Again/Debug")->IsActiveSelf());
    Find<MainMenu>("Menu")->OnMobileCheatActivate();
    EXPECT_TRUE(Find("Menu/Debug")->IsActiveSelf());
}

TEST_F(MainMenuHook, AMenuWithoutItsLabelsOnlyResetsTheCursorAndTellsTheGame) {
    int starts = 0;
    MainMenu::OnMainMenuStart.Add([&] { ++starts; });
    LoadScene(R"({"MainMenu": {}})", "Bare");
    Step();
    EXPECT_EQ(starts, 1);
}

TEST_F(MainMenuHook, ASubscriberThatFailsEndsTheStartShowsTheErrorLabelAndTheGameGoesOn) {
    std::vector<std::string> calls;
    MainMenu::OnMainMenuStart.Add([&] { calls.push_back("first"); });
    MainMenu::OnMainMenuStart.Add([&] {
        calls.push_back("failing");
        throw std::runtime_error("no session");
    });
    MainMenu::OnMainMenuStart.Add([&] { calls.push_back("after"); });
    // The start's own line, then the exception itself, logged on the menu.
    ExpectError(">>>>> [MainMenu.Start()]. Exception: no session");
    ExpectError("no session");
    // The label starts inactive, so seeing it active later can be put down to the failed start.
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "MainMenu": {"ErrorLabel": "Error"},
        "children": {"Error": {"active": false}}})",
              "Menu");
    Step();
    EXPECT_THAT(calls, testing::ElementsAre("first", "failing")) << "the start ends at the failing subscriber";
    EXPECT_TRUE(Find("Menu/Error")->IsActiveSelf());
    Step(3);
    EXPECT_TRUE(Find("Menu"));
}

TEST_F(MainMenuHook, TheMapButtonNeedsAPlaceOnTheMapAndStaysShutInReplay) {
    LoadScene(R"({"Canvas": {}, "children": {"Map": {"Image": {}, "Button": {}, "ButtonBase": {},
        "advMapButton": {}}}})");
    Step(3);
    Find<UI::Button>("Test/Map")->OnClick.Raise();
    EXPECT_EQ(CountLogged("CurrentMainLocation on Map == null!"), 1);
    Step();
    GameManager::Instance()->SetIsSingleLevelMode(true);
    Find<UI::Button>("Test/Map")->OnClick.Raise();
    // The log count runs over the whole case. Staying at one means the click in replay stopped
    // before it got to the check for a location.
    EXPECT_EQ(CountLogged("CurrentMainLocation on Map == null!"), 1);
    EXPECT_TRUE(ScenesLoader::Instance()->ScenesToLoad().empty());
}

} // namespace
