#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advHOItem.h"
#include "AdvEngine/AdventureEngine/HO/advShapeHOItem.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/Minigames/Puzzle/PuzzlePiece.h"
#include "AdvEngine/Minigames/Ropes/RopeItem.h"
#include "AdvEngine/Minigames/Rotation/mgRotationItem.h"
#include "AdvEngine/Minigames/Swap/mgSwapItem.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial_Buttons.h"
#include "Engine/Graphics/Camera.h"

#include <optional>
#include <utility>

using namespace Engine;

namespace {

/// The list holds a line for it, or a slot its shape: it can be found now.
bool Wanted(const Ref<Adv::advHOItem>& item) { return item->IsActiveInGame() && item->Label(); }
bool Wanted(const Ref<Adv::advShapeHOItem>& item) { return item->IsActiveInGame() && item->Place(); }

template <class Item> Ref<Item> NextWanted() {
    for (const Ref<Item>& item : FindComponents<Item>()) {
        if (item->Owner().IsActiveInHierarchy() && Wanted(item)) return item;
    }
    return nullptr;
}

/// Where each tack of the doll's ribbons that starts out of place stands once no ribbon crosses, from the middle of
/// its board, in the order a player draws them out.
const std::pair<std::string_view, Vec2> kTackPlaces[] = {
    {"Tack4_3", {220, -140}}, {"Tack6_2", {260, 90}},  {"Tack6_5", {-260, -90}},  {"Tack6_3", {260, -90}},
    {"Tack6_6", {-260, 90}},  {"Tack8_2", {240, 127}}, {"Tack8_6", {-240, -127}}, {"Tack8_4", {240, -127}},
    {"Tack8_8", {-240, 127}}, {"Tack8_3", {340, 0}},   {"Tack8_7", {-340, 0}},
};

/// The next tack of the board on show to draw out, and the point of the screen it goes to; none when all stand in
/// their places.
std::optional<std::pair<Ref<SceneObject>, Vec2>> NextTack() {
    for (const Ref<Minigames::RopeItem>& tack : FindComponents<Minigames::RopeItem>()) {
        if (!tack->Owner().IsActiveInHierarchy()) continue;
        for (const auto& [name, place] : kTackPlaces) {
            if (tack->Owner().Name() != name) continue;
            const Vec2 at = tack->Owner().Parent()->Position2D() + place;
            // Near enough: the ring leaves room about each place.
            if (glm::distance(tack->Owner().Position2D(), at) < 30) continue;
            const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(&tack->Owner());
            return std::pair{Ref<SceneObject>(&tack->Owner()), Vec2(camera->WorldToScreen(Vec3(at, 0)))};
        }
    }
    return std::nullopt;
}

/// The first square of the lock plate in play that is not yet right both ways, in the order of its places.
Ref<Minigames::mgSwapItem> NextSquare() {
    Ref<Minigames::mgSwapItem> next;
    for (const Ref<Minigames::mgSwapItem>& square : FindComponents<Minigames::mgSwapItem>()) {
        if (!square->Owner().IsActiveInHierarchy() || !square->TargetPlace) continue;
        const Ref<Minigames::mgRotationItem> turning = square->Owner().GetComponent<Minigames::mgRotationItem>();
        if (square->IsCompleted() && turning && turning->IsCompleted()) continue;
        if (!next || square->TargetPlace->Owner().Name() < next->TargetPlace->Owner().Name()) next = square;
    }
    return next;
}

/// Where each tablet of the latch panel's path lies once laid, its centre in the panel's space, on every board.
const std::pair<std::string_view, Vec2> kTabletPlaces[] = {
    {"CasualTablet26", {176, 132}}, {"CasualTablet64", {352, 132}}, {"HardTablet15", {176, 220}},
    {"HardTablet52", {308, 176}},   {"HardTablet23", {352, 44}},    {"ExpertTablet63", {176, 44}},
    {"ExpertTablet53", {220, 176}}, {"ExpertTablet52", {264, 308}}, {"ExpertTablet21", {396, 264}},
};

/// The next tablet of the panel on show to lay, and the point of the screen it goes to; none when all are laid.
std::optional<std::pair<Ref<SceneObject>, Vec2>> NextTablet() {
    for (const auto& [name, place] : kTabletPlaces) {
        for (const Ref<Minigames::GridItem>& tablet : FindComponents<Minigames::GridItem>()) {
            if (tablet->Owner().Name() != name || !tablet->Owner().IsActiveInHierarchy()) continue;
            const Vec2 at = tablet->Owner().Parent()->Position2D() + place;
            if (glm::distance(tablet->Owner().Position2D(), at) < 1) continue;
            const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(&tablet->Owner());
            return std::pair{Ref<SceneObject>(&tablet->Owner()), Vec2(camera->WorldToScreen(Vec3(at, 0)))};
        }
    }
    return std::nullopt;
}

} // namespace

