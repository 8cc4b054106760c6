/*
 * Plays a silhouette stage in which things are found by clicking them, but just those that
 * currently hold one of the slots can be taken. `Pantry` lays out three items for two slots, so
 * one item starts out waiting and is served when a slot comes free. `SilhouetteStage` opens the
 * scene, waits until the controller has chosen its items, and then finds and clicks them without
 * assuming which item got which slot. The tests cover the slide into the slot with its move lock,
 * preloaded close-ups, and what is saved in the real and temporary profiles.
 */
#include "HOFixture.h"

#include "AdvEngine/AdventureEngine/HO/advShapeHOController.h"
#include "AdvEngine/AdventureEngine/HO/advShapeHOItem.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <fmt/format.h>

using namespace Adv;

namespace {

/// The pantry as a silhouette stage: a bottle, a cup and a ladle to find, two slots at the top, and `extra` objects
/// (such as the zones of close-ups) beside them.
std::string Pantry(std::string_view extra = "") {
    // `extra` lands right after LadleShape among the children of Shapes, so it must start with a
    // comma. Text passed in as an argument isn't parsed for placeholders, so its braces stay
    // single.
    return fmt::format(R"({{"RootObject": {{}}, "children": {{
        "Camera": {{"position": [640, 360, -10], "Camera": {{"Size": 360}}}},
        "Observer": {{"advHOObserver": {{"stages": [{{"controller": "../Shapes", "HOAction": "../Done"}}],
                                       "HOFinishAction": "../Leave"}}}},
        "Done": {{"advActionMB": {{"Action": "Actions#Done", "ManualExecute": true}}}},
        "Leave": {{"advActionMB": {{"Action": "Actions#Leave", "ManualExecute": true}}}},
        "Shapes": {{"advShapeHOController": {{"AllItems": ["Bottle", "Cup", "Ladle"], "AllPlaces": ["Slot1", "Slot2"]}},
          "children": {{
            "Slot1": {{"position": [500, 680], "advShapeHOPlace": {{}}}},
            "Slot2": {{"position": [780, 680], "advShapeHOPlace": {{}}}},
            "Bottle": {{"position": [200, 300], "advShapeHOItem": {{"Shape": "../BottleShape"}}, "BoxCollider2D": {{"Size": [80, 80]}}}},
            "Cup": {{"position": [600, 300], "advShapeHOItem": {{"Shape": "../CupShape"}}, "BoxCollider2D": {{"Size": [80, 80]}}}},
            "Ladle": {{"position": [1000, 300], "advShapeHOItem": {{"Shape": "../LadleShape"}}, "BoxCollider2D": {{"Size": [80, 80]}}}},
            "BottleShape": {{"advShapeHOShape": {{}}}}, "CupShape": {{"advShapeHOShape": {{}}}},
            "LadleShape": {{"advShapeHOShape": {{}}}}{}}}}}}}}})",
                       extra);
}

class SilhouetteStage : public HOFixture {
protected:
    void Open(std::string_view extra = "", bool asLevel = false) {
        if (asLevel) {
            // Entered as the player enters it, so that its close-ups open over a real level.
            WriteScene("Sisters_Pantry", Pantry(extra));
            game->StartLevel("Sisters_Pantry", /*bFader=*/false, false, false, /*bUnloadAllPanels=*/true, false, false);
            // Either condition ends the wait: the level has become current, or its objects can
            // already be found. The close-ups may still be loading at that point.
            StepUntil([this] {
                return game->GetCurrentLevelName() == "Sisters_Pantry" || bool(Find("Sisters_Pantry/Shapes"));
            });
        } else {
            LoadScene(Pantry(extra), "Sisters_Pantry");
        }
        controller = Find<advShapeHOController>("Sisters_Pantry/Shapes");
        // The controller fills its selection some frames after loading. The items and slots read
        // by the tests mean nothing before that.
        StepUntil([this] { return !controller->SelectedItems.empty(); });
        Step();
    }

    // Returns the first item that is wanted, not yet found and holding a slot, or null when there
    // is none. The loop that finishes the stage relies on that null to stop.
    Ref<advShapeHOItem> NextInSlot() const {
        for (const Ref<advShapeHOItem>& item : controller->AllItems) {
            if (item->IsToFind() && !item->IsFinded() && item->Place()) return item;
        }
        return nullptr;
    }

    void Tap(const Ref<advShapeHOItem>& item) {
        const Vec3 at = item->Owner().Position();
        // The item's world position is used directly as the click point, which relies on the scene
        // camera's position and size making the two coordinate systems agree.
        input.Click({at.x, at.y});
    }

    Ref<advShapeHOController> controller;
};

