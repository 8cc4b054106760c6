// The clerk's pigeonhole case under the reception desk, played as a player plays it: things slid along their rows,
// what loses its footing dropping, until the handle lies in the drawer's slot.

#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/Grid/GridController.h"
#include "AdvEngine/Minigames/Grid/GridItem.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Motion/Tween.h"

#include <map>
#include <optional>
#include <utility>

using namespace Engine;
using Minigames::GridItem;

namespace {

/// A thing of the case: its origin cell and its width; every thing is a row high.
struct Thing {
    int x = 0;
    int y = 0;
    int width = 1;
    auto operator<=>(const Thing&) const = default;
};
using Case = std::vector<Thing>;

bool Covers(const Thing& thing, int x, int y) { return y == thing.y && x >= thing.x && x < thing.x + thing.width; }

bool Free(const Case& things, size_t except, int x, int y) {
    for (size_t i = 0; i < things.size(); ++i) {
        if (i != except && Covers(things[i], x, y)) return false;
    }
    return true;
}

bool RowFree(const Case& things, size_t except, int x, int y, int width) {
    for (int dx = 0; dx < width; ++dx) {
        if (!Free(things, except, x + dx, y)) return false;
    }
    return true;
}

/// Everything dropped as far as it goes.
Case Settled(Case things) {
    for (bool fell = true; fell;) {
        fell = false;
        for (size_t i = 0; i < things.size(); ++i) {
            Thing& thing = things[i];
            while (thing.y > 0 && RowFree(things, i, thing.x, thing.y - 1, thing.width)) {
                --thing.y;
                fell = true;
            }
        }
    }
    return things;
}

/// The case in play, and the slide to make next on a shortest way to the handle's slot: the thing and the column its
/// origin goes to. None when it is solved or no longer in play.
struct Slide {
    Ref<GridItem> thing;
    int toX = 0;
};

std::optional<Slide> NextSlide() {
    for (const Ref<Minigames::GridController>& board : FindComponents<Minigames::GridController>()) {
        if (!board->IsActive() || !board->ReachPositionWin) continue;
        Case start;
        size_t handle = 0;
        for (size_t i = 0; i < board->Items.size(); ++i) {
            const Ref<GridItem>& item = board->Items[i];
            start.push_back({item->X, item->Y, item->SizeX});
            if (item->TargetPositionX >= 0) handle = i;
        }
        const Thing target{board->Items[handle]->TargetPositionX, board->Items[handle]->TargetPositionY, 1};
        const auto solved = [&](const Case& things) { return things[handle] == target; };
        // Breadth first over the cases a slide and the drops after it make.
        std::map<Case, std::pair<Case, Slide>> cameFrom{{start, {{}, {}}}};
        std::vector<Case> frontier{start};
        std::optional<Case> goal;
        for (size_t next = 0; next < frontier.size() && !goal; ++next) {
            const Case state = frontier[next];
            if (solved(state)) goal = state;
            for (size_t i = 0; i < state.size() && !goal; ++i) {
                for (const int step : {-1, 1}) {
                    for (int x = state[i].x + step; x >= 0 && x + state[i].width <= board->CellCountX &&
                                                    RowFree(state, i, x, state[i].y, state[i].width);
                         x += step) {
                        Case moved = state;
                        moved[i].x = x;
                        moved = Settled(moved);
                        if (cameFrom.emplace(moved, std::pair{state, Slide{board->Items[i], x}}).second)
                            frontier.push_back(moved);
                    }
                }
            }
        }
        if (!goal || *goal == start) return std::nullopt;
        Case state = *goal;
        while (cameFrom.at(state).first != start) state = cameFrom.at(state).first;
        return cameFrom.at(state).second;
    }
    return std::nullopt;
}

/// Nothing in the case glides any more.
bool CaseAtRest() {
    for (const Ref<GridItem>& item : FindComponents<GridItem>()) {
        if (Tweens::IsTweening(Ref<SceneObject>(&item->Owner()))) return false;
    }
    return true;
}

} // namespace

