#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"

using namespace VX;

namespace {

class AnalyticInPointTest : public GameTest {
protected:
    AnalyticInPointTest() { Launch(); }

    /// The names of the events sent from now on.
    std::shared_ptr<std::vector<std::string>> Sent() {
        auto sent = std::make_shared<std::vector<std::string>>();
        AnalyticInPoint::OnAnalyticsSended.Add(sent, [sent](std::string name) { sent->push_back(name); });
        return sent;
    }
};

} // namespace

TEST_F(AnalyticInPointTest, WithoutSettingsEveryEventIsIgnored) {
    const auto sent = Sent();
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_CreateProfile, {1});
    AnalyticInPoint::Init();
    EXPECT_TRUE(AnalyticInPoint::IsInitialized());
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_CreateProfile, {1});
    StepSeconds(1);
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_MinigameSkip, {"HoMi_Quit", "Intro_Room"});
    EXPECT_TRUE(sent->empty());
}

TEST_F(AnalyticInPointTest, WithSettingsEventsGoToTheAnalyticsServiceByTheirTypesName) {
    WriteResource("Analytics/OtherAnalyticSettings.json", R"({"ScreenVisitUsage": ["MainMenu"]})");
    const auto sent = Sent();
    AnalyticInPoint::Init();
    ASSERT_TRUE(StepUntil([] { return Services::Analytics().IsStarted(); }, 10));
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_CreateProfile, {2});
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_MinigameSkip, {"HoMi_Quit", "Intro_Room"});
    EXPECT_EQ(*sent, (std::vector<std::string>{"AdvEvent_CreateProfile", "AdvEvent_MinigameSkip"}));
}
