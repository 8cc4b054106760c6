/*
 * Checks the scene graph behind the automatic player without playing a story through. Catalogues
 * are assembled as text, the game is started on them, and Build turns the loaded actions into
 * scenes joined by moves. Tests then search for the nearest task, mark actions executed by hand
 * and search again. The searches share the graph's scenes and the game's actions, so each step
 * depends on what the previous ones marked.
 */
#include "MapFixture.h"

#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"

using namespace Adv;
using testing::ElementsAre;

namespace {

// Move("Hall", "Yard") gives an entry with the $name HallToYard and the _name ToYard; the longer
// one keeps moves to the same place from different scenes apart. Moves are unimportant, so a
// search passes through them but does not return them as tasks. The entry ends in a comma for
// joining.
std::string Move(std::string_view from, std::string_view to, bool zoom = false) {
    return fmt::format(R"({{"$type": "Adv.advAction", "$name": "{0}To{1}", "_name": "To{1}", "_sceneName": "{0}",
        "_moveToSceneName": "{1}", "_moveZoom": {2}, "_bImportant": false, "_bOnce": false}},)",
                       from, to, zoom ? "true" : "false");
}

// Nothing marks this entry unimportant, so it is something a search can find. It also ends in a
// comma.
std::string Task(std::string_view scene) {
    return fmt::format(R"({{"$type": "Adv.advAction", "$name": "Do{0}", "_name": "Do", "_sceneName": "{0}"}},)", scene);
}

class LogicGraph : public MapFixture {
protected:
    // The graph is built from the loaded catalogue, so Start has to come first. The item mode is
    // set before Initialize.
    std::shared_ptr<advGamePlayTest> Build(bool realItems = false) {
        auto graph = std::make_shared<advGamePlayTest>();
        graph->RealItemsTest = realItems;
        graph->Initialize();
        return graph;
    }

    /// The scenes whose tasks the searches from `start` find, each task done once found.
    std::vector<std::string> FoundInTurn(advGamePlayTest& graph, const std::string& start) {
        std::vector<std::string> found;
        Ref<advAction> action;
        advGamePlayTest::LogicScene* scene = nullptr;
        // Scenes keep state such as VizitedDistance between searches, so every search gets a new,
        // higher stamp.
        while (graph.FindNearestAction(graph.FindScene(start), ++stamp, action, scene, false)) {
            found.push_back(scene->Name + "@" + std::to_string(scene->VizitedDistance));
            // Without this the same nearest task would be found again and the loop would not end.
            action->SetExecuted(true);
        }
        // The failing search that ends the loop must clear both outputs, which still hold the
        // previous find.
        EXPECT_EQ(action, nullptr);
        EXPECT_EQ(scene, nullptr);
        return found;
    }

    int stamp = 0;
};

TEST_F(LogicGraph, TheSearchLooksInOpenedZoomsFirstThenInTheStartsZoneThenByDistanceAndName) {
    std::string catalogue = "[" + Task("Attic_Start") + Move("Attic_Start", "Attic_Box", true) +
                            Move("Attic_Start", "Barn_Loft") + Move("Attic_Start", "Cellar_1") +
                            Move("Cellar_1", "Cellar_2") + Move("Attic_Start", "Attic_2") + Task("Attic_Box") +
                            Task("Barn_Loft") + Task("Cellar_2");
    // Adds the moves 2 to 3, 3 to 4, 4 to 5 and 5 to 6. With the move from Attic_Start to Attic_2
    // before them, Attic_6 lies 5 moves away.
    for (int i = 2; i < 6; ++i) catalogue += Move(fmt::format("Attic_{}", i), fmt::format("Attic_{}", i + 1));
    catalogue += Task("Attic_6");
    // Each piece ends in a comma; the last one is turned into the closing bracket to keep the JSON
    // valid.
    catalogue.back() = ']';
    SetCatalogue(catalogue);
    Start();
    const std::shared_ptr<advGamePlayTest> graph = Build();
    // Attic_6 at distance 5 comes before Barn_Loft at distance 1 because it shares the start's
    // zone, Attic. Outside the zone distance decides: Barn_Loft at 1, then Cellar_2 at 2.
    EXPECT_THAT(FoundInTurn(*graph, "Attic_Start"),
                ElementsAre("Attic_Start@0", "Attic_Box@1", "Attic_6@5", "Barn_Loft@1", "Cellar_2@2"));
}

