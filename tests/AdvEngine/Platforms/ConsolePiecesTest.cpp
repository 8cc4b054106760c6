/*
 * Covers three separate pieces: the scale that fits a sprite camera to the screen, the console
 * manager's waiting spinner, and the hint and skip counters that rewarded ads keep in the profile.
 * The game already runs when a test body begins, so whatever is written later needs a relaunch, as
 * in the spinner test.
 */
#include "support/GameTest.h"

#include "AdvEngine/Platforms/GfxAdjustSpriteCamera.h"
#include "AdvEngine/Platforms/PS4/PSManager.h"
#include "AdvEngine/VXEngine/Ads/AdsLockObject.h"
#include "AdvEngine/VXEngine/Ads/AdsManager_Base.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

using namespace VX;

namespace {

class ConsolePiecesTest : public GameTest {
protected:
    ConsolePiecesTest() { Launch(); }
};

} // namespace

TEST_F(ConsolePiecesTest, ASpriteSceneIsFittedToTheScreensShape) {
    struct Case {
        Vec2 screen;
        bool wide;
        Vec2 factor;
    };
    // On 2400x1080 the width shrinks to 2.1666 * 1080 / 2400, about 0.975. 1024x768 is narrower
    // than 16:9, so the height shrinks to (4/3) / (16/9) = 0.75.
    for (const Case& row : std::vector<Case>{{{2400, 1080}, true, {2.1666f * 1080 / 2400, 1}},
                                             {{1920, 1080}, true, {1, 1}},
                                             {{1024, 768}, false, {1, 0.75f}}}) {
        const Vec2 factor = GfxAdjustSpriteCamera::ScaleFactor(row.screen, row.wide, true, 2.1666f);
        EXPECT_NEAR(factor.x, row.factor.x, 1e-4) << row.screen.x;
        EXPECT_NEAR(factor.y, row.factor.y, 1e-4) << row.screen.x;
    }
    EXPECT_NEAR(GfxAdjustSpriteCamera::ScaleFactor({1920, 1080}, true, false, 2.1666f).x, 1.0f, 1e-4)
        << "16:9 against 16:9";
}

TEST_F(ConsolePiecesTest, TheConsoleSpinnerIsShownOnceAndHidden) {
    const Ref<PSManager> manager = PSManager::Instance();
    EXPECT_FALSE(manager->NPInited());
    EXPECT_EQ(PSManager::GetPrimalId(), -1);
    manager->ShowSpinner();
    EXPECT_FALSE(manager->Spinner()) << "no spinner template ships";

    WriteResource("Interface/SpinnerCanvas.json", R"({"children": {"Wheel": {}}})");
    Quit();
    Launch();
    const Ref<PSManager> again = PSManager::Instance();
    again->ShowSpinner();
    const Ref<SceneObject> spinner = again->Spinner();
    ASSERT_TRUE(spinner);
    again->ShowSpinner();
    EXPECT_EQ(again->Spinner(), spinner);
    again->HideSpinner();
    Step();
    // A reference tests false once its object is destroyed, so hiding removes the spinner and does
    // not merely switch it off.
    EXPECT_FALSE(spinner);
}

TEST_F(ConsolePiecesTest, TheRewardedKindGrantsHintsAndSkipsThroughTheProfile) {
    bool ready = false;
    Profile::Init([&ready] { ready = true; });
    ASSERT_TRUE(StepUntil([&] { return ready; }, 5));
    const auto manager = std::make_shared<AdsManager_Base>();
    EXPECT_TRUE(manager->IsAdsEnable());

    AdsObjectWorker_Hint hints;
    EXPECT_FALSE(hints.IsObjectReady());
    // One showing grants five hints and one use takes one away, so four remain and the worker is
    // ready.
    hints.ShowObjectAds();
    EXPECT_EQ(Profile::LoadGlobalVar<int32_t>("profile_ads_hints_count", false), 5);
    hints.UseObjectAds();
    EXPECT_EQ(Profile::LoadGlobalVar<int32_t>("profile_ads_hints_count", false), 4);
    EXPECT_TRUE(hints.IsObjectReady());

    // The advertising network shows nothing, so a locked skip is never granted.
    const Ref<AdsLockObject> skip =
        LoadScene(R"({"AdsLockObject": {"ObjectType": "Skip"}})")->GetComponent<AdsLockObject>();
    // Starts as true, so the check passes only if the callback has run with false before
    // ShowObjectAds returns.
    bool shown = true;
    manager->ShowObjectAds(skip, [&shown](bool result) { shown = result; });
    EXPECT_FALSE(shown);
    EXPECT_EQ(Profile::LoadGlobalVar<int32_t>("profile_ads_skip_count", false), 0);
}
