/*
 * Plays a hidden-object search and checks which tutorial stage is shown after each find, drag and
 * close-up. The constructor writes the actions, the HUD and the tutorials; Open then starts the
 * game, loads the aquarium and waits until the search has chosen its items. The tests act through
 * real taps and drags for the first case and set the state by hand for the Expert one. A second
 * fixture reuses the same resources for the living room, where a tutorial points to the aquarium
 * until it has been shown or the search is done.
 */
#include "../../../AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "support/GameplayMenuContent.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advHOController.h"
#include "AdvEngine/AdventureEngine/HO/advHOItem.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial_Target.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"
#include "Engine/Input/InputInjection.h"
#include "_AddressableAssets/Part2/Sisters/SistersLivingroom.h"

#include <fmt/format.h>

using namespace Engine;
using namespace VX;
using QV1::SistersLivingroom;

namespace {

// The list's order is not the order of play: Flower stands second but comes up after RedLabel,
// WateringCan and WateringPlant. The stages are therefore checked by name and not by index.
constexpr const char* kStages[] = {"Horseshoe", "Flower",      "RedLabel", "WateringCan", "WateringPlant",
                                   "Elephant",  "Transparent", "HOZoom",   "HOHint"};

/// The sisters' dry aquarium as a hidden-object scene in a small HUD of four lines that tutorial arrows can point
/// at: a horseshoe in the sand, a rosary, a flower that shows once its pot is watered, and an elephant in the seed box,
/// whose lid is a close-up of the scene. The watering can lies by the pot.
constexpr std::string_view kAquarium = R"({"RootObject": {}, "SistersAquariumHO": {
      "flowerAction": "Search/Pot:advActionMB", "wateringcan": "drag_HSA_wateringcan:DragableObject",
      "boxsendAction": "Search/Lid:advActionMB"},
    "children": {
      "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360}},
      "Observer": {"advHOObserver": {"stages": [{"controller": "../Search", "HOAction": "../Done"}]}},
      "Done": {"advActionMB": {"Action": "Actions#Done", "ManualExecute": true}},
      "drag_HSA_wateringcan": {"position": [1100, 150], "BoxCollider2D": {"Size": [100, 100]},
                               "DragableObject": {"ReturnBack": true}},
      "Search": {"advHOController": {"LabelsPrefab": "@HO/Labels", "PrefixItemsNamesID": "HO/",
                                     "AllZooms": ["Sisters_Aquarium_Boxsend:advHOZoom"]},
        "children": {
          "horseshoe": {"position": [200, 300], "advHOItem": {}, "BoxCollider2D": {"Size": [80, 80]}},
          "Rosary": {"position": [1000, 500], "advHOItem": {}, "BoxCollider2D": {"Size": [60, 60]}},
          "Pot": {"position": [500, 150], "advActionMB": {"Action": "Actions#Pot"}, "ClickableObject": {},
                  "DropZone": {}, "BoxCollider2D": {"Size": [100, 100]}},
          "flower": {"position": [500, 300], "advHOItemAction": {"actionMB": "../Pot", "hideInitially": true},
                     "BoxCollider2D": {"Size": [80, 80]}},
          "Lid": {"position": [800, 150], "advActionMB": {"Action": "Actions#Lid"}, "ClickableObject": {},
                  "BoxCollider2D": {"Size": [100, 100]}},
          "Sisters_Aquarium_Boxsend": {"position": [0, 0, -5], "advHOZoom": {"Items": ["elefant:advHOItem"], "advActionToOpen": "../Lid"},
            "children": {"elefant": {"position": [640, 600], "advHOItem": {}, "BoxCollider2D": {"Size": [80, 80]}}}}}}}})";

