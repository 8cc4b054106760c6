/*
 * Plays the game the way a player would, finding its own way between rooms and close-ups and then
 * tapping or dragging there. Travel is planned from the actions the game has registered at that
 * moment: the open passages form a graph, a breadth-first search picks the way, and the map button
 * is used when no way leads there on foot. Taps and drags take the next hand from a shared turn
 * counter, let that hand announce itself if it differs from the last one, and then branch to
 * mouse, finger or pad. A helper that calls another turn-taking helper must not take a turn
 * itself, or the hands would fall out of step.
 */
#include "play/shipped/ShippedGame.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Hint/HintButton.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Interface/advMapButton.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Gamepad.h"
#include "AdvEngine/AdventureEngine/Map/advLocationButton.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <deque>
#include <map>
#include <utility>

using namespace Engine;

namespace {

// Asks the manager afresh on every call, so no list of actions is held across a relaunch.
template <class Visit> void ForEachAction(Visit visit) {
    for (const auto& [scene, actions] : Adv::advActionsManager::GetInstance()->Actions()) {
        for (const Ref<Adv::advAction>& action : actions) visit(action);
    }
}

/// Every action that takes the player from one place to another and can run now.
std::vector<Ref<Adv::advAction>> OpenPassages() {
    std::vector<Ref<Adv::advAction>> passages;
    ForEachAction([&](const Ref<Adv::advAction>& action) {
        // Passages that cannot run now are left out, so a planned route never counts on a way that
        // is still closed.
        if (action->bMove() && action->CanExecute()) passages.push_back(action);
    });
    return passages;
}

/// The close-up that is open, or else the room the player stands in.
std::string Where(const std::string& room) {
    // The room is the fallback: it stands unless some close-up reached by an action has its scene
    // loaded. If several are loaded, the last one visited wins.
    std::string open = room;
    ForEachAction([&](const Ref<Adv::advAction>& action) {
        if (action->bMoveZoom() && VX::ScenesLoader::IsSceneLoaded(action->MoveToSceneName()))
            open = action->MoveToSceneName();
    });
    return open;
}

// With a close-up open, the room behind it does not count as reached: Where then names the
// close-up.
bool IsThere(const std::string& place, const std::string& room) { return Where(room) == place; }

/// The passages to take, in order, from one place to another; empty when none lead there now.
std::vector<Ref<Adv::advAction>> Route(const std::string& from, const std::string& to) {
    const std::vector<Ref<Adv::advAction>> passages = OpenPassages();
    // The start is entered with no passage, which marks it as visited so that no loop leads back
    // into it. Each place keeps the first passage that reached it, which gives a route with the
    // fewest passages.
    std::map<std::string, Ref<Adv::advAction>> reachedBy{{from, nullptr}};
    std::deque<std::string> frontier{from};
    while (!frontier.empty() && !reachedBy.contains(to)) {
        const std::string place = frontier.front();
        frontier.pop_front();
        for (const Ref<Adv::advAction>& passage : passages) {
            if (passage->SceneName() != place || reachedBy.contains(passage->MoveToSceneName())) continue;
            reachedBy[passage->MoveToSceneName()] = passage;
            frontier.push_back(passage->MoveToSceneName());
        }
    }
    std::vector<Ref<Adv::advAction>> route;
    if (!reachedBy.contains(to)) return route;
    // Walks back from the goal by each passage's own scene. For A to B to C it collects B-C, then
    // A-B, and the reverse puts A-B first. When both ends are the same place the result is empty
    // too, so callers check for arrival beforehand.
    for (std::string place = to; place != from; place = route.back()->SceneName()) route.push_back(reachedBy[place]);
    std::ranges::reverse(route);
    return route;
}

/// The room whose passage opens the close-up, or the place itself when it is a room.
std::string RoomOf(const std::string& place) {
    std::string opener;
    ForEachAction([&](const Ref<Adv::advAction>& action) {
        if (action->bMoveZoom() && action->MoveToSceneName() == place) opener = action->SceneName();
    });
    // A close-up may itself be opened from a close-up, so the search repeats from the opener until
    // nothing opens the place. An action that leads to its own scene ends it as well.
    return opener.empty() || opener == place ? place : RoomOf(opener);
}

} // namespace

