/*
 * Plays three stages built from the shipped templates in the shipped HUD: a classic search, a set
 * of silhouettes and a task driven by actions. The scenes share one frame, an observer with a
 * single stage, its done action and the leave action, around a different controller each time.
 * Open loads the scene and brings up the input managers, the tests then click on objects where
 * they stand, and each waits out the end of the stage to see exactly one finish. Game time is
 * stepped by hand, as flights and the finish take a while.
 */
#include "HOFixture.h"

#include "AdvEngine/AdventureEngine/HO/advHOController.h"
#include "AdvEngine/AdventureEngine/HO/advHOItem.h"
#include "AdvEngine/AdventureEngine/HO/advHOLabel.h"
#include "AdvEngine/AdventureEngine/HO/advShapeHOController.h"
#include "AdvEngine/AdventureEngine/HO/advShapeHOItem.h"
#include "AdvEngine/Minigames/AHO/advAHOController.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "Engine/Scenes/Scenes.h"

using namespace Adv;

namespace {

/// The shipped templates of hidden-object scenes, in the game's own HUD.
class ShippedHOTemplates : public HOFixture {
protected:
    // Keeps SetUp from writing the small HUD, its labels and its comparer, so the list in these
    // tests is the game's own.
    bool ShippedHud() const override { return true; }

    void Open(std::string_view scene) {
        // The scene goes by the name that the fixture's actions carry in `_sceneName`; Action()
        // looks them up under the same one.
        LoadScene(scene, "Sisters_Pantry");
        VX::GestureManager::Instance();
        VX::TouchManager::Instance();
        // By the end of these frames the stage is running: the classic test expects
        // HOState::Started right after Open.
        Step(3);
    }

