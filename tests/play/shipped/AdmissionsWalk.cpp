#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleSlider.h"
#include "AdvEngine/Minigames/Puzzle/SliderController.h"
#include "AdvEngine/Minigames/Puzzle/SliderRules.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/TweenPath.h"

#include <utility>

using namespace Engine;

namespace {

/// The tumbler of the door plate in play that is not yet at its mark; none when every one is.
Ref<Minigames::PuzzleSlider> NextTumbler() {
    for (const Ref<Minigames::SliderController>& plate : FindComponents<Minigames::SliderController>()) {
        if (!plate->IsActive()) continue;
        for (const Ref<Minigames::PuzzleSlider>& tumbler : plate->Sliders) {
            if (tumbler && !tumbler->IsInTargetPosition()) return tumbler;
        }
    }
    return nullptr;
}

/// Where on the screen the tumbler stands at its mark.
Vec2 MarkOf(const Ref<Minigames::PuzzleSlider>& tumbler) {
    const std::optional<float> fraction =
        Minigames::SliderRules::SkipFraction(tumbler->AlignToGrid, tumbler->TargetPosition, tumbler->GridPoints);
    const Vec3 world = tumbler->Owner().Parent()->TransformPoint(tumbler->Path->PointAt(fraction.value_or(0)));
    return Vec2(VX::CameraUtilities::FindObjectCamera(&tumbler->Owner())->WorldToScreen(world));
}

} // namespace

void ShippedGame::SetTheDoorPlate() {
    for (int drags = 0; drags < 20 && !Executed("Admissions_DoorPlate", "Win"); ++drags) {
        At("Admissions_DoorPlate");
        const Ref<Minigames::PuzzleSlider> tumbler = NextTumbler();
        ASSERT_TRUE(tumbler) << "the door plate has no tumbler left to set, and is not won";
        Drag(ScreenOf(&tumbler->Owner()), MarkOf(tumbler), 12);
        // The tumbler snaps to its stop, and the plate answers a frame after: relaunch once it has, and not during
        // its win.
        ASSERT_TRUE(StepUntil([&] { return !tumbler || !tumbler->bAutoMoving; }, 5));
        Step(2);
        Settle();
        if (relaunchAfterEachAction && !Executed("Admissions_DoorPlate", "Win")) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Entrance"; }, 20)) << "the door plate was not set";
    Settle();
}

// The admissions wing, years later: the desk's drawer gives the corridor door its handle, which fits once the door's
// tumbler plate is set; in the corridor the key on the nail opens the card cabinet, and the child's card ends the
// bonus chapter.
void ShippedGame::WalkAdmissions() {
    TapAt("Admissions_Secretary", "Window/Drawer");
    TapAt("Admissions_Secretary", "Window/Handle");
    ASSERT_TRUE(Holds("Admissions_Handle"));
    SetTheDoorPlate();
    UseAt("Admissions_Entrance", "Admissions_Handle", "Door");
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

// The handle does not fit until the door's tumbler plate is set: with the handle in hand the hint sends the player to
// the plate, and once it is set, to the door.
TEST_F(ShippedGame, TheHintLeadsToTheDoorPlateBeforeTheDoor) {
    Enter("Admissions_Entrance");
    TapAt("Admissions_Secretary", "Window/Drawer");
    TapAt("Admissions_Secretary", "Window/Handle");
    At("Admissions_Entrance");
    std::vector<std::string> targets;
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&targets](Ref<SceneObject> target, Ref<SceneObject>, bool) { targets.push_back(target->Name()); });
    Adv::advHintController::OnHint.Add(heard);
    ASSERT_TRUE(Adv::advMap::Instance()->Hint());
    EXPECT_EQ(targets, std::vector<std::string>{"Plate"});
    EXPECT_FALSE(Find<Adv::advActionMB>("Admissions_Entrance/Door")->CanExecute()) << "the handle does not fit yet";
    Settle();

    SetTheDoorPlate();
    EXPECT_TRUE(Find("Admissions_Entrance/Plate/Set")->IsActiveInHierarchy()) << "the plate shows its tumblers set";
    EXPECT_FALSE(Find("Admissions_Entrance/Plate/Askew")->IsActiveInHierarchy());
    targets.clear();
    ASSERT_TRUE(Adv::advMap::Instance()->Hint());
    EXPECT_EQ(targets, std::vector<std::string>{"Door"});
    Adv::advHintController::OnHint.Remove(heard);
}