void ShippedGame::At(std::string_view wanted) {
    const std::string place(wanted);
    if (IsThere(place, CurrentRoom())) return;
    if (Route(Where(CurrentRoom()), place).empty()) {
        // Out of reach on foot: the map takes the player to the room, and the room's passages do the rest.
        const std::string room = RoomOf(place);
        // A relaunch right after opening the map would only close it again.
        const bool relaunching = relaunchAfterEachAction;
        relaunchAfterEachAction = false;
        TapComponent<Adv::advMapButton>();
        relaunchAfterEachAction = relaunching;
        Ref<Adv::advLocationButton> button;
        ASSERT_TRUE(StepUntil(
            [&] {
                // Looked up again on every step, because the map's buttons may appear or become
                // enabled only some time after the tap.
                for (const Ref<Adv::advLocationButton>& found : FindComponents<Adv::advLocationButton>()) {
                    if (found->Owner().Name() == room && found->IsLocationEnabled()) button = found;
                }
                return static_cast<bool>(button);
            },
            5))
            << "the map does not lead to " << room;
        Step(3);
        Tap(&button->Owner());
        ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == room; }, 20)) << "the map did not lead to " << room;
        Settle();
    }
    // A relaunch after a step starts a new run, whose actions are new objects: each step is planned afresh.
    while (!IsThere(place, CurrentRoom())) {
        const std::vector<Ref<Adv::advAction>> route = Route(Where(CurrentRoom()), place);
        ASSERT_FALSE(route.empty()) << "no way leads from " << Where(CurrentRoom()) << " to " << place;
        const Ref<Adv::advAction> passage = route.front();
        // The names are copied before the passage is taken: a relaunch replaces the action, and
        // the wait and its message below still need them.
        const std::string target = passage->MoveToSceneName();
        const std::string from = passage->SceneName() + "/" + passage->ActionName();
        const Ref<Adv::advActionMB> zone = Adv::advActionsManager::GetActionMB(passage);
        ASSERT_TRUE(zone) << "the way to " << place << " goes through " << from << ", which has no zone";
        // A relaunch resumes in the room, so one right after opening a close-up would only close it again.
        const bool relaunching = relaunchAfterEachAction;
        relaunchAfterEachAction = relaunching && !passage->bMoveZoom();
        TakePassage(passage, zone);
        relaunchAfterEachAction = relaunching;
        ASSERT_TRUE(StepUntil([&] { return IsThere(target, CurrentRoom()); }, 20))
            << from << " did not lead to " << target;
        Settle();
    }
}

// The place's name is also the root of the object's path, joined with a slash.
void ShippedGame::TapAt(std::string_view place, std::string_view object) {
    At(place);
    Tap(std::string(place) + "/" + std::string(object));
    Settle();
}

void ShippedGame::UseAt(std::string_view place, std::string_view item, std::string_view object) {
    At(place);
    DragItemTo(item, Find(std::string(place) + "/" + std::string(object)));
    Settle();
}

void ShippedGame::Tap(std::string_view path) {
    // Looked up before any turn is taken, so a missing object leaves the order of the hands
    // unchanged.
    const Ref<SceneObject> object = Find(path);
    ASSERT_TRUE(object) << path;
    Tap(object);
}

void ShippedGame::Wake(Hand hand, Vec2 at) {
    // The new hand is recorded even when nothing more is done, so a finger or mouse that follows
    // the pad still counts as a change.
    const Hand before = std::exchange(last_, hand);
    if (hand == before || hand == Hand::Pad) return;
    // While an item flies to the strip the game keeps the hand that took it.
    ASSERT_TRUE(StepUntil([] { return !VX::vxInputManager::Instance()->LockChangeState; }, 5));
    if (hand == Hand::Mouse) {
        // Two moves in separate frames, the first 40 pixels off on both axes, so the mouse really
        // travels and ends on the point to be pressed.
        InputInjection::MouseMove(at + Vec2(40, 40));
        Step();
        InputInjection::MouseMove(at);
        Step();
    }
}

void ShippedGame::Tap(Ref<SceneObject> object) {
    const Hand hand = TakeTurn();
    Wake(hand, ScreenOf(object));
    switch (hand) {
    case Hand::Pad: return PadTap(object);
    case Hand::Finger: return input.Tap(ScreenOf(object));
    // The base class is named because a plain call would come back to this overload and take
    // another turn.
    case Hand::Mouse: return PlayTest::Tap(object);
    }
}

void ShippedGame::DragItemTo(std::string_view item, Ref<SceneObject> target) {
    const Hand hand = TakeTurn();
    Wake(hand, ScreenOf(target));
    switch (hand) {
    case Hand::Pad: return PadUseItem(item, target);
    case Hand::Mouse: return PlayTest::DragItemTo(item, target);
    case Hand::Finger: {
        const Ref<Adv::advInventoryItem> found =
            Adv::advInventoryManager::GetInstance()->GetItem(std::string(item), /*alsoInAdditionalInventories=*/true);
        ASSERT_TRUE(found) << item;
        Ref<Adv::advInventoryVisual_Base> strip = Adv::advInventoryVisual_Base::GetAdvInventoryVisual();
        ASSERT_TRUE(strip) << "no inventory strip is shown";
        if (strip.As<Adv::advInventoryVisual_Gamepad>()) {
            // The pad's strip gives way to the touch strip only at the finger's first touch: touch the item once,
            // and take it from the strip then shown.
            if (const Ref<Adv::advInventoryItemVisual> padView = strip->GetVisualItem(found))
                input.Tap(ScreenOf(&padView->Owner()));
            Settle();
            strip = Adv::advInventoryVisual_Base::GetAdvInventoryVisual();
            ASSERT_TRUE(strip) << "no inventory strip is shown";
        }
        const Ref<Adv::advInventoryItemVisual> view = strip->GetVisualItem(found);
        ASSERT_TRUE(view) << item << " has no view in the strip";
        // Swipe takes no turn, unlike Drag; this drag has already taken its own.
        return Swipe(ScreenOf(&view->Owner()), ScreenOf(target), 8);
    }
    }
}

