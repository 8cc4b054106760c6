/*
 * Checks the menus that ship with the game: the tests write no menu resources of their own and
 * open what the content provides. One test taps at a room-wide clickable through the HUD and
 * counts what gets through, one takes a single panel through its adventure, minigame and
 * hidden-object modes, and one brings up the banner and the dialog window. FloorTaps is the probe
 * of the first test and subscribes itself to the clickable beside it.
 */
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advMenuZone.h"
#include "AdvEngine/Platforms/NotificationDialog.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Physics/Collider2D.h"

using namespace Adv;

namespace {

/// Counts the taps that reach the clickable on its object.
class FloorTaps : public Component, public IClickableObjectClickHandler {
public:
    int taps = 0;
    // The count goes up before the comparison, so the result is true from the first tap on.
    bool ClickedHandler(Ref<ClickableObject> /*obj*/) override { return ++taps > 0; }

private:
    // The clickable is looked up on the probe's own object, so a scene has to give that object
    // both components.
    void OnEnable() override { Owner().GetComponent<ClickableObject>()->OnClickedHandlers.push_back(this); }
};

} // namespace

ENGINE_TYPE(FloorTaps, Engine::Component);

namespace {

using ShippedMenus = GameTest;

TEST_F(ShippedMenus, ATapOnAHudControlDoesNotReachTheRoomBehind) {
    LoadScene(R"({"RootObject": {}, "advMenuSelector": {"MenuName": "AdventureMenu"}, "children": {
        "Camera": {"position": [640, 360, -10], "Camera": {"CullingMask": ["Default"]}},
        "Floor": {"position": [640, 360], "BoxCollider2D": {"Size": [1280, 720]},
                  "ClickableObject": {"Cursor": "Input/Cursors#Hand"}, "FloorTaps": {}}}})",
              "Gate_Yard");
    GestureManager::Instance();
    TouchManager::Instance();
    Step(3);
    InputDriver hand{[this] { Step(); }};
    const Ref<FloorTaps> floor = Find<FloorTaps>("Gate_Yard/Floor");
    // The doll asks for a hint, which a room outside any story cannot give.
    ExpectError("advMap::GetHint(): CurrentLocation == null");
    // Both points lie inside the floor's box, which is 1280 by 720 around (640, 360) and so spans
    // 0 to 1280 and 0 to 720. A count of zero therefore means that the HUD took the taps, not that
    // they missed the floor.
    hand.Tap({88, 80});
    hand.Tap({640, 60});
    EXPECT_EQ(floor->taps, 0) << "the doll and the inventory strip cover the room";
    // A tap in the open middle proves that the floor can be reached at all; without it the zero
    // above would also hold for a floor that never reacts.
    hand.Tap({640, 400});
    EXPECT_EQ(floor->taps, 1);
}

TEST_F(ShippedMenus, ALevelShowsTheShippedHudInEveryMode) {
    LoadScene(R"({"RootObject": {}, "advMenuSelector": {"MenuName": "AdventureMenu"}})", "Gate_Yard");
    Step();
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    const Ref<SceneObject> root = menus->GetGameplayMenuRoot();
    ASSERT_TRUE(root);
    const Ref<advGameplayMenu> menu = menus->CurrentMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->Owner().IsWithin(root));
    EXPECT_TRUE(menu->HintButton->IsActiveSelf());

    // Every control of the HUD keeps taps from the scene behind it.
    for (const Ref<ButtonBase>& button : menu->Owner().GetComponentsInChildren<ButtonBase>(Inactive::Include)) {
        // Inactive::Include brings in the buttons of modes that are not on screen now, so a
        // control that appears later is held to the same rule. The path in the message tells which
        // one broke it.
        EXPECT_TRUE(button->Owner().GetComponent<advMenuZone>()) << button->Owner().Path();
        EXPECT_TRUE(button->Owner().GetComponent<Collider2D>()) << button->Owner().Path();
    }
    // The checks below go on using `menu`, fetched before this call, so the other menu name has to
    // switch parts of that panel and not replace it.
    menus->ShowGameplayMenu("MinigameMenu", nullptr, false, true, nullptr, false,
                            advGameplayMenuManager::MenuMode::Minigame);
    EXPECT_TRUE(menu->SkipButton->IsActiveSelf());
    EXPECT_TRUE(menu->MinigameInstruction->IsActiveSelf());
    // The true just before the mode asks for the inventory to be hidden.
    menus->ShowGameplayMenu("AdventureMenu", nullptr, false, true, nullptr, true, advGameplayMenuManager::MenuMode::HO);
    EXPECT_TRUE(menu->HOPanel->IsActiveSelf());
    EXPECT_FALSE(menu->Inventory->IsActiveSelf());
    EXPECT_EQ(menus->CurrentMenu(), menu) << "one panel for all three modes";
}

TEST_F(ShippedMenus, TheBannerAndTheDialogWindowLoad) {
    Launch();
    const Ref<SceneObject> start = LoadScene(R"({"RootObject": {"sceneType": "Interface"}})", "Start");
    GameScenesManager::Instance()->LoadPanel("Banner");
    // The panel need not be there when LoadPanel returns, so the loaded state is polled under a
    // limit, and the assertion ends the test if it never comes.
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Banner"); }, 5));
    // The one button has an empty handler, as nothing here presses it; the test needs the window
    // to come up and survive a frame.
    NotificationDialog::AddPopup(start, "", {{[] {}, "Yes"}});
    ASSERT_TRUE(NotificationDialog::Window());
    Step();
}

} // namespace
