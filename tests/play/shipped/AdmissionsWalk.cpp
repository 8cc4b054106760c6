#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/FindDifference/mgDifferencePictures.h"
#include "AdvEngine/Minigames/Password/mgPassword.h"
#include "AdvEngine/Minigames/Password/mgPasswordItem.h"
#include "AdvEngine/Minigames/Puzzle/GraphSlider.h"
#include "AdvEngine/Minigames/Puzzle/Password.h"
#include "AdvEngine/Minigames/Puzzle/Switch.h"
#include "AdvEngine/Minigames/Puzzle/SwitchController.h"
#include "AdvEngine/VXEngine/Input/ClickableObjectEventsContayner.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "_AddressableAssets/Part4_Admissions/mgCameraController.h"
#include "_AddressableAssets/Part4_Admissions/mgDigitsController.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/Minigames/Puzzle/PuzzleSlider.h"
#include "AdvEngine/Minigames/Puzzle/SliderController.h"
#include "AdvEngine/Minigames/Puzzle/SliderGraph.h"
#include "AdvEngine/Minigames/Puzzle/SliderRules.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/TweenPath.h"
#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <set>

#include <utility>

using namespace Engine;
using Minigames::Switch;

namespace {

/// A dial of the balance in play to turn over next: one of the fewest that bring both sides level. None when they
/// are level.
Ref<Switch> NextDial() {
    for (const Ref<Minigames::mgDigitsController>& board : FindComponents<Minigames::mgDigitsController>()) {
        if (!board->IsActive()) continue;
        const std::vector<Ref<Switch>>& dials = board->ForDigSwitches;
        const auto level = [&](uint32_t turned) {
            int32_t difference = 0;
            for (size_t i = 0; i < dials.size(); ++i) {
                const bool left = (dials[i]->CurrentState != 0) != ((turned >> i & 1) != 0);
                difference += left ? dials[i]->Value : -dials[i]->Value;
            }
            return difference == 0;
        };
        std::optional<uint32_t> fewest;
        for (uint32_t turned = 0; turned < 1u << dials.size(); ++turned) {
            if (level(turned) && (!fewest || std::popcount(turned) < std::popcount(*fewest))) fewest = turned;
        }
        if (!fewest || *fewest == 0) return nullptr;
        return dials[std::countr_zero(*fewest)];
    }
    return nullptr;
}

/// The lever of the card cabinet's lock in play to throw next: the first of its order still up.
Ref<Switch> NextLever() {
    for (const Ref<Minigames::Password>& lock : FindComponents<Minigames::Password>()) {
        if (!lock->switchController || !lock->switchController->IsActive()) continue;
        for (const Ref<Switch>& lever : lock->Switches) {
            if (!lever->IsInRightState()) return lever;
        }
    }
    return nullptr;
}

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

/// Where on the screen the tumbler stands at its mark.
Vec2 MarkOf(const Ref<Minigames::PuzzleSlider>& tumbler) {
    const std::optional<float> fraction =
        Minigames::SliderRules::SkipFraction(tumbler->AlignToGrid, tumbler->TargetPosition, tumbler->GridPoints);
    const Vec3 world = tumbler->Owner().Parent()->TransformPoint(tumbler->Path->PointAt(fraction.value_or(0)));
    return Vec2(VX::CameraUtilities::FindObjectCamera(&tumbler->Owner())->WorldToScreen(world));
}

/// A tag of the bed board in play and the free stud next to it that it goes to next, on a shortest way to every tag
/// on its bed; none when the board is solved.
struct Hop {
    Ref<Minigames::GraphSlider> tag;
    Ref<Minigames::SliderPoint> to;
};

std::optional<Hop> NextHop() {
    using Minigames::GraphSlider;
    using Minigames::SliderPoint;
    for (const Ref<Minigames::SliderController>& board : FindComponents<Minigames::SliderController>()) {
        if (!board->IsActive()) continue;
        std::vector<Ref<GraphSlider>> tags;
        for (const Ref<Minigames::PuzzleSlider>& slider : board->Sliders) {
            if (const Ref<GraphSlider> tag = slider ? slider->Owner().GetComponent<GraphSlider>() : nullptr) {
                tags.push_back(tag);
            }
        }
        if (tags.empty()) continue;
        using State = std::vector<Ref<SliderPoint>>;
        State start, goal;
        for (const Ref<GraphSlider>& tag : tags) {
            start.push_back(tag->CurrentPoint);
            goal.push_back(tag->TargetPoint);
        }
        // Breadth first over where the tags stand, one tag a stud at a time.
        std::map<State, std::pair<State, size_t>> cameFrom{{start, {{}, 0}}};
        std::vector<State> frontier{start};
        for (size_t next = 0; next < frontier.size() && !cameFrom.contains(goal); ++next) {
            const State state = frontier[next];
            const std::set<Ref<SliderPoint>> held(state.begin(), state.end());
            for (size_t i = 0; i < state.size(); ++i) {
                for (const Ref<Minigames::SliderPath>& rail : state[i]->Paths) {
                    const Ref<SliderPoint> other = rail->Point1 == state[i] ? rail->Point2 : rail->Point1;
                    if (held.contains(other)) continue;
                    State moved = state;
                    moved[i] = other;
                    if (cameFrom.emplace(moved, std::pair{state, i}).second) frontier.push_back(moved);
                }
            }
        }
        if (start == goal || !cameFrom.contains(goal)) return std::nullopt;
        State state = goal;
        while (cameFrom.at(state).first != start) state = cameFrom.at(state).first;
        const size_t tag = cameFrom.at(state).second;
        return Hop{tags[tag], state[tag]};
    }
    return std::nullopt;
}

/// The bells of the reception hatch in play.
Ref<Minigames::mgPassword> HatchBells() {
    for (const Ref<Minigames::mgPassword>& bells : FindComponents<Minigames::mgPassword>()) {
        if (bells->IsActive() && VX::ScenesLoader::GetSceneName(&bells->Owner()) == "Admissions_Hatch") return bells;
    }
    return nullptr;
}

} // namespace