// The constructor prepares files only. The references below stay empty until Open fills them, so a
// test that calls Start alone must fetch its own manager.
class SistersAquariumTest : public GameManagerFixture {
protected:
    SistersAquariumTest() {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors",
                                             "AdvInventoryManager": "InventoryItems/Inventory",
                                             "TutorialsManager": "Tutorials/Manager"})");
        // The item has the same name as the draggable object in the scene, and the Pot action asks
        // for it through _useItem. All three names have to agree for the can to water the pot.
        WriteResource("InventoryItems/Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "drag_HSA_wateringcan", "Name": "drag_HSA_wateringcan"}]})");
        // Pot needs the can, while Lid moves to the close-up and may run again, so the box can be
        // opened more than once. Aquarium belongs to the living room and is there for the second
        // fixture.
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Done", "_name": "Done", "_sceneName": "Sisters_AquariumHO"},
            {"$type": "Adv.advAction", "$name": "Pot", "_name": "Pot", "_sceneName": "Sisters_AquariumHO",
             "_useItem": "InventoryItems/Inventory#drag_HSA_wateringcan"},
            {"$type": "Adv.advAction", "$name": "Lid", "_name": "Lid", "_sceneName": "Sisters_AquariumHO",
             "_moveToSceneName": "Sisters_Aquarium_Boxsend", "_bImportant": false, "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Aquarium", "_name": "Aquarium", "_sceneName": "Sisters_Livingroom",
             "_bImportant": false}]})");
        WriteResource("Interface/Nativeui/Hud.json", GameplayMenuContent::kHudRoot);
        // The labels' parent is tagged and lies under the HO panel, and advGameplayMenu names both
        // by path, so a renamed node must change in both places.
        WriteResource("Menus/AdventureMenu.json",
                      R"({"layer": "HUD", "advGameplayMenu": {"HOPanel": "HO", "HOLabelsParent": "HO/Labels"},
            "children": {"HO": {"children": {"Labels": {"tag": "HOLabelsParent", "advHOLabelsParent": {}}}}}})");
        WriteResource("MenuComparer.json", GameplayMenuContent::Comparer("Hud", {"Menus/AdventureMenu"}));
        // This is the prefab that the scene's LabelsPrefab names. Each line carries a
        // Tutorial_Target, so a stage's arrow can point at the line of one item.
        WriteResource("HO/Labels.json", R"({"children": {
            "Line1": {"Text": {}, "advHOLabel": {}, "Tutorial_Target": {}},
            "Line2": {"Text": {}, "advHOLabel": {}, "Tutorial_Target": {}},
            "Line3": {"Text": {}, "advHOLabel": {}, "Tutorial_Target": {}},
            "Line4": {"Text": {}, "advHOLabel": {}, "Tutorial_Target": {}}}})");
        std::string stages;
        // The comma goes before each stage but the first, as the list is still empty then. The
        // names are written without the tutorial's name, just as Current gives them back.
        for (const char* stage : kStages) {
            stages +=
                fmt::format(R"({}{{"$type": "TutorialStage", "_stageName": "{}", "_stagePrefab": "@Tutorials/Stage"}})",
                            stages.empty() ? "" : ",", stage);
        }
        WriteResource(
            "Tutorials/HiddenObject.json",
            fmt::format(R"({{"$type": "Tutorial", "_tutotialName": "HiddenObject", "TutorialStages": [{}]}})", stages));
        // A separate tutorial of one stage, which the living room starts and the aquarium's search
        // does not use.
        WriteResource("Tutorials/HiddenObjectEnter.json", R"({"$type": "Tutorial", "_tutotialName": "HiddenObjectEnter",
            "TutorialStages": [{"$type": "TutorialStage", "_stageName": "Aquarium", "_stagePrefab": "@Tutorials/Stage"}]})");
        WriteResource("Tutorials/Manager.json", R"({"$type": "TutorialsManager",
            "Tutorials": ["Tutorials/HiddenObject", "Tutorials/HiddenObjectEnter"]})");
        WriteResource("Tutorials/Stage.json", R"({"TutorialObject": {}})");
    }

    // The difficulty is set after Start, which brings up the game object, and before the scene
    // loads, so the search sees it from its first frame.
    void Open(GameManager::GameDifficulty difficulty = GameManager::GameDifficulty::Casual) {
        Start();
        game->SetDifficulty(difficulty);
        tutorials = TutorialsManager::GetInstance();
        LoadScene(kAquarium, "Sisters_AquariumHO");
        // The input singletons are asked for here so that they exist before the first click or
        // drag.
        GestureManager::Instance();
        vxInputManager::Instance();
        TouchManager::Instance();
        controller = Find<Adv::advHOController>("Sisters_AquariumHO/Search");
        // The controller picks its items some frames after the load. Without this wait a test
        // could tap before there is anything to find.
        StepUntil([this] { return !controller->SelectedItems.empty(); });
        Step(2);
    }

    // Gives "-" when no stage is current, so that a finished tutorial can be compared like a named
    // stage.
    std::string Current() const {
        const Ref<TutorialStage> stage = tutorials->GetCurrentStage();
        return stage ? stage->StageName() : "-";
    }
    void Tap(Vec2 at) {
        input.Click(at);
        Step(3);
    }
    // Finds the item through the controller, which also knows those of the close-up, and taps
    // where it stands now. The extra second leaves time for the find to play out before the next
    // check.
    void TapItem(const char* name) {
        Tap(controller->GetHOItem(name)->Owner().Position2D());
        StepSeconds(1);
    }
    /// Takes up the watering can and carries it to `to`, where it is let go; `whileHeld` runs just before. The drag
    /// begins a step away from the press, and the can keeps that step behind the pointer, as under a real hand.
    template <class F> void CarryCan(Vec2 to, F whileHeld) {
        // Must match the can's position in kAquarium, or the press misses its collider.
        const Vec2 from{1100, 150};
        // The lead is 16 units towards the goal. Going to the pot at (500, 150) it is (-16, 0), so
        // the pointer moves from x 1084 to x 484 while the can, 16 behind, ends at 500. The target
        // must differ from the start, as a vector of length zero cannot be normalized.
        const Vec2 step = glm::normalize(to - from) * 16.0f;
        InputInjection::MouseButton(from, 0, true);
        Step();
        // Seven moves with a frame after each, from i = 0, which only makes the first step away,
        // to i = 6, which reaches the goal.
        for (int i = 0; i <= 6; ++i) {
            InputInjection::MouseMove(from + step + (to - from) * (i / 6.0f));
            Step();
        }
        // Runs with the button still down, the one moment when a test can see the stage shown
        // during the drag.
        whileHeld();
        InputInjection::MouseButton(to + step, 0, false);
        Step(2);
    }
    // Covers direct children of Search that carry an action, here Pot and Lid.
    static Ref<Adv::advActionMB> Zone(const char* name) {
        return Find<Adv::advActionMB>(std::string("Sisters_AquariumHO/Search/") + name);
    }

    Ref<TutorialsManager> tutorials;
    Ref<Adv::advHOController> controller;
    // The driver advances frames through the fixture's own Step, so clicks and the game share one
    // clock.
    InputDriver input{[this] { Step(); }};
};