void ShippedGame::Drag(Vec2 from, Vec2 to, int frames) { Drag(from, std::vector<Vec2>{to}, frames); }

void ShippedGame::LayPiece(const Ref<SceneObject>& piece, Vec2 to) {
    const Vec2 from = ScreenOf(piece);
    const Hand hand = TakeTurn();
    Wake(hand, from);
    if (hand == Hand::Pad) {
        SteerTo(from);
        pad->Press("A");
        Step();
        SteerTo(to);
        // The pointer goes on by whatever the piece still lacks. If the pointer is at x 500 and
        // the piece at 490, it steers to 510. A stays held until both moves are done.
        SteerTo(Pointer() + to - ScreenOf(piece));
        pad->Release("A");
        Step(2);
        return;
    }
    // A short first step begins the drag; the rest of the way is carried on by that step.
    constexpr int kFrames = 12;
    // Needs two different points, since a zero distance has no direction.
    const Vec2 step = glm::normalize(to - from) * 16.0f;
    std::vector<Vec2> points{from};
    // From (100, 100) to (220, 100) the step is (16, 0): the pointer goes from 100 to 116, then by
    // tens to 236, so a piece trailing by 16 ends at 220.
    for (int i = 0; i <= kFrames; ++i) points.push_back(from + step + (to - from) * (static_cast<float>(i) / kFrames));
    if (hand == Hand::Finger) return input.Swipe(points);
    InputInjection::MouseButton(from, 0, true);
    Step();
    for (size_t i = 1; i < points.size(); ++i) {
        InputInjection::MouseMove(points[i]);
        Step();
    }
    InputInjection::MouseButton(points.back(), 0, false);
    Step();
}

void ShippedGame::Swipe(Vec2 from, Vec2 to, int frames) {
    std::vector<Vec2> points;
    // Both ends are included: 8 frames give 9 points. The count must be above zero, as it is the
    // divisor.
    for (int i = 0; i <= frames; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / frames));
    input.Swipe(points);
}

void ShippedGame::Drag(Vec2 from, const std::vector<Vec2>& way, int frames) {
    const Hand hand = TakeTurn();
    Wake(hand, from);
    // The pad gets only the corner points; `frames` sets the pace for mouse and finger alone.
    if (hand == Hand::Pad) return PadDrag(from, way);
    std::vector<Vec2> points{from};
    for (const Vec2& to : way) {
        const Vec2 at = points.back();
        // Starts at 1 because the stretch's first point is already in the list. Two stretches of 4
        // frames give 1 + 8 = 9 points.
        for (int i = 1; i <= frames; ++i) points.push_back(at + (to - at) * (static_cast<float>(i) / frames));
    }
    if (hand == Hand::Finger) return input.Swipe(points);
    InputInjection::MouseButton(points.front(), 0, true);
    Step();
    for (size_t i = 1; i < points.size(); ++i) {
        InputInjection::MouseMove(points[i]);
        Step();
    }
    InputInjection::MouseButton(points.back(), 0, false);
    Step();
}

void ShippedGame::TakePassage(const Ref<Adv::advAction>& passage, const Ref<Adv::advActionMB>& zone) {
    // Looks at the next hand without using up the turn. The turn is counted here only if the cross
    // took the passage; otherwise Tap counts it. With two hands and turn 3, the second hand is
    // next.
    if (hands[turn_ % hands.size()] == Hand::Pad && PadTakeExit(passage)) {
        ++turn_;
        return;
    }
    Tap(&zone->Owner());
}

std::string ShippedGame::Hinted() {
    std::string target = "(none)";
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&target](Ref<SceneObject> at, Ref<SceneObject>, bool) { target = at ? at->Name() : "(none)"; });
    Adv::advHintController::OnHint.Add(heard);
    Adv::advMap::Instance()->Hint();
    // The listener writes to a local string, so it must be removed before the function returns.
    // Only a hint raised during the call above is heard.
    Adv::advHintController::OnHint.Remove(heard);
    return target;
}

std::string ShippedGame::HintButtonShows(std::string_view place) {
    At(place);
    std::string shown = "nothing";
    const Callback<Ref<SceneObject>, Ref<SceneObject>, bool> heard(
        [&shown](Ref<SceneObject> target, Ref<SceneObject>, bool) { shown = target ? target->Name() : "nothing"; });
    const Ref<Adv::HintButton> hint = FindComponents<Adv::HintButton>().front();
    // The function returns a string, so a fatal assertion, which returns nothing, cannot be used
    // here.
    EXPECT_TRUE(StepUntil([&] { return hint->CurrentState == Adv::BtnCharge::ButtonChargeStates::Enable; }, 200));
    // Listens only once the button is charged, so hints raised during the wait are not taken for
    // the answer. It stays on through Settle to catch one raised some frames after the tap.
    Adv::advHintController::OnHint.Add(heard);
    Tap(&hint->Owner());
    Settle();
    Adv::advHintController::OnHint.Remove(heard);
    return shown;
}