// A drag begins a little way from the press, and the tablet stays that far behind the hand: aim past its sockets.
void ShippedGame::LayTablet(const std::pair<Ref<SceneObject>, Vec2>& tablet) {
    const Vec2 from = ScreenOf(tablet.first);
    Drag(from, tablet.second + glm::normalize(tablet.second - from) * 36.0f, 12);
    // The glide onto the sockets is over before the next look.
    StepSeconds(0.4);
}

Ref<Minigames::PuzzlePiece> ShippedGame::LoosePiece() {
    for (const Ref<Minigames::PuzzlePiece>& piece : FindComponents<Minigames::PuzzlePiece>()) {
        if (piece->Owner().IsActiveInHierarchy() && !piece->isPlaced) return piece;
    }
    return nullptr;
}

Vec2 ShippedGame::PlaceOf(const Ref<Minigames::PuzzlePiece>& piece) {
    const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(&piece->Owner());
    return Vec2(camera->WorldToScreen(piece->Owner().Parent()->Position() + piece->GetRightPosition()));
}

// The gate chapter as a player plays it: the doll and the owl in the shrine, the porter's lodge in the profile's
// hidden-object mode, the latch panel, the padlock, the fish in the well bucket, the photograph, the shed door and
// the shed, the house door's lock plate and its handle.
void ShippedGame::WalkGate() {
    // The notes of the guided help, read as a new player does: "Next" until a note waits for something to be done.
    const auto readNotes = [this] {
        for (int i = 0; i < 4; ++i) {
            Settle();
            const std::vector<Ref<VX::Tutorial_ButtonNext>> next = FindComponents<VX::Tutorial_ButtonNext>();
            if (next.empty() || !next.front()->Owner().IsActiveInHierarchy()) return;
            Tap(&next.front()->Owner());
        }
    };
    // Taps what the list or the slots ask for, one by one, until the search is over and the room is left.
    const auto search = [this]<class Item>(const std::string& room) {
        for (int taps = 0; taps < 40 && CurrentRoom() == room; ++taps) {
            At(room);
            if (const Ref<Item> item = NextWanted<Item>()) Tap(&item->Owner());
            StepSeconds(1);
        }
        ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Gate_Courtyard" || CurrentRoom() == "Gate_Gate"; }, 20))
            << room << " was not left";
        Settle();
    };
    // Lays each loose piece of the board that plays on its place, dragged as a hand drags it.
    const auto piece = [this](const std::string& scene) {
        for (int moves = 0; moves < 12 && CurrentRoom() == scene; ++moves) {
            At(scene);
            const Ref<Minigames::PuzzlePiece> loose = LoosePiece();
            if (!loose) break;
            LayPiece(&loose->Owner(), PlaceOf(loose));
            Settle();
            if (relaunchAfterEachAction) RelaunchAndContinue();
        }
        ASSERT_TRUE(StepUntil([&] { return CurrentRoom() != scene; }, 20)) << "the photograph was not won";
        Settle();
    };

    // The doll's ribbons drawn apart, tack by tack. Nothing of the board is kept, so no relaunch comes between.
    At("Gate_DollRibbons");
    {
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        for (int moves = 0; moves < 12 && CurrentRoom() == "Gate_DollRibbons"; ++moves) {
            const auto next = NextTack();
            if (!next) break;
            // A drag begins a little way from the press, and the tack stays that far behind the hand: aim past.
            const Vec2 from = ScreenOf(next->first);
            Drag(from, next->second + glm::normalize(next->second - from) * 26.0f, 12);
            Settle();
        }
        relaunchAfterEachAction = relaunching;
        ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == "Gate_Start"; }, 20)) << "the ribbons were not parted";
        Settle();
    }
    At("Gate_DollZoom");
    Tap("Gate_DollZoom/Window/Doll");
    At("Gate_DollZoom");
    Tap("Gate_DollZoom/Window/Figurine");
    // The note of the find comes up and is read before the player moves on.
    StepSeconds(1);
    Settle();

    At("Gate_Gate");
    readNotes();
    if (Executed("Gate_Start", "HOModeSelect")) {
        const auto zone = [](const char* name) { return Find(std::string("Gate_Lodge_AHO/Lodge/") + name); };
        At("Gate_Lodge_AHO");
        Tap(zone("Matches"));
        At("Gate_Lodge_AHO");
        DragItemTo("drag_GL_matches", zone("Lamp"));
        At("Gate_Lodge_AHO");
        Tap(zone("Oilcan"));
        At("Gate_Lodge_AHO");
        DragItemTo("drag_GL_oilcan", zone("Drawer"));
        At("Gate_Lodge_AHO");
        Tap(zone("Screwdriver"));
        At("Gate_Lodge_AHO");
        DragItemTo("drag_GL_screwdriver", zone("KeyBox"));
        ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Gate_Gate"; }, 20)) << "the lodge was not left";
        Settle();
    } else {
        At("Gate_Lodge");
        search.template operator()<Adv::advHOItem>("Gate_Lodge");
    }
    // The latch panel: each tablet of the path carried from its tray to its sockets, before the key will turn.
    At("Gate_Latch");
    for (int moves = 0; moves < 8 && CurrentRoom() == "Gate_Latch"; ++moves) {
        const auto next = NextTablet();
        if (!next) break;
        LayTablet(*next);
        Settle();
        if (relaunchAfterEachAction) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Gate_Gate"; }, 20)) << "the latch was not freed";
    Settle();
    At("Gate_Gate");
    DragItemTo("Gate_Key", Find("Gate_Gate/Padlock"));

    At("Gate_Courtyard");
    Tap("Gate_Courtyard/Figurine");
    StepSeconds(1);
    Settle();
    At("Gate_Photograph");
    piece("Gate_Photograph");
    // The shed door cleared step by step before its key will turn.
    for (const char* step : {"Plank", "Ivy", "Hasp"}) {
        At("Gate_ShedDoor");
        Tap(std::string("Gate_ShedDoor/Door/") + step);
    }
    ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == "Gate_Courtyard"; }, 20)) << "the shed door was not cleared";
    Settle();
    At("Gate_Courtyard");
    DragItemTo("Gate_ShedKey", Find("Gate_Courtyard/Shed"));
    At("Gate_Shed");
    search.template operator()<Adv::advShapeHOItem>("Gate_Shed");
    // The lock plate: each square brought onto its place by two taps, then set upright by the place's left knob.
    At("Gate_LockPlate");
    for (int places = 0; places < 16 && CurrentRoom() == "Gate_LockPlate"; ++places) {
        At("Gate_LockPlate");
        const Ref<Minigames::mgSwapItem> square = NextSquare();
        if (!square) break;
        const Ref<Minigames::SwapObjectPlace> place = square->TargetPlace;
        // A choice is not kept over a relaunch: the relaunch comes once the square is right.
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        if (square->Place() != place) {
            Tap(&square->Owner());
            Tap(&place->Owner());
            StepSeconds(0.7);
            Settle();
        }
        const Ref<Minigames::mgRotationItem> turning = square->Owner().GetComponent<Minigames::mgRotationItem>();
        for (int turns = 0; turns < 4 && !turning->IsCompleted(); ++turns) {
            // While the pad plays, the knobs are hidden: the left trigger turns the square under the cursor.
            const Ref<SceneObject> knob = place->Owner().FindChild("Left");
            if (knob->IsActiveInHierarchy()) {
                Tap(knob);
            } else {
                SteerTo(ScreenOf(&square->Owner()));
                input.PressPad(*pad, "LeftTrigger");
            }
            Settle();
        }
        relaunchAfterEachAction = relaunching;
        if (relaunchAfterEachAction) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Gate_Courtyard"; }, 20)) << "the lock plate was not won";
    Settle();
    At("Gate_Courtyard");
    DragItemTo("Gate_Handle", Find("Gate_Courtyard/HouseDoor"));
    At("Gate_Courtyard");
    Tap("Gate_Courtyard/House");
}