void ShippedGame::ClearThePigeonholes() {
    for (int slides = 0; slides < 20 && !Executed("Admissions_Pigeonholes", "Win"); ++slides) {
        At("Admissions_Pigeonholes");
        const std::optional<Slide> slide = NextSlide();
        ASSERT_TRUE(slide) << "the case has nothing left to slide, and is not won";
        SceneObject& thing = slide->thing->Owner();
        const Ref<Minigames::GridController> board = slide->thing->controller;
        const Vec3 cell = board->Owner().TransformPoint(
            {(static_cast<float>(slide->toX) + static_cast<float>(slide->thing->SizeX) / 2) * board->CellSizeX,
             thing.LocalPosition().y, 0});
        const Ref<Camera> camera = VX::CameraUtilities::FindObjectCamera(&thing);
        // The slide glides onto its cell, and what it held drops a frame at a time after that: relaunch once all
        // rest, and not during the win.
        const bool relaunching = std::exchange(relaunchAfterEachAction, false);
        Drag(ScreenOf(&thing), Vec2(camera->WorldToScreen(cell)), 12);
        ASSERT_TRUE(StepUntil([] { return CaseAtRest(); }, 5));
        Step(4);
        ASSERT_TRUE(StepUntil([] { return CaseAtRest(); }, 5));
        Settle();
        relaunchAfterEachAction = relaunching;
        if (relaunchAfterEachAction && !Executed("Admissions_Pigeonholes", "Win")) RelaunchAndContinue();
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Entrance"; }, 20)) << "the case was not cleared";
    Settle();
}

namespace {

/// The reception with the drawer worked open: the handle has gone down into the pigeonhole case.
class PigeonholesTest : public ShippedGame {
protected:
    void OpenTheDrawer() {
        EnterLitReception();
        Adv::advActionsManager::GetInstance()->GetAction("Admissions_Email", "Win")->SetExecuted(true);
        TapAt("Admissions_Secretary", "Window/Drawer");
    }
};

// The drawer open, the handle is out of reach until the case is cleared: the hint points at the case, then at the
// handle.
TEST_F(PigeonholesTest, TheHandleWaitsForThePigeonholesAndTheHintLeadsThere) {
    OpenTheDrawer();
    ASSERT_TRUE(Executed("Admissions_Secretary", "Drawer"));
    At("Admissions_Secretary");
    EXPECT_FALSE(Find<Adv::advActionMB>("Admissions_Secretary/Window/Handle")->CanExecute()) << "it slid away";
    EXPECT_EQ(Hinted(), "Pigeonholes");
    Settle();

    ClearThePigeonholes();
    At("Admissions_Secretary");
    EXPECT_FALSE(Find<Adv::advActionMB>("Admissions_Secretary/Window/Pigeonholes")->CanExecute());
    EXPECT_EQ(Hinted(), "Handle");
    Settle();
    TapAt("Admissions_Secretary", "Window/Handle");
    EXPECT_TRUE(Holds("Admissions_Handle"));
}

// The whole case with the pad alone: the stick carries the cursor to a thing, A takes it, and the stick slides it.
TEST_F(PigeonholesTest, ThePigeonholesAreClearedWithThePadAlone) {
    OpenTheDrawer();
    PlugInPad();
    hands = {Hand::Pad};
    ClearThePigeonholes();
    EXPECT_TRUE(Executed("Admissions_Pigeonholes", "Win"));
}

// A quit after every slide: the case comes back as it was left each time, and the handle still comes down.
TEST_F(PigeonholesTest, ThePigeonholesKeepTheirPlacesOverRelaunches) {
    OpenTheDrawer();
    relaunchAfterEachAction = true;
    ClearThePigeonholes();
    EXPECT_TRUE(Executed("Admissions_Pigeonholes", "Win"));
}

} // namespace
