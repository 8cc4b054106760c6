#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "_AddressableAssets/Common/MainMenu.h"

using namespace VX;

namespace {

using ShippedStartup = GameTest;

TEST_F(ShippedStartup, RunsThroughTheLogosAndTheLoadingPanelToTheMainMenu) {
    int menuStarts = 0;
    QV1::MainMenu::OnMainMenuStart.Add([&] { ++menuStarts; });
    Launch("Boot");

    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("LogoScene"); }, 5));
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("LoadingPanel"); }, 20));
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("LogoScene"); }, 2));
    const Ref<LoadingManager> loading = LoadingManager::Instance();
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("MainMenu"); }, 20));
    // The panel's unload has finished, not only begun.
    EXPECT_TRUE(StepUntil([] { return !ScenesLoader::Instance()->IsSceneToUnload("LoadingPanel"); }, 5));

    // The opening close-up over the menu is the script's last step.
    EXPECT_TRUE(StepUntil([&] { return loading->PendingCount() == 0; }, 2));
    EXPECT_NEAR(loading->progress(), 1, 1e-5);
    EXPECT_EQ(menuStarts, 1);
    EXPECT_TRUE(vxApplication::IsAppLoaded());
    EXPECT_EQ(ScenesLoader::GetLoadedScene("MainMenu")->sceneType, RootObject::SceneType::Interface);
    // The gameplay menu is made ready at the main menu, and hidden there.
    const Ref<SceneObject> hud = Adv::advGameplayMenuManager::Instance()->GetGameplayMenuRoot();
    ASSERT_TRUE(hud);
    EXPECT_FALSE(hud->IsActiveSelf());
}

TEST_F(ShippedStartup, WhatChangedJustBeforeQuitComesBackAtTheNextStart) {
    Launch("Boot");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("MainMenu"); }, 30));
    Profile::SaveGlobalVar("Lodging_CandleLit", true, false);
    Profile::Save(); // the run's first save, written at once
    Profile::SaveLocalVar("Letter_Read", 3, "Intro_Room");
    Profile::Save(); // later ones wait for the timed save, which quit must not lose

    Quit();
    Launch("Boot");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("MainMenu"); }, 30));
    EXPECT_TRUE(Profile::LoadGlobalVar<bool>("Lodging_CandleLit", false));
    EXPECT_EQ(Profile::LoadLocalVar<int>("Letter_Read", "Intro_Room"), 3);
}

} // namespace