TEST_F(LogicGraph, MovesThatCannotRunLeadNowhereAndTheSimulatedItemMustBeWhole) {
    SetCatalogue(R"([
        {"$type": "Adv.advAction", "$name": "Read", "_name": "Read", "_sceneName": "Hall", "_useItem": "Inventory#Map"},
        {"$type": "Adv.advAction", "$name": "Unbar", "_name": "Unbar", "_sceneName": "Hall", "_bImportant": false},
        {"$type": "Adv.advAction", "$name": "ToYard", "_name": "ToYard", "_sceneName": "Hall",
         "_moveToSceneName": "Yard", "_bImportant": false, "_bOnce": false,
         "_actionDependencies": [{"Action": "#Unbar"}]},
        {"$type": "Adv.advAction", "$name": "ToHall", "_name": "ToHall", "_sceneName": "Yard",
         "_moveToSceneName": "Hall", "_bImportant": false, "_bOnce": false},
        {"$type": "Adv.advAction", "$name": "Dig", "_name": "Dig", "_sceneName": "Yard"}])");
    Start();
    const std::shared_ptr<advGamePlayTest> graph = Build();
    Ref<advAction> action;
    advGamePlayTest::LogicScene* scene = nullptr;
    // The yard is barred, and the map in the hall is in one part of three.
    graph->inventoryItems[Item("Map")] = 2;
    // Read lacks a part of the map, Unbar is not important enough to be a target, and Dig lies
    // behind the move that waits for Unbar, so nothing is left to find.
    EXPECT_FALSE(graph->FindNearestAction(graph->FindScene("Hall"), ++stamp, action, scene, false));
    graph->inventoryItems[Item("Map")] = 3;
    ASSERT_TRUE(graph->FindNearestAction(graph->FindScene("Hall"), ++stamp, action, scene, false));
    EXPECT_EQ(action, Action("Hall", "Read"));

    action->SetExecuted(true);
    Action("Hall", "Unbar")->SetExecuted(true);
    // With Read done and Unbar executed, the move to the yard is open and Dig becomes the nearest
    // task.
    ASSERT_TRUE(graph->FindNearestAction(graph->FindScene("Hall"), ++stamp, action, scene, false));
    EXPECT_EQ(scene->Name, "Yard");
    EXPECT_EQ(advGamePlayTest::FindMoveActionInCurrentScene(graph->FindScene("Hall"), scene), Action("Hall", "ToYard"));
    // The two scenes lead to each other; a search from the yard that finds nothing still ends.
    Action("Yard", "Dig")->SetExecuted(true);
    EXPECT_FALSE(graph->FindNearestAction(graph->FindScene("Yard"), ++stamp, action, scene, false));
    // The first move towards a scene can be asked for even though the search before it found no
    // task.
    EXPECT_EQ(advGamePlayTest::FindMoveActionInCurrentScene(graph->FindScene("Yard"), graph->FindScene("Hall")),
              Action("Yard", "ToHall"));
}

