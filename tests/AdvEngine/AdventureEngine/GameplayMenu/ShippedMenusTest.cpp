#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advMenuZone.h"
#include "AdvEngine/Platforms/NotificationDialog.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Physics/Collider2D.h"

using namespace Adv;

namespace {

using ShippedMenus = GameTest;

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
        EXPECT_TRUE(button->Owner().GetComponent<advMenuZone>()) << button->Owner().Path();
        EXPECT_TRUE(button->Owner().GetComponent<Collider2D>()) << button->Owner().Path();
    }
    menus->ShowGameplayMenu("MinigameMenu", nullptr, false, true, nullptr, false,
                            advGameplayMenuManager::MenuMode::Minigame);
    EXPECT_TRUE(menu->SkipButton->IsActiveSelf());
    EXPECT_TRUE(menu->MinigameInstruction->IsActiveSelf());
    menus->ShowGameplayMenu("AdventureMenu", nullptr, false, true, nullptr, true, advGameplayMenuManager::MenuMode::HO);
    EXPECT_TRUE(menu->HOPanel->IsActiveSelf());
    EXPECT_FALSE(menu->Inventory->IsActiveSelf());
    EXPECT_EQ(menus->CurrentMenu(), menu) << "one panel for all three modes";
}

TEST_F(ShippedMenus, TheBannerAndTheDialogWindowLoad) {
    Launch();
    const Ref<SceneObject> start = LoadScene(R"({"RootObject": {"sceneType": "Interface"}})", "Start");
    GameScenesManager::Instance()->LoadPanel("Banner");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Banner"); }, 5));
    NotificationDialog::AddPopup(start, "", {{[] {}, "Yes"}});
    ASSERT_TRUE(NotificationDialog::Window());
    Step();
}

} // namespace