namespace {

class GateChapter : public ShippedGame {
protected:
    /// The chapter's end, with everything it gave used up.
    void ExpectGateDone() {
        ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Sisters_Livingroom"; }, 20));
        for (const char* item :
             {"Gate_Key", "Gate_ShedKey", "Gate_Handle", "drag_GL_matches", "drag_GL_oilcan", "drag_GL_screwdriver"}) {
            EXPECT_FALSE(Holds(item)) << item << " was not used up";
        }
        // The next act opens with its title; the player watches it.
        Settle();
    }
};

TEST_F(GateChapter, GateChapterPlaysThrough) {
    Enter("Gate_Start");
    WalkGate();
    ExpectGateDone();
    EXPECT_TRUE(Executed("Gate_DollZoom", "Doll"));
    EXPECT_TRUE(Executed("Gate_DollRibbons", "Win"));
    EXPECT_TRUE(Executed("Gate_Latch", "Win"));
    EXPECT_TRUE(Executed("Gate_Photograph", "Win"));
    EXPECT_TRUE(Executed("Gate_ShedDoor", "Win"));
    EXPECT_TRUE(Executed("Gate_LockPlate", "Win"));
}

// With the shed done, the door's handle waits for the lock plate: the hint sends the player to the plate first.
TEST_F(GateChapter, TheHintLeadsToTheLockPlateBeforeTheHouseDoor) {
    Enter("Gate_Courtyard");
    for (const auto& [scene, action] : {std::pair{"Gate_Photograph", "Win"},
                                        {"Gate_ShedDoor", "Win"},
                                        {"Gate_Courtyard", "Shed"},
                                        {"Gate_Shed", "Done"},
                                        {"Gate_Courtyard", "Figurine"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    EXPECT_EQ(Hinted(), "LockPlate");
    EXPECT_FALSE(Find<Adv::advActionMB>("Gate_Courtyard/HouseDoor")->CanExecute());
}

// The lodge in the other hidden-object mode, as a player who changed it in the options plays it.
TEST_F(GateChapter, PlaysThroughInTheOtherHiddenObjectMode) {
    Enter("Gate_Start");
    const Ref<Adv::advAction> mode = Adv::advActionsManager::GetInstance()->GetAction("Gate_Start", "HOModeSelect");
    ASSERT_TRUE(mode);
    const bool dragToUse = !mode->IsExecuted();
    mode->SetExecuted(dragToUse);
    WalkGate();
    ExpectGateDone();
    EXPECT_TRUE(Executed(dragToUse ? "Gate_Lodge_AHO" : "Gate_Lodge", dragToUse ? "Win" : "Done"));
}

// In the yard the hint points at the shed door until it is cleared, and in its close view at each step in turn.
TEST_F(GateChapter, TheHintLeadsThroughTheShedDoorStepByStep) {
    Enter("Gate_Start");
    for (const auto& [scene, action] : {std::pair{"Gate_DollZoom", "Doll"},
                                        {"Gate_DollRibbons", "Win"},
                                        {"Gate_Latch", "Win"},
                                        {"Gate_Gate", "Padlock"},
                                        {"Gate_Photograph", "Win"},
                                        {"Gate_LockPlate", "Win"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    StartRoom("Gate_Courtyard");
    EXPECT_EQ(Hinted(), "ShedBoard");
    // The hint's pointer is watched to its end before the player goes on.
    StepSeconds(3);
    At("Gate_ShedDoor");
    for (const char* step : {"Plank", "Ivy", "Hasp"}) {
        EXPECT_EQ(Hinted(), step);
        StepSeconds(3);
        Tap(std::string("Gate_ShedDoor/Door/") + step);
        Settle();
    }
}

} // namespace

namespace {

// With the lodge searched, the latch panel comes before the padlock: the hint shows its zone, and once the panel is
// won the padlock can take the key.
TEST_F(ShippedGame, TheHintLeadsToTheLatchPanelBeforeThePadlock) {
    Enter("Gate_Start");
    for (const auto& [scene, action] : std::vector<std::pair<const char*, const char*>>{{"Gate_DollRibbons", "Win"},
                                                                                        {"Gate_DollZoom", "Doll"},
                                                                                        {"Gate_DollZoom", "Figurine"},
                                                                                        {"Gate_Lodge", "Done"}}) {
        Adv::advActionsManager::GetInstance()->GetAction(scene, action)->SetExecuted(true);
    }
    // Taken up again at the gate, as a player continuing would: its zones come up with those steps done.
    Relaunch();
    ToMainMenu();
    StartRoom("Gate_Gate");
    EXPECT_EQ(Hinted(), "Latch");
    EXPECT_FALSE(Adv::advActionsManager::GetInstance()->GetAction("Gate_Gate", "Padlock")->CanExecute());
    Settle();

    At("Gate_Latch");
    for (int moves = 0; moves < 8 && CurrentRoom() == "Gate_Latch"; ++moves) {
        const auto next = NextTablet();
        if (!next) break;
        LayTablet(*next);
        Settle();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Gate_Gate"; }, 20)) << "the latch was not freed";
    Settle();
    EXPECT_TRUE(Adv::advActionsManager::GetInstance()->GetAction("Gate_Gate", "Padlock")->CanExecute());
    EXPECT_FALSE(Find<Adv::advActionMB>("Gate_Gate/Latch")->CanExecute()) << "the panel is done with";
}

} // namespace
