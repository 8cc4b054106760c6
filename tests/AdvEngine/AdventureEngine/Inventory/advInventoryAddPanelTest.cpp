/*
 * Plays the route on which a received item is first presented on an add panel and only then goes
 * to the strip. The drawer's action is switched to that route, a click sets it off, and the tests
 * watch two locks: the one on gameplay and the one on changing the input method. Both have to be
 * free at the end whether the flight succeeds, the slot has no camera, or the strip is destroyed
 * midway.
 */
#include "InventoryFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemAddPanel.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "Engine/UI/Image.h"

using namespace Adv;

namespace {

/// The drawer gives its key on the add panel ("InvInfo") instead of flying it in from the room.
class advInventoryAddPanelTest : public InventoryFixture {
protected:
    void SetUp() override {
        InventoryFixture::SetUp();
        WriteScene("InvInfo", R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {},
            "advInventoryItemAddPanel": {"ItemPlace": "Place"}, "children": {"Place": {"position": [640, 400]}}})");
        Start();
        GestureManager::Instance();
        TouchManager::Instance();
    }

    // The flag has to be set before the click, since the click runs the drawer's action. The wait
    // stops on the first frame that has a panel, so a caller sees the item still standing. It does
    // not fail by itself when no panel comes; callers check that.
    void ReceiveKeyWithPanel(bool waitForPanel = true) {
        Find<advActionMB>("Gate_Yard/Drawer")->bReceiveItemWithPanel = true;
        hand.Click({300, 500});
        if (waitForPanel) StepUntil([] { return static_cast<bool>(advInventoryItemAddPanel::GetClass()); }, 2);
    }

    static bool InputMethodLocked() { return vxInputManager::Instance()->LockChangeState; }
    static bool GameplayLocked() { return GameManager::Instance()->IsGameplayLocked(); }
    Ref<advInventoryItemVisual> KeyView() { return Find<advInventoryVisual>("Hud/Dock")->GetVisualItem(Item("Key")); }
};

TEST_F(advInventoryAddPanelTest, TheItemStandsOnThePanelThenGoesToTheStripAndEveryLockIsLetGo) {
    LoadYardAndStrip();
    Step(3);
    ReceiveKeyWithPanel();
    ASSERT_TRUE(advInventoryItemAddPanel::GetClass());
    EXPECT_TRUE(GameplayLocked()) << "nothing else is tapped while the item is presented";
    // The view already exists in the strip at this point, with its sprite off, so the item is not
    // seen in two places at once.
    EXPECT_FALSE(KeyView()->GetSprite()->IsEnabled()) << "it is on the panel, not yet in its slot";
    StepSeconds(2);
    EXPECT_FALSE(advInventoryItemAddPanel::GetClass());
    EXPECT_FALSE(GameplayLocked());
    EXPECT_FALSE(InputMethodLocked());
    EXPECT_TRUE(KeyView()->GetSprite()->IsEnabled());
}

TEST_F(advInventoryAddPanelTest, WithoutACameraToShowTheSlotThePanelClosesAndLocksNothing) {
    // The strip is put on a layer that no camera here draws, so there is no screen position for
    // the item to fly to.
    LoadYardAndStrip("HUD");
    Step(3);
    int shown = 0;
    advInventoryItemAddPanel::OnShown.Add(
        Callback<Ref<advInventoryItemAddPanel>, Ref<SceneObject>>([&shown] { ++shown; }));
    // The panel may open and close between two checks, so waiting for it could miss it. Counting
    // OnShown proves that it did appear.
    ReceiveKeyWithPanel(/*waitForPanel=*/false);
    StepSeconds(1);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(advInventoryItemAddPanel::GetClass());
    EXPECT_FALSE(InputMethodLocked());
    EXPECT_FALSE(GameplayLocked());
    // Giving the item does not depend on the presentation: the key is held although it never flew.
    EXPECT_TRUE(advInventoryManager::LoadPlayerHaveItem(Item("Key")));
}

TEST_F(advInventoryAddPanelTest, AStripThatGoesWhileTheItemStandsLetsGoOfTheGameplay) {
    LoadYardAndStrip();
    Step(3);
    ReceiveKeyWithPanel();
    // Without this check the test would also pass if the gameplay had never been locked.
    ASSERT_TRUE(GameplayLocked());
    // The flight's target goes while the item is still on the panel, so the release cannot rely on
    // a landing in the slot.
    DestroyNow(Find("Hud"));
    StepSeconds(2);
    EXPECT_FALSE(GameplayLocked());
    EXPECT_FALSE(InputMethodLocked());
}

} // namespace
