#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/Platforms/AchievementsButtons.h"
#include "AdvEngine/Platforms/AchievementsWorkers.h"
#include "AdvEngine/Platforms/PlatformAchievementInfo.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Services/Platform/GamesService.h"

using namespace VX;

namespace {

class AchievementsReport : public GameManagerFixture {
protected:
    void SetUp() override {
        Start();
        worker = std::make_shared<AndroidAchievementsWorker>();
        worker->EnableIt();
        ASSERT_TRUE(StepUntil([this] { return worker->IsInit(); }, 5));
        Step(2);
    }

    /// What the games service shows as completed.
    std::vector<std::string> Completed() {
        std::vector<std::string> ids;
        bool done = false;
        Services::Games().LoadAchievements(
            Callback<bool, std::vector<AchievementState>>([&](bool, std::vector<AchievementState> states) {
                for (const AchievementState& state : states) {
                    if (state.completed) ids.push_back(state.id);
                }
                done = true;
            }));
        StepUntil([&] { return done; }, 5);
        return ids;
    }

    std::shared_ptr<AndroidAchievementsWorker> worker;
};

TEST_F(AchievementsReport, AnEarnedAchievementReachesTheGamesServiceByItsPlatformId) {
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Fact"), "ACH_FACT");
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Nothing"), "");
    Achievements::GetInstance()->SetItemCollected("Fact", true, /*dontShowNotification=*/true);
    Step(3);
    EXPECT_THAT(Completed(), testing::Contains("ACH_FACT"));
}

TEST_F(AchievementsReport, EachSignInSubscribesOnceAndAReportIsLoggedByItsOutcome) {
    worker->DisableIt();
    worker->EnableIt();
    ASSERT_TRUE(StepUntil([this] { return worker->IsInit(); }, 5));
    Step(2);
    Achievements::GetInstance()->SetItemCollected("Fact", true, /*dontShowNotification=*/true);
    Step(3);
    EXPECT_EQ(CountLogged("OnItemCollected success: ACH_FACT"), 1);

    // Signed out, the service refuses the report: that is no success.
    Services::Games().SignOut();
    ExpectError("OnItemCollected failed: ACH_ONECOLLECTIBLE");
    Achievements::GetInstance()->SetItemCollected("OneCollectible", true, /*dontShowNotification=*/true);
    Step(3);
    EXPECT_EQ(CountLogged("OnItemCollected success: ACH_ONECOLLECTIBLE"), 0);
}

TEST_F(GameManagerFixture, AnUnreadableTableOfIdsIsReportedAndReadAgainAtTheNextLookUp) {
    WriteResource("PlatformAchievementsDescr.txt", R"([{"name": "Fact", "value": "ACH_FACT"}])");
    Launch();
    ExpectError("!!!Error Load Platform Achievements Descr!!!", 2);
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Fact"), "");
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Fact"), "");
    WriteResource("PlatformAchievementsDescr.txt", R"({"Items": [{"Key": "Fact", "Value": "ACH_FACT"}]})");
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Fact"), "ACH_FACT");
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Nothing"), "");
}

} // namespace

namespace {

class AchievementsButtonTest : public GameManagerFixture {
protected:
    void PressTheButton() {
        LoadScene(R"({"UI_AchievementsButton": {}})", "Button")->GetComponent<UI_AchievementsButton>()->OnPress();
    }
    static bool AutoConnectDisabled() { return Profile::LoadGlobalVar<bool>("DisableSocialAutoConnect", true); }
    /// The Android target is put in place before the profiles are ready, when the worker is made.
    void StartOnAndroid(bool relaunch) {
        relaunch ? Relaunch() : Launch("Boot");
        PlatformsManager::UseFactory(PlatformsManager::Target::Android);
        game = GameManager::Instance();
        ASSERT_TRUE(StepUntil([this] { return game->AchievementsWorker() != nullptr; }));
    }
};

} // namespace

TEST_F(AchievementsButtonTest, WithAutomaticSignInOffOnlyTheButtonSignsInAndTurnsItBackOn) {
    StartOnAndroid(/*relaunch=*/false);
    EXPECT_TRUE(StepUntil([this] { return game->AchievementsWorker()->IsInit(); }, 5));
    Profile::SaveGlobalVar("DisableSocialAutoConnect", true, /*bCommon=*/true);
    StartOnAndroid(/*relaunch=*/true);
    StepSeconds(1);
    EXPECT_FALSE(game->AchievementsWorker()->IsInit());
    PressTheButton();
    EXPECT_FALSE(AutoConnectDisabled());
    EXPECT_TRUE(StepUntil([this] { return game->AchievementsWorker()->IsInit(); }, 5));
}

TEST_F(AchievementsButtonTest, OnTheDesktopTheButtonOpensNothingAndOnlyClearsTheFlag) {
    Start();
    Profile::SaveGlobalVar("DisableSocialAutoConnect", true, /*bCommon=*/true);
    PressTheButton();
    StepSeconds(1);
    EXPECT_FALSE(game->AchievementsWorker()->IsInit());
    EXPECT_FALSE(AutoConnectDisabled());
}
