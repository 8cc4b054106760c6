#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/FindDifference/mgDifferencePictures.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

using namespace Engine;

namespace {

/// A change of the photographs in play that is not yet found; none when all are.
Ref<SceneObject> NextChange() {
    for (const Ref<Minigames::mgDifferencePictures>& pictures : FindComponents<Minigames::mgDifferencePictures>()) {
        if (!pictures->IsActive()) continue;
        for (const Ref<SceneObject>& zone : pictures->clickable_zones) {
            const Ref<VX::ClickableObject> clickable = zone ? zone->GetComponent<VX::ClickableObject>() : nullptr;
            if (clickable && clickable->IsEnabled()) return zone;
        }
    }
    return nullptr;
}

} // namespace

void ShippedGame::FindTheChanges() {
    for (int taps = 0; taps < 20 && !Executed("Admissions_Photographs", "Win"); ++taps) {
        At("Admissions_Photographs");
        const Ref<SceneObject> change = NextChange();
        ASSERT_TRUE(change) << "the photographs have no change left to find, and are not won";
        Tap(change);
        Settle();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Entrance"; }, 20))
        << "the changes were not all found";
    Settle();
}

// The admissions wing, years later: the desk's drawer gives the corridor door its handle; the hall's old photograph,
// beside the archivist's own, shows the door's bolt, which is drawn; in the corridor the key on the nail opens the card
// cabinet, and the child's card ends the bonus chapter.
void ShippedGame::WalkAdmissions() {
    TapAt("Admissions_Secretary", "Window/Drawer");
    TapAt("Admissions_Secretary", "Window/Handle");
    ASSERT_TRUE(Holds("Admissions_Handle"));
    UseAt("Admissions_Entrance", "Admissions_Handle", "Door");
    FindTheChanges();
    At("Admissions_Entrance");
    Tap("Admissions_Entrance/Corridor");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Left_Corridor"; }, 20));
    Settle();

    TapAt("Admissions_Left_Corridor", "List");
    TapAt("Admissions_Left_Corridor", "Key");
    ASSERT_TRUE(Holds("Admissions_Key"));
    UseAt("Admissions_Left_Corridor", "Admissions_Key", "Cabinet");
    At("Admissions_Left_Corridor");
    Tap("Admissions_Left_Corridor/FinishBonusChapter");
    // A relaunch right after the story's end resumes at the main menu's door, not on the end panel it had opened.
    if (relaunchAfterEachAction) return;
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("MainMenu"); }, 120))
        << "the credits lead back to the main menu";
    Settle();
}

TEST_F(ShippedGame, AdmissionsChapterPlaysThrough) {
    Enter("Admissions_Entrance");
    WalkAdmissions();
    EXPECT_TRUE(Executed("Admissions_Left_Corridor", "FinishBonusChapter"));
    EXPECT_FALSE(Holds("Admissions_Handle"));
    EXPECT_FALSE(Holds("Admissions_Key"));
}

// The handle fitted, the door still holds: the hint points at the old photograph on the wall; every change found, the
// bolt is drawn and the hint leads into the corridor.
TEST_F(ShippedGame, TheHintLeadsToThePhotographBeforeTheCorridor) {
    Enter("Admissions_Entrance");
    for (const auto& [scene, action] : {std::pair{"Admissions_Secretary", "Drawer"},
                                        {"Admissions_Secretary", "Handle"},
                                        {"Admissions_Entrance", "Door"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    StartRoom("Admissions_Entrance");
    const auto hinted = [] {
        std::string target;
        const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
            [&target](Ref<SceneObject> at, Ref<SceneObject>, bool) { target = at ? at->Name() : "(none)"; });
        Adv::advHintController::OnHint.Add(heard);
        Adv::advMap::Instance()->Hint();
        Adv::advHintController::OnHint.Remove(heard);
        return target;
    };
    EXPECT_EQ(hinted(), "Photograph");
    EXPECT_FALSE(Find<Adv::advActionMB>("Admissions_Entrance/Corridor")->CanExecute()) << "the bolt is shot";
    EXPECT_TRUE(Find("Admissions_Entrance/Bolt/Shut")->IsActiveInHierarchy());
    Settle();

    FindTheChanges();
    EXPECT_TRUE(Find("Admissions_Entrance/Bolt/Drawn")->IsActiveInHierarchy());
    EXPECT_FALSE(Find("Admissions_Entrance/Bolt/Shut")->IsActiveInHierarchy());
    EXPECT_EQ(hinted(), "Corridor");
}
