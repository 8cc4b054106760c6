/*
 * Follows the map from the player's side: which location is current, what the map panel shows,
 * where a tap leads, and how acts and two-finger swipes respond. Levels are changed through the
 * game manager, and the map is expected to keep up by itself. Panel tests load the map's scene and
 * read the active state of its markers or send real clicks at computed positions. Several tests
 * relaunch the game to separate what is saved from what belongs to one run.
 */
#include "MapFixture.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Map/Move2Finger.h"
#include "AdvEngine/AdventureEngine/Map/advGameAct.h"
#include "AdvEngine/AdventureEngine/Map/advLocation.h"
#include "AdvEngine/AdventureEngine/Map/advLocationButton.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "Engine/UI/Button.h"

using namespace Adv;

namespace {

// Click positions count from the lower left, with the canvas centre at (640, 360). The button is
// 560 to the right of it and 300 below, so its middle is at (1200, 60).
constexpr std::string_view Hud = R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
    "Events": {"EventSystem": {}, "PointerInputModule": {}},
    "Map": {"RectTransform": {"AnchoredPosition": [560, -300], "SizeDelta": [100, 100]}, "Image": {},
            "Button": {}, "ButtonBase": {}, "advMapButton": {}}}})";

/// The shipped map with the hall on the left and the yard on the right; the path to the yard shows only while it can
/// be reached.
constexpr std::string_view MapPanel = R"({"template": "Adventure/MapPanel", "children": {"Places": {"children": {
    "Hall": {"template": "Adventure/MapLocation", "with": {"Term": "Map/Title", "Position": [-300, 18]}},
    "Yard": {"template": "Adventure/MapLocation", "with": {"Term": "Map/Title", "Position": [300, 18]},
             "advLocationButton": {"hiddenObject": "../Path"}},
    "Path": {}}}}})";

class MapTest : public MapFixture {
protected:
    MapTest() {
        for (const char* level : {"Hall", "Yard"}) WriteScene(level, R"({"RootObject": {}})");
        WriteScene("Hall_Drawer", R"({"RootObject": {"IsZoomWindow": true}})");
        WriteScene("Map_Hall", MapPanel);
    }

    // A window opens over the current level, so it goes without the fader and leaves the panels
    // loaded; a plain level does the opposite. The change takes several frames, and the wait also
    // covers the gameplay lock. A failed ASSERT leaves this helper but not the calling test.
    void GoTo(const std::string& level, bool window = false) {
        game->StartLevel(level, /*bFader=*/!window, /*bWindowZoom=*/window, /*bZoom=*/window,
                         /*bUnloadAllPanels=*/!window, false, false);
        ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == level && !game->IsGameplayLocked(); }));
    }

    void StartWithMap() {
        Start();
        map = advMap::Instance();
    }

    // A missing location becomes "(none)", so absence can be compared like a name.
    static std::string Name(const advMap::LocationPtr& location) { return location ? location->Name : "(none)"; }
    // The path must name a loaded object, since the result of Find is used directly.
    static bool Shown(std::string_view path) { return Find(path)->IsActiveSelf(); }

    // Taken from the running game, so it has to be fetched again after a relaunch.
    Ref<advMap> map;
    // The driver is handed the fixture's Step, so it can advance the game while it performs a
    // click.
    InputDriver input{[this] { Step(); }};
};

