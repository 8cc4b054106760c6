/*
 * Checks that an achievement earned in the game reaches the games service under its platform id,
 * and how the table that turns names into ids behaves when it cannot be read. The fixture signs a
 * worker in before each test; collecting an item then makes the worker report it, and Completed()
 * reads the result back from the service.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/Platforms/AchievementsWorkers.h"
#include "AdvEngine/Platforms/PlatformAchievementInfo.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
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
        // The answer comes through a callback, so the game is stepped until it has run. The
        // success flag is not looked at: an empty list alone does not tell a failed load from
        // nothing earned.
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
    // The fixture has already signed in once. If the old subscription survived this second round,
    // one collected item would be reported twice and the success line counted as 2.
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
    // Fact is already collected by now, so another achievement is needed to bring about a new
    // report.
    Achievements::GetInstance()->SetItemCollected("OneCollectible", true, /*dontShowNotification=*/true);
    Step(3);
    EXPECT_EQ(CountLogged("OnItemCollected success: ACH_ONECOLLECTIBLE"), 0);
}

TEST_F(GameManagerFixture, AnUnreadableTableOfIdsIsReportedAndReadAgainAtTheNextLookUp) {
    WriteResource("PlatformAchievementsDescr.txt", R"([{"name": "Fact", "value": "ACH_FACT"}])");
    Launch();
    // A failed read is not remembered: both look-ups try the file again, which gives two errors,
    // and each returns an empty id.
    ExpectError("!!!Error Load Platform Achievements Descr!!!", 2);
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Fact"), "");
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Fact"), "");
    WriteResource("PlatformAchievementsDescr.txt", R"({"Items": [{"Key": "Fact", "Value": "ACH_FACT"}]})");
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Fact"), "ACH_FACT");
    // A name missing from a readable table also gives an empty id, but adds no third error.
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Nothing"), "");
}

} // namespace