// Follows one whole run, and each stage depends on what was found before. The rosary is left alone
// throughout, so there is still something to find when the hint is asked for at the end.
TEST_F(SistersAquariumTest, TheTutorialFollowsTheSearchFromTheHorseshoeToTheHintButton) {
    Open();
    ASSERT_TRUE(tutorials->IsTutorialStarted("HiddenObject"));
    EXPECT_EQ(Current(), "Horseshoe");

    // The flower is next, but it is hidden until the Pot action has run, so its line is red and
    // RedLabel comes before Flower.
    TapItem("horseshoe");
    EXPECT_EQ(Current(), "RedLabel") << "the flower's line is red: it cannot be taken yet";
    EXPECT_TRUE(Tutorial_Target::GetTarget(100)) << "the arrow's target is the flower's line";

    // The note read, the next one says to take up the can.
    tutorials->TutorialNextStage(/*markCurrentStageAsDone=*/true);
    EXPECT_EQ(Current(), "WateringCan");
    // A point well off the pot, whose box covers x 450 to 550 and y 100 to 200, so the first drag
    // ends without a drop.
    constexpr Vec2 kAside{640, 450};
    constexpr Vec2 kPot{500, 150};
    CarryCan(kAside, [this] { EXPECT_EQ(Current(), "WateringPlant"); });
    EXPECT_EQ(Current(), "WateringCan") << "released before the flower was watered";

    // WateringPlant holds just while the can is in hand, which is why it is checked inside the
    // drag. This time the can is let go over the pot.
    CarryCan(kPot, [this] { EXPECT_EQ(Current(), "WateringPlant"); });
    ASSERT_TRUE(Zone("Pot")->Action()->IsExecuted()) << "the can let go over the pot waters it";
    Step(4);
    // The can's stage is closed by the watering and not by taking the can up: the first drag had
    // brought it back.
    EXPECT_TRUE(tutorials->GetStageInCurrentTutorial("WateringCan")->Done());
    EXPECT_EQ(Current(), "Flower");

    TapItem("flower");
    EXPECT_EQ(Current(), "Transparent") << "the elephant is in the shut box";
    EXPECT_TRUE(Tutorial_Target::GetTarget(101));

    // The lid's action opens the close-up, and with it the elephant can be tapped, so Transparent
    // gives way to Elephant.
    Tap(Zone("Lid")->Owner().Position2D());
    Step(4);
    EXPECT_EQ(Current(), "Elephant");
    TapItem("elefant");
    EXPECT_FALSE(controller->IsOpenedZoom()) << "the box closes on the elephant's find";
    EXPECT_EQ(Current(), "HOHint");

    // Using the hint completes HOHint, the last stage, and the tutorial ends with it.
    controller->Hint();
    Step(2);
    EXPECT_FALSE(tutorials->IsTutorialStarted()) << "nothing is left to show";
    EXPECT_TRUE(tutorials->IsTutorialEnded("HiddenObject"));
}

