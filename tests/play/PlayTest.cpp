/*
 * Plays the game from the outside: helpers send pointer input or start a level, then step the game
 * until its own state shows the result. Enter goes from launch through menu and terms to a room;
 * RelaunchAndContinue takes the same way without the terms, to the room kept in the profile. Tap
 * and DragItemTo get their screen points from ScreenOf and end in AfterAction, which can relaunch
 * after each of them.
 */
#include "play/PlayTest.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

using namespace Engine;

namespace {

/// The camera of highest depth that draws the object's layer.
Ref<Camera> CameraFor(const SceneObject& object) {
    // Later matches replace earlier ones, so this relies on AllEnabled listing cameras by rising
    // depth. A camera with a target draws into that and not onto the screen. Null when none fits.
    Ref<Camera> found;
    for (const Ref<Camera>& camera : Camera::AllEnabled()) {
        if (camera->CullingMask().Contains(object.Layer()) && !camera->Target()) found = camera;
    }
    return found;
}

} // namespace

PlayTest::PlayTest() = default;

void PlayTest::Enter(const std::string& room) {
    Launch("Boot");
    ToMainMenu();
    AgreeToTerms();
    StartRoom(room);
}

void PlayTest::ToMainMenu() {
    // The menu is awaited first: before the panel has appeared, "not loaded" is already true and
    // the next wait would end at once.
    ASSERT_TRUE(StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("MainMenu"); }, 30));
    // The loading panel lies over the menu until it has gone.
    ASSERT_TRUE(StepUntil([] { return !VX::ScenesLoader::IsSceneLoaded("LoadingPanel"); }, 10));
    ASSERT_TRUE(StepUntil([] { return VX::InteractionLocker::Enabled(); }, 5));
}

void PlayTest::AgreeToTerms() {
    // If the terms scene is not there after this pause, the terms count as agreed and the method
    // returns without a failure.
    Step(7);
    if (!VX::ScenesLoader::IsSceneLoaded("Terms_Conditions")) return;
    ASSERT_TRUE(StepUntil([] { return VX::InteractionLocker::Enabled(); }, 5));
    Step(2);
    input.Click(ScreenOf(Find("Terms_Conditions/Canvas/Frame/Paper/Agree")));
    ASSERT_TRUE(StepUntil([] { return !VX::ScenesLoader::IsSceneLoaded("Terms_Conditions"); }, 5));
}

void PlayTest::StartRoom(const std::string& room) {
    VX::GameManager::Instance()->StartLevel(room, /*bFader=*/true, false, false, /*bUnloadAllPanels=*/true, false,
                                            false);
    ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == room; }, 20));
    Settle();
}

void PlayTest::RelaunchAndContinue() {
    Relaunch();
    ToMainMenu();
    // "advMap" is the scope that the variable is saved under, not a fallback value.
    const std::string room = VX::Profile::LoadLocalVar<std::string>("CurrentMainLocation", "advMap");
    ASSERT_FALSE(room.empty()) << "the map remembers no room";
    StartRoom(room);
}

// Running out of time is no failure here: the result of StepUntil is dropped. A manager that does
// not exist yet counts as not settled.
void PlayTest::Settle(double mostSeconds) {
    StepUntil(
        [] {
            const Ref<VX::GameManager> game = VX::GameManager::Instance();
            const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
            return game && !game->IsGameplayLocked() && !game->LockMove() && VX::InteractionLocker::Enabled() &&
                   actions && !actions->LockActionsExecute() && !VX::ScenesLoader::IsSceneLoaded("CameraFadeSimple");
        },
        mostSeconds);
    Step(2);
}

Rect PlayTest::ScreenRectOf(const UI::Graphic& graphic) {
    const Bounds bounds = graphic.WorldBounds();
    const Ref<UI::Canvas> canvas = graphic.GetCanvas();
    if (!canvas) return bounds.Flat();
    return Rect::FromCorners(canvas->WorldToScreen(bounds.min), canvas->WorldToScreen(bounds.max));
}

Vec2 PlayTest::ScreenOf(Ref<SceneObject> object) {
    if (const Ref<UI::Graphic> graphic = object->GetComponent<UI::Graphic>()) return ScreenRectOf(*graphic).Center();
    // A rect without a graphic: the local centre is added to the object's position. At (100, 50),
    // a local rect from (0, 0) to (40, 20) gives (120, 60).
    if (const Ref<UI::RectTransform> rect = object->GetComponent<UI::RectTransform>()) {
        return object->Position2D() + rect->LocalRect().Center();
    }
    const Ref<Camera> camera = CameraFor(*object);
    const Vec3 screen = camera ? camera->WorldToScreen(object->Position()) : object->Position();
    return {screen.x, screen.y};
}

void PlayTest::Tap(std::string_view path) {
    const Ref<SceneObject> object = Find(path);
    ASSERT_TRUE(object) << path;
    Tap(object);
}

void PlayTest::Tap(Ref<SceneObject> object) {
    input.Click(ScreenOf(object));
    AfterAction();
}

void PlayTest::DragItemTo(std::string_view item, Ref<SceneObject> target) {
    // Additional inventories are searched too, so an item can be found here and still have no view
    // in the strip.
    const Ref<Adv::advInventoryItem> found =
        Adv::advInventoryManager::GetInstance()->GetItem(std::string(item), /*alsoInAdditionalInventories=*/true);
    ASSERT_TRUE(found) << item;
    const Ref<Adv::advInventoryVisual_Base> strip = Adv::advInventoryVisual_Base::GetAdvInventoryVisual();
    ASSERT_TRUE(strip) << "no inventory strip is shown";
    const Ref<Adv::advInventoryItemVisual> view = strip->GetVisualItem(found);
    ASSERT_TRUE(view) << item << " has no view in the strip";
    input.MouseDrag(ScreenOf(&view->Owner()), ScreenOf(target), 8);
    AfterAction();
}

// With the flag off nothing is waited for, so a test calls Settle itself where it needs the
// outcome. With it on, settling comes before the relaunch, or the quit could cut the action short.
void PlayTest::AfterAction() {
    if (!relaunchAfterEachAction) return;
    // The credits after an ending hold the game for most of a minute.
    Settle(90);
    RelaunchAndContinue();
}

std::string PlayTest::CurrentRoom() {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    return game ? game->GetCurrentLevelName() : std::string();
}

// False means either not yet executed or no such action, so a misspelt name looks like an action
// still to be done.
bool PlayTest::Executed(std::string_view scene, std::string_view action) {
    const Ref<Adv::advAction> found =
        Adv::advActionsManager::GetInstance()->GetAction(std::string(scene), std::string(action));
    return found && found->IsExecuted();
}

bool PlayTest::Holds(std::string_view item) {
    return Adv::advInventoryManager::IsPlayerHaveItemWithSameName(std::string(item));
}
