#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Loading/Scripts/LoadingManager.h"
#include "AdvEngine/VXEngine/Loading/Scripts/LogoViewer.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Input/InputInjection.h"
#include "Engine/Runtime/FramePacer.h"
#include "Engine/UI/Image.h"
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

// The program's own pace: real time, and the first frames not waiting for the tick. What the player sees is timed
// by the game's clock all the same: the logos in the script's order, each fading in over one second of it.
TEST_F(ShippedStartup, TheLogosFadeInByTheGameClockAtTheProgramsPace) {
    options.fixedClock = false;
    options.picture = PictureMode::Offscreen;
    Launch("Boot");
    FramePacer pacer;
    const auto frame = [&] {
        Step();
        pacer.WaitForNextFrame();
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto inTime = [&] { return std::chrono::steady_clock::now() < deadline; };
    while (inTime() && !ScenesLoader::IsSceneLoaded("LogoScene")) frame();
    const Ref<LogoViewer> viewer = Find<LogoViewer>("LogoScene/Logos/Logo");
    ASSERT_TRUE(viewer);
    const Ref<UI::RawImage> image = viewer->LogoImage;
    // Held down, the pointer cuts each stay to a frame; the fades are left whole.
    InputInjection::MouseButton({640, 360}, 0, true);

    std::vector<std::string> shown;
    while (inTime() && shown.size() < 2) {
        while (inTime() && viewer->CurrentPhase() != LogoViewer::EnumPhase::SHOW_ANIMATION) frame();
        ASSERT_TRUE(image->Picture);
        shown.push_back(image->Picture->Path());
        const double fadeBegan = Time::Now();
        int frames = 0;
        double lastElapsed = 0;
        for (frame(); inTime() && viewer->CurrentPhase() == LogoViewer::EnumPhase::SHOW_ANIMATION; frame()) {
            lastElapsed = Time::Now() - fadeBegan;
            EXPECT_NEAR(image->Color().a, lastElapsed, 1e-4);
            ++frames;
        }
        // Shown whole in the first frame after a second of the game's clock, at no more than 30 frames a second.
        EXPECT_LE(lastElapsed, 1 + 1e-4);
        EXPECT_GT(Time::Now() - fadeBegan, 1 - 1e-4);
        EXPECT_EQ(image->Color().a, 1);
        EXPECT_LE(frames, 31);
    }
    InputInjection::MouseButton({640, 360}, 0, false);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_THAT(shown[0], testing::EndsWith("/Bindery.png"));
    EXPECT_THAT(shown[1], testing::EndsWith("/MournVale.png"));
}

} // namespace