TEST_F(SistersAquariumTest, OnExpertTheTutorialEndsInsteadOfShowingTheHintButton) {
    Open(GameManager::GameDifficulty::Expert);
    // Eight of the nine stages are marked done, so HOHint is the only one that could still be
    // shown.
    for (const char* stage :
         {"Horseshoe", "RedLabel", "WateringCan", "WateringPlant", "Flower", "Transparent", "HOZoom", "Elephant"})
        tutorials->GetTutorial("HiddenObject")->GetTutorialStage(stage)->SetDone(true);
    // With no item left to find, no stage about an item has a reason to come up either.
    for (const char* item : {"horseshoe", "flower", "elefant", "Rosary"}) controller->GetHOItem(item)->SetToFind(false);
    // Executing the lid gives the search a fresh event after the state was set by hand, and the
    // steps after it let the tutorial respond.
    Zone("Lid")->Execute();
    Step(4);
    EXPECT_FALSE(tutorials->IsTutorialStarted());
    EXPECT_TRUE(tutorials->IsTutorialEnded("HiddenObject"));
}

// Takes over the resources but not Open: the room needs neither the search nor its HUD items, and
// the test keeps its own manager.
class SistersLivingroomTest : public SistersAquariumTest {
protected:
    // The component's scene and action fields name the pair "Sisters_Livingroom" and "Aquarium",
    // the same that Aquarium() looks up, so running that action is what counts here as the search
    // being done.
    void LoadRoom() {
        LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}, "SistersLivingroom": {
            "Sisters_Aquarium_HO_Scene": "Sisters_Livingroom", "Sisters_Aquarium_HO_Action": "Aquarium"}})",
                  "Sisters_Livingroom");
        Step(2);
    }
    static Ref<Adv::advAction> Aquarium() {
        return Adv::advActionsManager::GetInstance()->GetAction("Sisters_Livingroom", "Aquarium");
    }
};

// Two separate things keep the tutorial away, a profile variable and the executed action, and each
// is tried without the other.
TEST_F(SistersLivingroomTest, TheRoomPointsOutTheAquariumOnceAndNotAfterItsSearch) {
    Start();
    const Ref<TutorialsManager> manager = TutorialsManager::GetInstance();
    LoadRoom();
    EXPECT_TRUE(manager->IsTutorialStarted(SistersLivingroom::EnterTutorial));
    EXPECT_TRUE(Profile::LoadLocalVar<bool>(SistersLivingroom::TutorialShownVar, SistersLivingroom::Location));
    // Destroying the root at once stands for leaving the room, so the next LoadRoom starts with a
    // new component and only the profile is carried over.
    DestroyNow(Find("Sisters_Livingroom"));
    EXPECT_FALSE(manager->IsTutorialStarted()) << "leaving the room closes it";
    LoadRoom();
    EXPECT_FALSE(manager->IsTutorialStarted()) << "once for the profile";

    // With the variable gone the tutorial would be free to show again, so its absence below can
    // come only from the executed action.
    Profile::DeleteLocalVar(SistersLivingroom::TutorialShownVar, SistersLivingroom::Location);
    Aquarium()->OnExecuted();
    DestroyNow(Find("Sisters_Livingroom"));
    LoadRoom();
    EXPECT_FALSE(manager->IsTutorialStarted()) << "the aquarium already searched";
}

} // namespace