TEST_F(MapTest, TheMapFollowsThePlayerThroughLevelsAndZoomsAndRemembersTheMainLocation) {
    StartWithMap();
    EXPECT_EQ(Name(advMap::CurrentMainLocation()), "(none)");
    GoTo("Hall");
    GoTo("Hall_Drawer", /*window=*/true);
    EXPECT_EQ(Name(advMap::CurrentLocation()), "Hall_Drawer");
    EXPECT_EQ(Name(advMap::CurrentMainLocation()), "Hall") << "a zoom saves the location it belongs to";
    game->CloseZoom("Hall_Drawer", false);
    ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == "Hall"; }));
    EXPECT_EQ(Name(advMap::CurrentLocation()), "Hall");
    GoTo("Yard");
    EXPECT_EQ(Name(advMap::CurrentLocation()), "Yard");
    // The link back to the previous location is weak and must be locked before use; it does not
    // keep that location alive.
    EXPECT_EQ(Name(map->GetLocation("Yard")->LocationFrom.lock()), "Hall");
    EXPECT_EQ(map->GetLocation(""), nullptr);

    Start(/*relaunch=*/true);
    map = advMap::Instance();
    // The main location is saved and survives the relaunch, while the current one is empty until a
    // level is started.
    EXPECT_EQ(Name(advMap::CurrentMainLocation()), "Yard");
    EXPECT_EQ(Name(advMap::CurrentLocation()), "(none)");
}

TEST_F(MapTest, TheMapScreenShowsWhereThePlayerIsWhatIsLeftAndTravelsOnATap) {
    AllowErrors("Не задан Tutorial Manager");
    StartWithMap();
    GoTo("Hall");
    LoadScene(Hud, "HUD");
    Step(2);
    // Opens the panel as a player would, by tapping the button from the HUD.
    input.Click({1200, 60});
    ASSERT_TRUE(StepUntil([] { return Find("Map_Hall/Places/Yard") != nullptr; }, 5));
    Step(2);
    // The coin waits in the hall; the gate needs the key, which nobody holds yet.
    EXPECT_TRUE(Shown("Map_Hall/Places/Hall/Current"));
    EXPECT_TRUE(Shown("Map_Hall/Places/Hall/Available"));
    EXPECT_FALSE(Shown("Map_Hall/Places/Yard/Current"));
    EXPECT_FALSE(Shown("Map_Hall/Places/Yard/Available"));
    EXPECT_TRUE(Shown("Map_Hall/Places/Path"));
    // Enabled and Available are separate answers: the yard can be reached because ToYard has no
    // dependency, but its one task cannot be done without the key.
    EXPECT_TRUE(Find<advLocationButton>("Map_Hall/Places/Yard")->IsLocationEnabled());

    // The yard's place is 300 to the right of the centre: 640 + 300 = 940.
    input.Click({940, 360});
    ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == "Yard" && !game->IsGameplayLocked(); }));
}

TEST_F(MapTest, TappingTheCurrentLocationClosesTheMapAndExpertPlayShowsNothingLeftToDo) {
    StartWithMap();
    game->SetDifficulty(GameManager::GameDifficulty::Expert);
    GoTo("Hall");
    // The panel is loaded directly here and not through the map button, so the test brings the
    // locations up to date itself.
    map->UpdateLocations(advMap::CurrentMainLocation());
    GameScenesManager::Instance()->LoadPanel("Map_Hall");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Map_Hall"); }, 5));
    Step(2);
    // TakeCoin is still open in the hall, so it is the Expert difficulty that hides the marker.
    EXPECT_FALSE(Shown("Map_Hall/Places/Hall/Available"));
    // The hall's place is 300 to the left of the centre: 640 - 300 = 340.
    input.Click({340, 360});
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Map_Hall"); }, 5));
    EXPECT_EQ(game->GetCurrentLevelName(), "Hall");
}