TEST_F(SilhouetteStage, FoundThingsSlideIntoTheirSlotsAndTheLastFinishesTheStage) {
    Open();
    ASSERT_EQ(controller->SelectedItems.size(), 3u);
    // Searches for the item without a slot instead of naming one, so the test holds whichever two
    // of the three were placed first.
    const Ref<advShapeHOItem> waiting = [&] {
        for (const Ref<advShapeHOItem>& item : controller->AllItems) {
            if (!item->Place()) return item;
        }
        return Ref<advShapeHOItem>();
    }();
    ASSERT_TRUE(waiting);
    Tap(waiting);
    EXPECT_FALSE(waiting->IsFinded()) << "a thing without a slot is not asked for yet";

    const Ref<advShapeHOItem> first = NextInSlot();
    const Ref<advShapeHOPlace> slot = first->Place();
    EXPECT_EQ(slot->CurrentShape(), first->Shape);
    EXPECT_TRUE(first->Shape->Owner().IsActiveSelf()) << "the slot shows the silhouette";
    Tap(first);
    EXPECT_TRUE(first->IsFinded());
    EXPECT_TRUE(game->LockMove()) << "held while the thing slides into its slot";
    // The slide is checked at 0.3 seconds, still locked, and at 0.7 in total, released. The other
    // tests wait 0.7 after a tap for the same reason, so a longer slide would need all these waits
    // changed.
    StepSeconds(0.3);
    EXPECT_TRUE(game->LockMove());
    StepSeconds(0.4);
    EXPECT_FALSE(game->LockMove());
    EXPECT_EQ(waiting->Place(), slot) << "the freed slot goes to the waiting thing";
    EXPECT_EQ(slot->CurrentShape(), waiting->Shape);
    EXPECT_FALSE(first->Shape->Owner().IsActiveSelf());

    // Two items remain, both in slots by now. The wait inside the loop lets each slide end before
    // the next item is looked up.
    while (const Ref<advShapeHOItem> item = NextInSlot()) {
        Tap(item);
        StepSeconds(0.7);
    }
    EXPECT_EQ(controller->State(), HOState::Finished);
    EXPECT_TRUE(Executed("Pantry_Done"));
    StepSeconds(1.5);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Executed("Pantry_Leave"));
    EXPECT_FALSE(game->LockMove());
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(SilhouetteStage, TheStageWaitsForEveryCloseUpAndHidesThemAll) {
    // Close-ups asked for in a scene's first frames take over its interface block: the framework's own complaint.
    AllowErrors("Trying to unlock InteractionLocker with non registered locker");
    // The close-up scenes are written before `Open`, since the stage loads them while it starts.
    // Their names are the level's name followed by the zone's action, such as Sisters_Pantry and
    // Shelf.
    WriteScene("Sisters_PantryShelf", R"({"RootObject": {"IsZoomWindow": true}})");
    WriteScene("Sisters_PantryBox", R"({"RootObject": {"IsZoomWindow": true}})");
    Open(R"(,
        "ShelfZone": {"position": [100, 100], "advActionMB": {"Action": "Actions#Shelf"}, "ClickableObject": {},
                      "BoxCollider2D": {"Size": [80, 80]}},
        "BoxZone": {"position": [300, 100], "advActionMB": {"Action": "Actions#Box"}, "ClickableObject": {},
                    "BoxCollider2D": {"Size": [80, 80]}})",
         /*asLevel=*/true);
    // The names are expected in the order in which the zones appear in the JSON.
    EXPECT_EQ(controller->AllZoomsNames, (std::vector<std::string>{"Sisters_PantryShelf", "Sisters_PantryBox"}));
    for (const char* name : {"Sisters_PantryShelf", "Sisters_PantryBox"}) {
        const Ref<VX::RootObject> zoom = VX::ScenesLoader::GetLoadedScene(name);
        ASSERT_TRUE(zoom) << name;
        EXPECT_FALSE(zoom->Owner().IsActiveSelf()) << name << " is hidden until the player opens it";
    }
}

TEST_F(SilhouetteStage, ASceneLeftWhileAThingSlidesLetsGoOfTheMoveLockOnce) {
    Open();
    Tap(NextInSlot());
    // The first item counts as found from the moment it is tapped, so this lookup skips it and
    // returns the item in the other slot. Two slides are then under way when the scene is
    // destroyed.
    Tap(NextInSlot());
    ASSERT_TRUE(game->LockMove());
    Engine::DestroyNow(Find("Sisters_Pantry"));
    Step(2);
    EXPECT_FALSE(game->LockMove());
    StepSeconds(1);
    // Checked a second after the scene has gone, so a late release by an unfinished slide would
    // also have had time to be logged.
    EXPECT_EQ(CountLogged("_refLockMove"), 0) << "each hold let go once";
}

TEST_F(SilhouetteStage, AReplaysFindsDoNotReachTheRealProfile) {
    VX::Profile::SetTempProfileMode(true);
    Open();
    const Ref<advShapeHOItem> item = NextInSlot();
    // The name is copied out now because the item is destroyed with the scene, while the profile
    // key built from it is needed afterwards.
    const std::string name = item->Owner().Name();
    Tap(item);
    StepSeconds(0.7);
    // Temporary mode ends before the scene is unloaded, so a find saved during unloading would
    // reach the real profile and be caught below.
    VX::Profile::SetTempProfileMode(false);
    Engine::DestroyNow(Find("Sisters_Pantry"));
    Step();
    EXPECT_FALSE(VX::Profile::IsLocalVarExist("_ShapeHOItemState_" + name, "Sisters_Pantry"));
}

TEST_F(SilhouetteStage, FindsSurviveAQuit) {
    Open();
    const Ref<advShapeHOItem> item = NextInSlot();
    const std::string name = item->Owner().Name();
    Tap(item);
    StepSeconds(0.7);
    Start(/*relaunch=*/true);
    Open();
    EXPECT_TRUE(controller->GetHOItem(name)->IsFinded());
    // Three items were selected on the first visit and one was found, so two are left to select on
    // this one.
    EXPECT_EQ(controller->SelectedItems.size(), 2u);
}

} // namespace
