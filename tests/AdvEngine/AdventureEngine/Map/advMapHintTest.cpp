#include "MapFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"

using namespace Adv;

namespace {

/// The small story's scenes, each zone named as its action.
class MapHint : public MapFixture {
protected:
    MapHint() {
        WriteScene("Hall", R"({"RootObject": {}, "children": {)" + Zone("TakeCoin") + "," + Zone("OpenDrawer") + "," +
                               Zone("ToYard") + "}}");
        WriteScene("Hall_Drawer", R"({"RootObject": {"IsZoomWindow": true}, "children": {)" + Zone("TakeKey") + "," +
                                      Zone("CloseDrawer") + "}}");
        WriteScene("Yard", R"({"RootObject": {}, "children": {)" + Zone("OpenGate", /*takesItem=*/true) + "," +
                               Zone("ToHall") + R"(, "Key": {"BoxCollider2D": {}, "DragableObject": {}}}})");
    }

    void SetUp() override { Begin(); }

    /// Starts (or relaunches) the game and listens to the hint's answers, which a run's end forgets.
    void Begin(bool relaunch = false) {
        Start(relaunch);
        map = advMap::Instance();
        advHintController::OnHint.Add(Callback<Ref<SceneObject>, Ref<SceneObject>, bool>(
            [this](Ref<SceneObject> target, Ref<SceneObject> item, bool move) {
                answers.push_back(target->Name() + (item ? "+" + item->Name() : "") + (move ? " (move)" : ""));
            }));
        advHintController::OnHint2.Add(
            Callback<Ref<advActionMB>, Ref<advAction>>([this](Ref<advActionMB> zone, Ref<advAction> action) {
                zones.push_back(zone->Owner().Name() + "=" + action->ActionName());
            }));
    }

    void GoTo(const std::string& level, bool window = false) {
        game->StartLevel(level, /*bFader=*/!window, /*bWindowZoom=*/window, /*bZoom=*/window,
                         /*bUnloadAllPanels=*/!window, false, false);
        ASSERT_TRUE(StepUntil([&] { return game->GetCurrentLevelName() == level && !game->IsGameplayLocked(); }));
    }

    Ref<advMap> map;
    std::vector<std::string> answers;
    std::vector<std::string> zones;
};

TEST_F(MapHint, TheHintPointsAtTheNearestTaskOrTheFirstMoveTowardsItAcrossScenesAndZooms) {
    GoTo("Hall");
    EXPECT_TRUE(map->Hint());
    Action("Hall", "TakeCoin")->OnExecuted();
    // The key waits in the drawer, a window over the hall.
    EXPECT_TRUE(map->Hint());
    GoTo("Hall_Drawer", /*window=*/true);
    EXPECT_TRUE(map->Hint());
    Action("Hall_Drawer", "TakeKey")->OnExecuted();
    // The gate is two moves away: out of the window, then to the yard.
    EXPECT_TRUE(map->Hint());
    EXPECT_THAT(answers, testing::ElementsAre("TakeCoin", "OpenDrawer (move)", "TakeKey", "CloseDrawer (move)"));
    EXPECT_THAT(zones, testing::ElementsAre("TakeCoin=TakeCoin", "OpenDrawer=OpenDrawer", "TakeKey=TakeKey",
                                            "CloseDrawer=CloseDrawer"));
}

TEST_F(MapHint, APlayerWhoContinuesASavedGameGetsHints) {
    GoTo("Hall");
    Action("Hall", "TakeCoin")->OnExecuted();
    Begin(/*relaunch=*/true);
    Step(3); // the first scene holds taps for its first frames
    // Continuing starts the saved room straight from the menu, as the first level of the run.
    GoTo(VX::Profile::LoadLocalVar<std::string>("CurrentMainLocation", "advMap"));
    advHintController::HintRequest();
    EXPECT_THAT(answers, testing::ElementsAre("OpenDrawer (move)"));
}

TEST_F(MapHint, ANeededItemLyingInTheSceneIsShownWithTheHint) {
    Action("Hall", "TakeCoin")->SetExecuted(true);
    Action("Hall_Drawer", "TakeKey")->SetExecuted(true);
    GoTo("Yard");
    EXPECT_TRUE(map->Hint());
    EXPECT_THAT(answers, testing::ElementsAre("OpenGate+Key"));
}

TEST_F(MapHint, AHintWithNothingToPointAtSaysWhyAndAnswersNothing) {
    ExpectError("advMap::GetHint(): CurrentLocation == null, currLevelName = ");
    EXPECT_FALSE(map->Hint()) << "no level yet";
    Action("Hall", "TakeCoin")->SetExecuted(true);
    Action("Hall_Drawer", "TakeKey")->SetExecuted(true);
    Action("Yard", "OpenGate")->SetExecuted(true);
    GoTo("Hall");
    ExpectError("advMap::GetHint(): Can't find next action");
    EXPECT_FALSE(map->Hint());
    EXPECT_TRUE(answers.empty());
}

/// A drawer that can be opened but has no way back of its own.
class MapHintWithoutWayBack : public MapHint {
protected:
    MapHintWithoutWayBack() {
        SetCatalogue(R"([
            {"$type": "Adv.advAction", "$name": "OpenDrawer", "_name": "OpenDrawer", "_sceneName": "Hall",
             "_moveToSceneName": "Hall_Drawer", "_moveZoom": true, "_ZoomWindow": true, "_bImportant": false,
             "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Look", "_name": "Look", "_sceneName": "Hall_Drawer",
             "_bImportant": false},
            {"$type": "Adv.advAction", "$name": "TakeCoin", "_name": "TakeCoin", "_sceneName": "Hall"}])");
        WriteScene("Hall", R"({"RootObject": {}, "children": {)" + Zone("TakeCoin") + "," + Zone("OpenDrawer") + "}}");
        WriteScene("Hall_Drawer", R"({"RootObject": {"IsZoomWindow": true}, "children": {)" + Zone("Look") + "}}");
    }
};

TEST_F(MapHintWithoutWayBack, NoHintLeadsOutOfAWindowThatHasNoMoveBack) {
    GoTo("Hall");
    GoTo("Hall_Drawer", /*window=*/true);
    ExpectError("Can't find move action to go to Scene: Hall");
    EXPECT_FALSE(map->Hint());
}

} // namespace