TEST_F(MapTest, APlaceThatCannotBeReachedIsShutUnlessTheMapCheatIsOn) {
    // Unbar is never executed in this test, so the move to the yard stays barred and the cheat
    // alone can open the place.
    SetCatalogue(R"([
        {"$type": "Adv.advAction", "$name": "Unbar", "_name": "Unbar", "_sceneName": "Hall"},
        {"$type": "Adv.advAction", "$name": "ToYard", "_name": "ToYard", "_sceneName": "Hall",
         "_moveToSceneName": "Yard", "_bImportant": false, "_bOnce": false,
         "_actionDependencies": [{"Action": "#Unbar"}]},
        {"$type": "Adv.advAction", "$name": "Dig", "_name": "Dig", "_sceneName": "Yard"}])");
    StartWithMap();
    GoTo("Hall");
    for (const bool cheat : {false, true}) {
        VX::CheatsManager::Instance()->SetCheatOn(VX::CheatsManager::MapCheat, cheat);
        // The order matters: the cheat is set, the locations are recalculated, and then a new
        // panel is loaded to show the result.
        map->UpdateLocations(advMap::CurrentMainLocation());
        LoadScene(MapPanel, "Map_Hall");
        EXPECT_EQ(Find<advLocationButton>("Map_Hall/Places/Yard")->IsLocationEnabled(), cheat);
        EXPECT_EQ(Shown("Map_Hall/Places/Path"), cheat);
        // The old panel must be gone before the next round, or Find could return its places
        // instead of the new ones.
        Destroy(Find("Map_Hall"));
        Step(2);
    }
}

TEST_F(MapTest, AnActOnlyGoesUp) {
    StartWithMap();
    std::vector<int> raised;
    // Subscribed before the first change, so the list starts with act 1.
    advGameAct::OnActChangedBroadcast.Add(Callback<int>([&](int act) { raised.push_back(act); }));
    advGameAct::SetCurrentAct(1);
    LoadScene(R"({"RootObject": {}, "advGameAct": {"BeginAct": 2}})", "Hall");
    Step(2);
    EXPECT_EQ(advGameAct::CurrentAct(), 2);
    advGameAct::SetCurrentAct(3);
    // BeginAct 2 raises act 1 to 2, but at act 3 it is refused with an error that names the scene.
    // No event follows, so the recorded acts are 1, 2, 3.
    ExpectError("Yard: advActBegin: current act > begin act!");
    LoadScene(R"({"RootObject": {}, "advGameAct": {"BeginAct": 2}})", "Yard");
    Step(2);
    EXPECT_EQ(advGameAct::CurrentAct(), 3);
    EXPECT_THAT(raised, testing::ElementsAre(1, 2, 3));
    Start(/*relaunch=*/true);
    // The act is kept across a relaunch.
    EXPECT_EQ(advGameAct::CurrentAct(), 3);
}

TEST_F(MapTest, ATwoFingerSwipeTakesTheMoveOfItsDirection) {
    // Both moves lead to the yard, so the level reached would not tell them apart; the executed
    // flags do.
    SetCatalogue(R"([
        {"$type": "Adv.advAction", "$name": "Up", "_name": "Up", "_sceneName": "Hall", "_moveToSceneName": "Yard",
         "_bImportant": false, "_moveDirection": "Forward"},
        {"$type": "Adv.advAction", "$name": "Left", "_name": "Left", "_sceneName": "Hall", "_moveToSceneName": "Yard",
         "_bImportant": false, "_moveDirection": "Left"},
        {"$type": "Adv.advAction", "$name": "Dig", "_name": "Dig", "_sceneName": "Yard"}])");
    StartWithMap();
    LoadScene(R"({"RootObject": {}, "Move2Finger": {}, "children": {)" + Zone("Up") + "," + Zone("Left") + "}}",
              "Hall");
    Step(2);
    const Ref<vxInputTouchEventsProvider> touches = TouchManager::TouchEventsProvider();
    ASSERT_TRUE(touches);
    // The last argument is the swipe itself. With {3, 3} both parts are equal, and the tie goes to
    // the vertical move, Forward.
    touches->OnTouchMove2FingerEnd.Raise({0, 0}, {10, 10}, 0, {3, 3});
    EXPECT_TRUE(Action("Hall", "Up")->GetExecuted()) << "as steep as it is wide counts as up";
    EXPECT_FALSE(Action("Hall", "Left")->GetExecuted());
    // Here the sideways part is larger, 5 against 1, and negative, so the move to the left is
    // taken.
    touches->OnTouchMove2FingerEnd.Raise({0, 0}, {10, 10}, 0, {-5, 1});
    EXPECT_TRUE(Action("Hall", "Left")->GetExecuted());
}

} // namespace
