/*
 * Takes the analytics timers through short level visits and checks what they hand to a recording
 * worker and what they keep between runs. A scene brings in the chapter timer, which reads its
 * level names from a text resource and is then found under the game manager. Its record is kept in
 * the preferences, so one test relaunches to see it carried over and then damages it. The last
 * test calls the download timer directly, without stepping a frame.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticsLockedTimeChecker.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticsTimeChecker.h"
#include "Engine/Services/Files/Preferences.h"
#include "Engine/Services/Platform/Reachability.h"

using namespace VX;
using OtherAnalyticsSystem::AnalyticsParameter;

namespace {

/// Keeps the events the timers hand in (the game's others are left out): the event number and its parameters as text.
class RecordingWorker final : public IOtherAnalyticsWorker {
public:
    void OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters) override {
        if (eventType != 6 && eventType != 18 && eventType != 19) return;
        std::string line = std::to_string(eventType);
        for (const AnalyticsParameter& parameter : parameters) {
            // std::get_if gives null for a type the parameter does not hold, so each one adds at
            // most one piece. Seconds are rounded to whole numbers, which keeps "6 Hall 4" stable
            // against small frame differences.
            if (const auto* text = std::get_if<std::string>(&parameter)) line += " " + *text;
            if (const auto* number = std::get_if<double>(&parameter)) line += fmt::format(" {:.0f}", *number);
        }
        events.push_back(line);
    }
    std::vector<std::string> events;
};

class AnalyticsTimeCheckerTest : public GameTest {
protected:
    void Start() {
        WriteResource("Analytics/TimeChapterScenes.txt", "Hall,Cellar,Attic");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        Launch();
        AddWorker();
        LoadScene(R"({"children": {"Timer": {"OtherAnalyticsSystem.AnalyticsTimeChecker": {}}}})", "Timers");
        Step();
        checker = Timer();
    }
    static Ref<AnalyticsTimeChecker> Timer() {
        // Looked up under the game manager and not in the Timers scene that brought it in; null
        // means there is no timer there.
        const Ref<SceneObject> object = Find("(singletons)/(singleton) VX.GameManager/AnalyticsTimeChecker");
        return object ? object->GetComponent<AnalyticsTimeChecker>() : nullptr;
    }
    /// The first scene root readies the run's analytics; the recording worker joins after that.
    void AddWorker() {
        LoadScene(R"({"RootObject": {"sceneType": "Interface"}})", "Start");
        Step();
        AnalyticInPoint::AddWorker(worker);
    }
    /// Enters a level of that name, stays there, and leaves it.
    void Visit(const std::string& level, double seconds) {
        const Ref<SceneObject> root = LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}})", level);
        StepSeconds(seconds);
        Destroy(root);
        Step();
    }

    std::shared_ptr<RecordingWorker> worker = std::make_shared<RecordingWorker>();
    Ref<AnalyticsTimeChecker> checker;
};

} // namespace

TEST_F(AnalyticsTimeCheckerTest, AChaptersPlayTimeIsReportedWhenTheNextChapterIsReached) {
    Start();
    ASSERT_TRUE(checker);
    EXPECT_EQ(checker->LevelStartUsage(), (std::vector<std::string>{"Hall", "Cellar", "Attic"}));
    // Arriving in Cellar before Hall starts no count: the later report says "6 Cellar 2", without
    // this second.
    Visit("Cellar", 1);
    EXPECT_TRUE(worker->events.empty());
    // The two Hall visits add up, 3 + 1 = 4, and are reported on reaching Cellar. Cellar's 2
    // seconds are reported on the return to Hall, whose own last second stays unreported because
    // no other chapter follows.
    Visit("Hall", 3);
    Visit("Hall", 1);
    Visit("Cellar", 2);
    Visit("Hall", 1);
    EXPECT_EQ(worker->events, (std::vector<std::string>{"6 Hall 4", "6 Cellar 2"}))
        << ::testing::PrintToString(worker->events);
}

TEST_F(AnalyticsTimeCheckerTest, TheChapterTimeCarriesOverARelaunchAndADamagedRecordStartsAfresh) {
    Start();
    Visit("Hall", 3);
    Relaunch();
    AddWorker();
    LoadScene(R"({"children": {"Timer": {"OtherAnalyticsSystem.AnalyticsTimeChecker": {}}}})", "Timers");
    Step();
    // Reaching the next chapter in the new run closes the Hall time begun in the old one. The
    // checks fix the chapter and a time other than 0, not the exact seconds.
    Visit("Cellar", 1);
    ASSERT_EQ(worker->events.size(), 1u) << ::testing::PrintToString(worker->events);
    EXPECT_TRUE(worker->events[0].starts_with("6 Hall ")) << worker->events[0];
    EXPECT_NE(worker->events[0], "6 Hall 0");

    // The record left by the quit is damaged before the next run reads it.
    Destroy(&Timer()->Owner());
    Step();
    Preferences::SetText(AnalyticsTimeChecker::PrefsKey, "{not a record");
    Relaunch();
    AddWorker();
    LoadScene(R"({"children": {"Timer": {"OtherAnalyticsSystem.AnalyticsTimeChecker": {}}}})", "Timers");
    Step();
    ASSERT_TRUE(Timer());
    // An unreadable record leaves the count not started, so the visit to Cellar reports nothing
    // and the list keeps its one event.
    EXPECT_FALSE(Timer()->Status().IsStart);
    Visit("Cellar", 1);
    EXPECT_EQ(worker->events.size(), 1u);
}

TEST_F(AnalyticsTimeCheckerTest, TwoProgressReportsInOneFrameTakeNoSpeedSample) {
    Launch();
    Network::OverrideReachability(Reachability::LocalNetwork);
    // The checker is called before its first frame, when it would find nothing to wait for and go.
    LoadScene(R"({"children": {"Timer": {"OtherAnalyticsSystem.AnalyticsLockedTimeChecker": {}}}})");
    const Ref<AnalyticsLockedTimeChecker> checker = Find<AnalyticsLockedTimeChecker>("AnalyticsLockedTimeChecker");
    ASSERT_TRUE(checker);
    checker->OnDownloadProgress(nullptr, 0);
    // No frame passes between the two reports, so half the download arrives in zero game time. A
    // speed taken from that would divide by zero; the average must stay at 0.
    checker->OnDownloadProgress(nullptr, 0.5f);
    EXPECT_EQ(checker->Status().WiFiDataMedium, 0);
    // The override is global and would otherwise reach into the tests that run after this one.
    Network::OverrideReachability(std::nullopt);
}