TEST_F(LogicGraph, ZoomWindowsLeadBackWithoutAnActionAndAMissingTargetIsLeftOut) {
    // Nowhere is the scene of no action, so the graph has no node for it and the move Gone is
    // reported and dropped. Open is kept and marks Hall_Box as a window.
    SetCatalogue(R"([
        {"$type": "Adv.advAction", "$name": "Open", "_name": "Open", "_sceneName": "Hall",
         "_moveToSceneName": "Hall_Box", "_moveZoom": true, "_ZoomWindow": true, "_bImportant": false},
        {"$type": "Adv.advAction", "$name": "Gone", "_name": "Gone", "_sceneName": "Hall",
         "_moveToSceneName": "Nowhere", "_bImportant": false},
        {"$type": "Adv.advAction", "$name": "Look", "_name": "Look", "_sceneName": "Hall_Box"}])");
    ExpectError("Action (Name: Gone; Scene: Hall)содержит переход на сцену, которой не существует: Scene: Nowhere");
    Start();
    const std::shared_ptr<advGamePlayTest> graph = Build();
    advGamePlayTest::LogicScene* hall = graph->FindScene("Hall");
    advGamePlayTest::LogicScene* box = graph->FindScene("Hall_Box");
    ASSERT_EQ(hall->Neighbours.size(), 1u);
    EXPECT_TRUE(box->Zoom());
    // No catalogue entry leads out of the box; the graph adds the way back to the hall itself.
    // That link has a null Action, so code that walks Neighbours must not assume one.
    ASSERT_EQ(box->Neighbours.size(), 1u);
    EXPECT_EQ(box->Neighbours[0].MoveToScene, hall);
    EXPECT_EQ(box->Neighbours[0].Action, nullptr);
    // From inside the window the task of the hall is reached, but no move leads there.
    Action("Hall_Box", "Look")->SetExecuted(true);
    Ref<advAction> action;
    advGamePlayTest::LogicScene* scene = nullptr;
    // Look was the only entry not marked unimportant, so once it is done no task remains.
    EXPECT_FALSE(graph->FindNearestAction(box, ++stamp, action, scene, false));
}

TEST_F(LogicGraph, ZonesComeFromTheOverridesOrTheNamesFirstPart) {
    // Normally the zone is the text before the first underscore, and the whole name if there is
    // none. An override beats that for particular scenes: Greenhouse_Mask belongs to Park while
    // Greenhouse_Roof stays in Greenhouse.
    for (const auto& [scene, zone] :
         std::vector<std::pair<std::string, std::string>>{{"Administration_DoctorRoom_Lamp", "BlockB1st"},
                                                          {"Greenhouse_Mask", "Park"},
                                                          {"Greenhouse_Roof", "Greenhouse"},
                                                          {"Tower", "Tower"},
                                                          {"Tower_", "Tower"}})
        EXPECT_EQ(advGamePlayTest::LogicScene::ZoneOf(scene), zone) << scene;
}

TEST_F(LogicGraph, WithRealItemsAnItemCountsWhenHeldOrLyingInTheSameScene) {
    SetCatalogue(R"([
        {"$type": "Adv.advAction", "$name": "Open", "_name": "Open", "_sceneName": "Yard",
         "_useItem": "Inventory#Key"}])");
    Start();
    const std::shared_ptr<advGamePlayTest> graph = Build(/*realItems=*/true);
    advGamePlayTest::LogicScene* yard = graph->FindScene("Yard");
    // The lying item is recognised by an object named like it, here a draggable Key. The scene it
    // lies in matters: the yard's action does not count it while it is in Hall.
    LoadScene(R"({"RootObject": {}, "children": {"Key": {"BoxCollider2D": {}, "DragableObject": {}}}})", "Hall");
    EXPECT_EQ(yard->GetActiveAction(false, true, *graph), nullptr) << "the key lies in another scene";
    LoadScene(R"({"RootObject": {}, "children": {"Key": {"BoxCollider2D": {}, "DragableObject": {}}}})", "Yard");
    EXPECT_EQ(yard->GetActiveAction(false, true, *graph), Action("Yard", "Open"));
    // Only the second argument differs from the call above. With true the Key object in the yard
    // counts; with false the graph's own inventoryItems decide, and nothing was put there.
    EXPECT_EQ(yard->GetActiveAction(false, false, *graph), nullptr) << "the simulated inventory has no key";
}

} // namespace