void ShippedGame::RingTheHatch() {
    At("Admissions_Hatch");
    {
        // Nothing of a call is kept: a relaunch in its middle would only start it over.
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        const Ref<Minigames::mgPassword> bells = HatchBells();
        ASSERT_TRUE(bells) << "the hatch's bells do not play";
        for (const int32_t number : bells->ValidCodeVector) {
            const auto bell =
                std::ranges::find_if(bells->ClickableItems, [&](const Ref<Minigames::mgPasswordItem>& item) {
                    return item && item->Bit == number;
                });
            ASSERT_NE(bell, bells->ClickableItems.end()) << "no bell " << number;
            Tap(&(*bell)->Owner());
        }
        if (!bells->AutoEnter) Tap(&bells->EnterClickable->Owner());
        Settle();
        relaunchAfterEachAction = relaunching;
    }
    ASSERT_TRUE(Executed("Admissions_Hatch", "Win")) << "the hatch did not open to the sisters' call";
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Entrance"; }, 20));
    Settle();
    const Ref<SceneObject> open = Find("Admissions_Entrance/Hatch/Open");
    EXPECT_TRUE(open && open->IsActiveInHierarchy()) << "the hall shows the hatch open";
}

void ShippedGame::SetTheBedBoard() {
    for (int drags = 0; drags < 30 && !Executed("Admissions_BedBoard", "Win"); ++drags) {
        At("Admissions_BedBoard");
        const std::optional<Hop> hop = NextHop();
        ASSERT_TRUE(hop) << "the bed board has no tag left to move, and is not won";
        Drag(ScreenOf(&hop->tag->Owner()), ScreenOf(&hop->to->Owner()), 12);
        // The tag runs on to its stud after the drop; the board answers a frame after it rests.
        ASSERT_TRUE(StepUntil([&] { return !hop->tag || !hop->tag->TargetPath; }, 5));
        Step(2);
        Settle();
        if (relaunchAfterEachAction && !Executed("Admissions_BedBoard", "Win")) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Left_Corridor"; }, 20))
        << "the bed board was not set";
    Settle();
}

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

/// A change of the camera's stage on show that is still to be found; none between stages and after the last.
static Ref<SceneObject> NextCameraChange(const Ref<Minigames::mgCameraController>& camera) {
    for (const Ref<SceneObject>& zone : camera->clickable_zones) {
        const Ref<VX::ClickableObject> clickable = zone ? zone->GetComponent<VX::ClickableObject>() : nullptr;
        if (clickable && clickable->IsEnabled() && zone->IsActiveInHierarchy()) return zone;
    }
    return nullptr;
}

/// The camera's zoom once it can be tapped: the one played in after the last stage, or the one a returning player
/// finds.
static Ref<SceneObject> CameraZoom(const Ref<Minigames::mgCameraController>& camera) {
    for (const Ref<VX::ClickableObjectEventsContayner>& zoom : {camera->zoom_animation, camera->zoom_animation_loop}) {
        const Ref<VX::ClickableObject> picture = zoom ? zoom->clickableObject : nullptr;
        if (picture && picture->Owner().IsActiveInHierarchy() && picture->IsEnabled()) return &picture->Owner();
    }
    return nullptr;
}

void ShippedGame::WatchTheCamera() {
    for (int taps = 0; taps < 40 && !Executed("Admissions_Camera", "Win"); ++taps) {
        At("Admissions_Camera");
        const Ref<Minigames::mgCameraController> camera =
            Find<Minigames::mgCameraController>("Admissions_Camera/Camera");
        ASSERT_TRUE(camera) << "the camera's monitor does not play";
        if (const Ref<SceneObject> change = NextCameraChange(camera)) {
            Tap(change);
        } else if (const Ref<SceneObject> zoom = CameraZoom(camera)) {
            Tap(zoom);
        } else {
            // The matcher reads the stage just found; the next opens after it.
            StepSeconds(0.5);
        }
        Settle();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Left_Corridor"; }, 20))
        << "the camera found no match";
    Settle();
}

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

// The admissions wing, years later: the reception hatch is rung with the sisters' call on the clerk's card, which frees
// the counter's flap; the balance board by the desk is set so that the battery lights the desk; the caretaker's note in
// the reception computer's mail frees the desk's swollen drawer, whose handle slid into the clerk's pigeonhole case and
// is brought down to the drawer's slot; it fits the corridor door once the door's tumbler plate is set; the hall's old
// photograph, beside the archivist's own, shows the door's bolt, which is drawn; the caretaker's fuse cupboard in the
// basement opens to the order chalked beside its lock, and its switch lights the corridor; in the corridor the winch's
// wheels wind up the shutter over the key; the card cabinet's levers are thrown in the order of the list of beds, the
// key opens the drawer, and the child's card ends the bonus chapter.
void ShippedGame::WalkAdmissions() {
    RingTheHatch();
    PlayUntilWon("Admissions_Balance", "Admissions_Entrance", NextDial);
    ReadTheReceptionMail();
    TapAt("Admissions_Secretary", "Window/Drawer");
    ClearThePigeonholes();
    TapAt("Admissions_Secretary", "Window/Handle");
    ASSERT_TRUE(Holds("Admissions_Handle"));
    SetTheDoorPlate();
    UseAt("Admissions_Entrance", "Admissions_Handle", "Door");
    FindTheChanges();
    OpenTheBasementLock();
    At("Admissions_Entrance");
    Tap("Admissions_Entrance/Corridor");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Left_Corridor"; }, 20));
    Settle();

    SetTheBedBoard();
    TapAt("Admissions_Left_Corridor", "List");
    SetTheWinch();
    TapAt("Admissions_Left_Corridor", "Key");
    ASSERT_TRUE(Holds("Admissions_Key"));
    PlayUntilWon("Admissions_CardLock", "Admissions_Left_Corridor", NextLever);
    UseAt("Admissions_Left_Corridor", "Admissions_Key", "Cabinet");
    WatchTheCamera();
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
    EXPECT_TRUE(Executed("Admissions_Balance", "Win")) << "the balance lights the desk";
    EXPECT_TRUE(Executed("Admissions_Hatch", "Win")) << "the hatch frees the counter's flap";
    EXPECT_TRUE(Executed("Admissions_CardLock", "Win")) << "the levers let go of the drawer";
    EXPECT_FALSE(Holds("Admissions_Handle"));
    EXPECT_FALSE(Holds("Admissions_Key"));
}

// The hint points at the balance board until the desk is lit, then at the desk; in the corridor, with the key in hand,
// at the cabinet's levers until they are thrown, then at the cabinet.
TEST_F(ShippedGame, TheHintLeadsToTheBalanceBoardAndToTheCabinetsLevers) {
    Enter("Admissions_Entrance");
    const auto execute = [](const char* scene, const char* action) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
        Adv::advMap::Instance()->UpdateLocations();
    };
    // The door plate and the old photograph lead elsewhere: solved, they leave the desk's road alone.
    execute("Admissions_DoorPlate", "Win");
    execute("Admissions_Photographs", "Win");
    EXPECT_EQ(Hinted(), "Balance");
    execute("Admissions_Balance", "Win");
    execute("Admissions_Email", "Win");
    // The counter's flap stays latched until the hatch has heard the sisters' call.
    EXPECT_EQ(Hinted(), "Hatch");
    execute("Admissions_Hatch", "Win");
    EXPECT_EQ(Hinted(), "Secretary");

    for (const auto& [scene, action] : {std::pair{"Admissions_Secretary", "Drawer"},
                                        {"Admissions_Secretary", "Handle"},
                                        {"Admissions_Entrance", "Door"},
                                        {"Admissions_BedBoard", "Win"},
                                        {"Admissions_Left_Corridor", "List"},
                                        {"Admissions_Left_Corridor", "Key"}}) {
        execute(scene, action);
    }
    Adv::advInventoryManager::AddPlayerItem(Adv::advInventoryManager::GetInstance()->GetItem("Admissions_Key", false));
    StartRoom("Admissions_Left_Corridor");
    EXPECT_EQ(Hinted(), "CardLock");
    execute("Admissions_CardLock", "Win");
    EXPECT_EQ(Hinted(), "Cabinet");
}

// The list of beds hangs behind the bed board's glass: in the corridor the hint points at the board, and once every
// tag is on its bed, at the list.
TEST_F(ShippedGame, TheHintLeadsToTheBedBoardBeforeTheListOfBeds) {
    Enter("Admissions_Left_Corridor");
    // The winch and the cabinet's levers are other minigames': solved already, with the key taken, they leave the board
    // the one way on.
    for (const auto& [scene, action] : {std::pair{"Admissions_Winch", "Win"},
                                        {"Admissions_Left_Corridor", "Key"},
                                        {"Admissions_CardLock", "Win"},
                                        {"Admissions_Left_Corridor", "Cabinet"},
                                        {"Admissions_Camera", "Win"},
                                        {"Admissions_Left_Corridor", "FinishBonusChapter"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    StartRoom("Admissions_Left_Corridor");
    EXPECT_FALSE(Find<Adv::advActionMB>("Admissions_Left_Corridor/List")->CanExecute()) << "the glass is shut";
    EXPECT_EQ(Hinted(), "BedBoard");
    Settle();
    SetTheBedBoard();
    EXPECT_TRUE(Executed("Admissions_BedBoard", "Win"));
    EXPECT_FALSE(Find("Admissions_Left_Corridor/BedBoard")->IsActiveInHierarchy()) << "the board is open";
    EXPECT_EQ(Hinted(), "List");
    Settle();
    TapAt("Admissions_Left_Corridor", "List");
    EXPECT_TRUE(Executed("Admissions_Left_Corridor", "List"));
}

void ShippedGame::PlayUntilWon(std::string_view minigame, std::string_view room, Ref<Switch> (*next)()) {
    for (int taps = 0; taps < 40 && !Executed(minigame, "Win"); ++taps) {
        At(minigame);
        const Ref<Switch> sw = next();
        ASSERT_TRUE(sw) << minigame << " has nothing left to turn, and is not won";
        // The board answers a frame after the tap: relaunch once it has, and not during its win.
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        Tap(&sw->Owner());
        Settle();
        relaunchAfterEachAction = relaunching;
        if (relaunching && !Executed(minigame, "Win")) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == room; }, 20)) << minigame << " was not won";
    Settle();
}

// The handle fitted, the door still holds: the hint points at the old photograph on the wall; every change found, the
// bolt is drawn and the hint leads into the corridor.
TEST_F(ShippedGame, TheHintLeadsToThePhotographBeforeTheCorridor) {
    Enter("Admissions_Entrance");
    for (const auto& [scene, action] : {std::pair{"Admissions_Balance", "Win"},
                                        {"Admissions_Hatch", "Win"},
                                        {"Admissions_Email", "Win"},
                                        {"Admissions_Secretary", "Drawer"},
                                        {"Admissions_Secretary", "Handle"},
                                        {"Admissions_DoorPlate", "Win"},
                                        {"Admissions_Entrance", "Door"},
                                        {"Admissions_BasementLock", "Win"},
                                        {"Admissions_Basement", "Switch"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    StartRoom("Admissions_Entrance");
    EXPECT_EQ(Hinted(), "Photograph");
    EXPECT_FALSE(Find<Adv::advActionMB>("Admissions_Entrance/Corridor")->CanExecute()) << "the bolt is shot";
    EXPECT_TRUE(Find("Admissions_Entrance/Bolt/Shut")->IsActiveInHierarchy());
    Settle();

    FindTheChanges();
    EXPECT_TRUE(Find("Admissions_Entrance/Bolt/Drawn")->IsActiveInHierarchy());
    EXPECT_FALSE(Find("Admissions_Entrance/Bolt/Shut")->IsActiveInHierarchy());
    EXPECT_EQ(Hinted(), "Corridor");
}

// The handle does not fit until the door's tumbler plate is set: with the handle in hand the hint sends the player
// to the plate, and once it is set, to the door.
TEST_F(ShippedGame, TheHintLeadsToTheDoorPlateBeforeTheDoor) {
    Enter("Admissions_Entrance");
    for (const char* minigame : {"Admissions_Balance", "Admissions_Hatch", "Admissions_Email", "Admissions_Photographs",
                                 "Admissions_Pigeonholes"}) {
        Adv::advActionsManager::GetInstance()->GetAction(minigame, "Win")->SetExecuted(true);
    }
    StartRoom("Admissions_Entrance");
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

// The card drawer open, the child's card is one among hundreds: the hint shows the camera's monitor, and once it has
// found its match, the card.
TEST_F(ShippedGame, TheHintShowsTheCameraBeforeTheCard) {
    Enter("Admissions_Left_Corridor");
    for (const auto& [scene, action] : {std::pair{"Admissions_BedBoard", "Win"},
                                        {"Admissions_Left_Corridor", "List"},
                                        {"Admissions_Winch", "Win"},
                                        {"Admissions_Left_Corridor", "Key"},
                                        {"Admissions_CardLock", "Win"},
                                        {"Admissions_Left_Corridor", "Cabinet"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    StartRoom("Admissions_Left_Corridor");
    EXPECT_EQ(Hinted(), "Monitor");
    EXPECT_FALSE(Find<Adv::advActionMB>("Admissions_Left_Corridor/FinishBonusChapter")->CanExecute());
    Settle();
    WatchTheCamera();
    EXPECT_TRUE(Executed("Admissions_Camera", "Win"));
    EXPECT_EQ(Hinted(), "FinishBonusChapter");
}
