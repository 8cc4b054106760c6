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

TEST_F(AchievementsReport, AnUnreadableTableOfIdsIsReportedOnceAndReportsNothing) {
    WriteResource("PlatformAchievementsDescr.txt", "not a list");
    ExpectError("!!!Error Load Platform Achievements Descr!!!");
    EXPECT_EQ(PlatformAchievementInfo::GetAndroidAchievementIdByName("Fact"), "");
}

} // namespace