    // Uses the object's world position as the point to click. That works because the scenes put
    // the camera at (640, 360) with a Size of 360, so the view reaches from 0 to 720 in height and
    // world and click coordinates agree.
    void Tap(const Ref<SceneObject>& object) {
        const Vec3 at = object->Position();
        input.Click({at.x, at.y});
    }
};

TEST_F(ShippedHOTemplates, AClassicStageOfTemplatesIsPlayedToItsEndInTheHudsList) {
    Open(R"({"RootObject": {}, "children": {
        "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360, "CullingMask": ["Default"]}},
        "Observer": {"template": "Adventure/HO/Observer", "advHOObserver": {
            "stages": [{"controller": "../Search", "HOAction": "../Done"}], "HOFinishAction": "../Leave"}},
        "Done": {"advActionMB": {"Action": "Actions#Done", "ManualExecute": true}},
        "Leave": {"advActionMB": {"Action": "Actions#Leave", "ManualExecute": true}},
        "Search": {"template": "Adventure/HO/ClassicStage", "advHOController": {"AllZooms": ["Cupboard:advHOZoom"]},
          "children": {
            "Thimble": {"template": "Adventure/HO/Item", "position": [200, 400]},
            "Spoon": {"template": "Adventure/HO/Item", "position": [500, 400]},
            "CupboardDoor": {"template": "Adventure/Zone", "position": [900, 400], "with": {"Action": "Actions#Cupboard"}},
            "Cupboard": {"template": "Adventure/HO/Zoom", "position": [640, 380, -5],
                         "with": {"Opener": "../CupboardDoor"}, "advHOZoom": {"Items": ["Jar:advHOItem"]},
                         "children": {"Jar": {"template": "Adventure/HO/Item", "position": [0, 0, -1]}}}}}}})");
    const Ref<advHOController> stage = Find<advHOController>("Sisters_Pantry/Search");
    ASSERT_EQ(stage->State(), HOState::Started);
    // Eight lines for three things, so no entry has to wait for a line to come free.
    ASSERT_EQ(stage->AllLabels().size(), 8u);
    EXPECT_TRUE(stage->AllLabels().front()->Owner().IsWithin(Engine::Scenes::FindWithTag("HOLabelsParent")));
    // The thimble, the spoon and the jar make 3: a thing counts even while its close-up is shut.
    EXPECT_EQ(advHOLabel_NumAllItems::Get()->MyLabel->GetText(), "3");
    EXPECT_EQ(stage->AllLabels().front()->Owner().Name(), "Line1") << "the first line is given out first";

    const Ref<advHOItem> thimble = stage->GetHOItem("Thimble");
    Tap(&thimble->Owner());
    EXPECT_TRUE(thimble->IsFinded());
    EXPECT_TRUE(game->LockMove()) << "the thing flies to its line";
    // A second is enough for the flight to end. The move lock is taken at the tap and has to be
    // gone by then, and the counter of things left drops from 3 to 2.
    StepSeconds(1);
    EXPECT_FALSE(game->LockMove());
    EXPECT_EQ(advHOLabel_NumLeftItems::Get()->MyLabel->GetText(), "2");
    Tap(&stage->GetHOItem("Spoon")->Owner());
    StepSeconds(1);

    // The zoom's Opener points at this door, so running the door's action opens the close-up.
    Tap(Find("Sisters_Pantry/Search/CupboardDoor"));
    ASSERT_TRUE(stage->IsOpenedZoom());
    // The jar sits at (0, 0) inside a close-up placed at (640, 380), so its world position, and
    // with it the tap, is (640, 380).
    const Ref<advHOItem> jar = stage->GetHOItem("Jar");
    Tap(&jar->Owner());
    EXPECT_TRUE(jar->IsFinded());
    StepSeconds(1);
    EXPECT_EQ(stage->State(), HOState::Finished);
    // The stage counts as finished before the observer has wrapped it up; the finish event and the
    // leave action come after a further wait.
    StepSeconds(1.5);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Executed("Pantry_Leave"));
    // Both locks have to be released, or the player could not move on after the stage.
    EXPECT_FALSE(game->LockMove());
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(ShippedHOTemplates, ASilhouetteStageOfTemplatesFillsItsSlots) {
    Open(R"({"RootObject": {}, "children": {
        "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360}},
        "Observer": {"template": "Adventure/HO/Observer", "advHOObserver": {
            "stages": [{"controller": "../Shelves", "HOAction": "../Done"}], "HOFinishAction": "../Leave"}},
        "Done": {"advActionMB": {"Action": "Actions#Done", "ManualExecute": true}},
        "Leave": {"advActionMB": {"Action": "Actions#Leave", "ManualExecute": true}},
        "Shelves": {"template": "Adventure/HO/SilhouetteStage", "advShapeHOController": {"AllItems": ["Bottle", "Cup"],
            "AllPlaces": ["Slots/Slot1", "Slots/Slot2", "Slots/Slot3", "Slots/Slot4", "Slots/Slot5"]},
          "children": {
            "Bottle": {"template": "Adventure/HO/ShapeItem", "position": [300, 300]},
            "Cup": {"template": "Adventure/HO/ShapeItem", "position": [900, 300]}}}}})");
    const Ref<advShapeHOController> stage = Find<advShapeHOController>("Sisters_Pantry/Shelves");
    ASSERT_EQ(stage->SelectedItems.size(), 2u);
    for (const char* name : {"Bottle", "Cup"}) {
        const Ref<advShapeHOItem> item = stage->GetHOItem(name);
        // Five slots are on offer for two things, so the test asks each thing for its place and
        // does not assume a particular slot.
        ASSERT_TRUE(item->Place()) << name;
        EXPECT_TRUE(item->Shape->Owner().IsActiveSelf());
        Tap(&item->Owner());
        // Lets the thing arrive before its state is read and before the next one is tapped.
        StepSeconds(1);
        EXPECT_TRUE(item->IsFinded()) << name;
    }
    EXPECT_EQ(stage->State(), HOState::Finished);
    StepSeconds(1.5);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(game->LockMove());
}

TEST_F(ShippedHOTemplates, AnActionStagesTaskShowsOnTheHudsPaper) {
    Open(R"({"RootObject": {}, "children": {
        "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360}},
        "Observer": {"template": "Adventure/HO/Observer", "advHOObserver": {
            "stages": [{"controller": "../Lights", "HOAction": "../Done"}], "HOFinishAction": "../Leave"}},
        "Done": {"advActionMB": {"Action": "Actions#Done", "ManualExecute": true}},
        "Leave": {"advActionMB": {"Action": "Actions#Leave", "ManualExecute": true}},
        "Lights": {"template": "Adventure/HO/ActionStage", "with": {"Last": "Register", "Task": "HO/Jar"},
          "children": {"Register": {"template": "Adventure/Zone", "position": [640, 400],
                                    "with": {"Action": "Actions#Register"}}}}}})");
    // The scene gives the task as a text id, "HO/Jar"; the stage has to put it up as a child
    // called Task under the HUD's tagged list parent.
    EXPECT_TRUE(Engine::Scenes::FindWithTag("HOLabelsParent")->FindChild("Task"));
    // Register is both the zone being tapped and the action the stage names as its last, so this
    // one tap finishes the stage and the state can be read without a wait.
    Tap(Find("Sisters_Pantry/Lights/Register"));
    EXPECT_EQ(Find<Minigames::advAHOController>("Sisters_Pantry/Lights")->State(), HOState::Finished);
    StepSeconds(1.5);
    EXPECT_EQ(finishes, 1);
}

} // namespace
