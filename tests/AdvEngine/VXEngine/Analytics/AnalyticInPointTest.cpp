/*
 * Drives the analytics counting with level visits, outside events, hints, minigames and collected
 * items, and compares what reaches a recording service with exact lists. The usual set-up writes
 * the settings, launches, waits for the profiles, installs the service, starts the counting and
 * then empties the log. Once-only events leave markers in the profiles' common variables, which is
 * why several tests raise an event twice or relaunch and raise it again. The log belongs to the
 * fixture and is shared with the service, so it can be read across runs.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Core/Jobs.h"

using namespace VX;

namespace {

/// One event as the analytics service took it: its name and its parameters as "key=value".
struct Logged {
    std::string name;
    std::vector<std::string> parameters;
    // Equality by value lets a whole log be compared in one expectation, and lets std::erase pick
    // out an event.
    bool operator==(const Logged&) const = default;
};

// GoogleTest prints through this operator, so a failed comparison reads like
// "AdvEvent_CreateProfile AdvPar_ProfileNum=2".
std::ostream& operator<<(std::ostream& out, const Logged& logged) {
    out << logged.name;
    for (const std::string& parameter : logged.parameters) out << " " << parameter;
    return out;
}

/// An analytics service that starts in a later frame, as a real one, and keeps what it is given.
class RecordingAnalytics final : public AnalyticsService {
public:
    // The service is handed over to Services, so the log is shared rather than owned here: the
    // fixture can read it whatever becomes of the service.
    explicit RecordingAnalytics(std::shared_ptr<std::vector<Logged>> logged) : logged_(std::move(logged)) {}

    void Start(Callback<bool> started) override {
        // Start returns with IsStarted still false, which opens the gap in which events have to be
        // held back. The flag is set before the callback runs, so events sent from inside the
        // callback are already accepted.
        Jobs::Later([this, started] {
            started_ = true;
            started(true);
        });
    }
    bool IsStarted() const override { return started_; }
    bool LogEvent(const std::string& name, const AnalyticsParameters& parameters) override {
        // An event that comes too early is refused and leaves no trace in the log, so a sender
        // that does not wait for the start shows up as a missing line.
        if (!started_) return false;
        Logged line{name, {}};
        for (const auto& [key, value] : parameters) {
            // The value is a variant, and the generic lambda formats whichever type it holds: an
            // int64_t 2 under AdvPar_ProfileNum becomes "AdvPar_ProfileNum=2".
            line.parameters.push_back(key + "=" +
                                      std::visit([](const auto& held) { return fmt::format("{}", held); }, value));
        }
        logged_->push_back(std::move(line));
        return true;
    }
    std::string UserId() const override { return started_ ? "tester" : ""; }
    void SetPushToken(std::string) override {}

private:
    std::shared_ptr<std::vector<Logged>> logged_;
    bool started_ = false;
};

class AnalyticInPointTest : public GameTest {
protected:
    // The lists overlap, and the tests rely on it: Gate_Start is both a screen and a level start,
    // Gate_Jigsaw belongs to two chapters and FirstSteps to two packs. Changing the order of the
    // entries changes which one is expected to win.
    static constexpr std::string_view kSettings = R"({
      "ScreenVisitUsage": ["MainMenu", "Gate_Start"],
      "LevelStartUsage": ["Intro_Room", "Gate_Start", "Gate_Yard"],
      "SceneToChapter": {"Gate_Start": "Gate", "Gate_Yard": "Gate", "Sisters_Hall": ""},
      "ChapterLevelQuitUsageHomi": {"Gate": ["Gate_HO", "Gate_Jigsaw"], "Sisters": ["Gate_Jigsaw", "Sisters_HO"]},
      "AchievementsPacks": {"Story": ["FirstSteps"], "Extra": ["FirstSteps", "Collector"]},
      "FiguresPacks": {"Gate": ["Owl"]}
    })";

    /// Launches with the settings and a recording service, and waits until both the profiles and the service are up.
    void Start() {
        WriteResource("Analytics/OtherAnalyticSettings.json", kSettings);
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
        Launch();
        StartRun();
    }

    /// Readies the profiles and the counting with a recording service, in a run already launched.
    void StartRun() {
        bool ready = false;
        // The profiles must be ready before the counting starts, because the once-only markers are
        // kept in their variables.
        Profile::Init([&ready] { ready = true; });
        ASSERT_TRUE(StepUntil([&ready] { return ready; }));
        Services::SetAnalytics(std::make_unique<RecordingAnalytics>(logged));
        AnalyticInPoint::Init();
        ASSERT_TRUE(StepUntil([] { return Services::Analytics().IsStarted(); }));
        Step();
        // Drops whatever the start-up itself logged, so a test's list begins empty. The vector is
        // cleared in place because the service writes to the same one.
        logged->clear();
    }

    /// Loads a game level of that name and unloads it again.
    void Visit(const std::string& level) {
        const Ref<SceneObject> root = LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}})", level);
        // One frame passes with the level loaded and one after it is destroyed, so that both the
        // arrival and the departure can be noticed. Leaving a tracked minigame level unfinished is
        // what reports a quit.
        Step();
        Destroy(root);
        Step();
    }

    /// What was logged, but the gamepad's first use: a run without a pointer hands the input to the gamepad when its
    /// first scene loads. That event must come once at most.
    std::vector<Logged> LoggedBesidesGamepad() const {
        std::vector<Logged> rest = *logged;
        // Works on a copy, so the log itself keeps the event. std::erase returns how many it
        // removed, which checks the limit of one in the same step.
        EXPECT_LE(std::erase(rest, Logged{"AdvEvent_GamepadUse", {}}), 1u);
        return rest;
    }

    std::shared_ptr<std::vector<Logged>> logged = std::make_shared<std::vector<Logged>>();
};

} // namespace

TEST_F(AnalyticInPointTest, WithoutSettingsNothingIsCountedAndNoMarkerIsSet) {
    const auto sent = std::make_shared<std::vector<std::string>>();
    AnalyticInPoint::OnAnalyticsSended.Add(sent, [sent](std::string name) { sent->push_back(name); });
    // Raised before the launch and before Init: it must be neither sent now nor held and sent
    // later.
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_GameStart);
    WriteResource("Analytics/OtherAnalyticSettings.json", "");
    Launch();
    AnalyticInPoint::Init();
    // Init counts as done even without settings; the events raised after it are dropped.
    EXPECT_TRUE(AnalyticInPoint::IsInitialized());
    StepSeconds(1);
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_GameStart);
    AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_CreateProfile, {int64_t{1}});
    EXPECT_TRUE(sent->empty());
    // A marker set without its event being sent would silence that event in a later run that does
    // have settings.
    EXPECT_FALSE(Profile::IsGlobalVarExist("Analytics_Analytics_GameStart", /*bCommon=*/true));
}

TEST_F(AnalyticInPointTest, LevelsReachedAreCountedOncePerInstallationAcrossProfilesAndRuns) {
    Start();
    Visit("MainMenu");
    Visit("Gate_Start");
    // Gate_Yard is the third entry of LevelStartUsage, hence "3. Gate_Yard" in the check point.
    // The second visit adds nothing, and the chapter event comes once although two levels map to
    // Gate.
    Visit("Gate_Yard");
    Visit("Gate_Yard");
    Visit("Sisters_Hall");
    EXPECT_EQ(LoggedBesidesGamepad(),
              (std::vector<Logged>{
                  {"AdvEvent_ScreenVisit", {"AdvPar_SceneName=MainMenu"}},
                  // Listed for both: the screen visit takes it first, and the check point finds its marker.
                  {"AdvEvent_ScreenVisit", {"AdvPar_SceneName=Gate_Start"}},
                  {"AdvEvent_EndChapter", {"AdvPar_ChapterName=Gate"}},
                  {"AdvEvent_FreeCheckPoint", {"AdvPar_SceneName=3. Gate_Yard"}},
              }));
    EXPECT_TRUE(Profile::IsGlobalVarExist("Analytics_Gate_chapter", /*bCommon=*/true));

    // A new profile and a new run together: the markers must outlast both, so levels already
    // counted stay silent.
    Profile::CreateProfile("Second");
    Relaunch();
    // StartRun and not Start, because Relaunch has already launched and the settings were written
    // for the first run.
    StartRun();
    Visit("MainMenu");
    Visit("Gate_Yard");
    EXPECT_TRUE(LoggedBesidesGamepad().empty()) << ::testing::PrintToString(*logged);
}

TEST_F(AnalyticInPointTest, OutsideEventsFollowTheirOwnRules) {
    Start();
    using T = OtherAnalyticsEventType;
    AnalyticInPoint::OutsideEvent(T::AdvEvent_GameStart);
    AnalyticInPoint::OutsideEvent(T::AdvEvent_GameStart);
    // Creating a profile has no once-only rule, so numbers 2 and 3 are both logged, while the
    // repeated game start and the repeated cutscene are logged once.
    AnalyticInPoint::OutsideEvent(T::AdvEvent_CreateProfile, {int64_t{2}});
    AnalyticInPoint::OutsideEvent(T::AdvEvent_CreateProfile, {int64_t{3}});
    AnalyticInPoint::OutsideEvent(T::AdvEvent_CutsceneSkip, {"Main_Intro_Full_Part1"});
    AnalyticInPoint::OutsideEvent(T::AdvEvent_CutsceneSkip, {"Main_Intro_Full_Part1"});
    // Both values travel in a single parameter, joined by a dash: "2" and 61.5 give
    // "AdvPar_ChapterID=2-61.5".
    AnalyticInPoint::OutsideEvent(T::AdvEvent_GameSessionTime, {"2", 61.5});
    // The mismatch leaves no line in the expected log.
    AnalyticInPoint::OutsideEvent(T::AdvEvent_ItemMismatch, {"Gate_Start", "Door", "Key"});
    // Ten MoveLeft clicks and one CursorClick log nothing. The first MoveBack then logs the single
    // click event and the second adds no more, so the size grows by exactly one.
    for (int click = 0; click < 10; ++click) AnalyticInPoint::OutsideEvent(T::AdvEvent_GamepadClick, {"MoveLeft"});
    AnalyticInPoint::OutsideEvent(T::AdvEvent_GamepadClick, {"CursorClick"});
    const size_t beforeEleventh = logged->size();
    AnalyticInPoint::OutsideEvent(T::AdvEvent_GamepadClick, {"MoveBack"});
    AnalyticInPoint::OutsideEvent(T::AdvEvent_GamepadClick, {"MoveBack"});
    EXPECT_EQ(logged->size(), beforeEleventh + 1);
    EXPECT_EQ(*logged, (std::vector<Logged>{
                           {"AdvEvent_GameStart", {}},
                           {"AdvEvent_CreateProfile", {"AdvPar_ProfileNum=2"}},
                           {"AdvEvent_CreateProfile", {"AdvPar_ProfileNum=3"}},
                           {"AdvEvent_CutsceneSkip", {"AdvPar_SceneName=Main_Intro_Full_Part1"}},
                           {"AdvEvent_GameSessionTime", {"AdvPar_ChapterID=2-61.5"}},
                           {"AdvEvent_GamepadClick", {}},
                       }));
    // The markers given with the prefix keep it twice, as installations already hold them.
    EXPECT_TRUE(Profile::IsGlobalVarExist("Analytics_Analytics_GameStart", /*bCommon=*/true));
}

TEST_F(AnalyticInPointTest, HintsAreCountedOnlyWhenShownInPlace) {
    Start();
    LoadScene(R"({"children": {"Lamp": {}, "Bulb": {}}})");
    // The same pair is raised twice and only the hint with move false is logged. Without any
    // objects the hint still counts, but carries no parameters.
    Adv::advHintController::OnHint.Raise(Find("Test/Lamp"), Find("Test/Bulb"), /*move=*/true);
    Adv::advHintController::OnHint.Raise(Find("Test/Lamp"), Find("Test/Bulb"), /*move=*/false);
    Adv::advHintController::OnHint.Raise(nullptr, nullptr, /*move=*/false);
    EXPECT_EQ(*logged, (std::vector<Logged>{{"AdvEvent_HintUse", {"AdvPar_TargetName=Lamp", "AdvPar_ItemName=Bulb"}},
                                            {"AdvEvent_HintUse", {}}}));
}

TEST_F(AnalyticInPointTest, TrackedMinigamesReportHowTheyEndedWithTheFirstChapterListingThem) {
    Start();
    // Gate_Jigsaw is listed under Gate and under Sisters, and is reported with Gate.
    // Somewhere_Else is in neither list and leaves no event.
    Minigames::MinigameObserver::OnMinigameSkipHandler.Raise("Gate_Jigsaw");
    Minigames::MinigameObserver::OnMinigameWinHandler.Raise("Sisters_HO");
    Minigames::MinigameObserver::OnMinigameSkipHandler.Raise("Somewhere_Else");
    // Loaded and left with neither a win nor a skip, which is reported as a quit. All three
    // outcomes share the event name AdvEvent_MinigameSkip and differ in the action parameter.
    Visit("Gate_HO");
    Visit("Sisters_Yard");
    EXPECT_EQ(
        LoggedBesidesGamepad(),
        (std::vector<Logged>{
            {"AdvEvent_MinigameSkip",
             {"AdvPar_HoMGActionName=HoMi_Skip", "AdvPar_HoMGLevelName=Gate_Jigsaw", "AdvPar_ChapterName=Gate"}},
            {"AdvEvent_MinigameSkip",
             {"AdvPar_HoMGActionName=HoMi_Finished", "AdvPar_HoMGLevelName=Sisters_HO", "AdvPar_ChapterName=Sisters"}},
            {"AdvEvent_MinigameSkip",
             {"AdvPar_HoMGActionName=HoMi_Quit", "AdvPar_HoMGLevelName=Gate_HO", "AdvPar_ChapterName=Gate"}},
        }));
}

TEST_F(AnalyticInPointTest, AchievementsAndFigurinesAreNamedWithTheFirstPackListingThem) {
    WriteResource("Collections/Achievements.json", R"({"$type": "VX.Collection", "_name": "Achievements",
      "Items": [{"$type": "VX.CollectionItem", "$name": "FirstSteps", "_name": "FirstSteps"},
                {"$type": "VX.CollectionItem", "$name": "Unlisted", "_name": "Unlisted"}]})");
    WriteResource("Collections/Figurines.json", R"({"$type": "VX.Collection", "_name": "Figurines",
      "Items": [{"$type": "VX.CollectionItem", "$name": "Owl", "_name": "Owl"}]})");
    Start();
    const Ref<Collection> achievements = Resources::Load<Collection>("Collections/Achievements");
    const Ref<Collection> figurines = Resources::Load<Collection>("Collections/Figurines");
    ASSERT_TRUE(achievements && figurines);
    // The second round must add nothing, as each item is reported once. Unlisted is a real item of
    // the collection but in no pack, so it is not reported at all. FirstSteps is in both Story and
    // Extra and is logged as "FirstSteps-Story".
    for (int time = 0; time < 2; ++time) {
        Collection::OnItemCollectedBroadcast.Raise(achievements, achievements->GetItem("FirstSteps"));
        Collection::OnItemCollectedBroadcast.Raise(achievements, achievements->GetItem("Unlisted"));
        Collection::OnItemCollectedBroadcast.Raise(figurines, figurines->GetItem("Owl"));
    }
    EXPECT_EQ(*logged, (std::vector<Logged>{{"AdvEvent_Achievement", {"AdvPar_Achievement=FirstSteps-Story"}},
                                            {"AdvEvent_CollectedFigurines", {"AdvPar_Figurine=Owl-Gate"}}}));
}

TEST_F(AnalyticInPointTest, EventsRaisedBeforeTheServiceStartsAreSentInOrderOnceItHasAndStayOnceOnly) {
    // The set-up is spelled out because Start waits for the service and then clears the log, which
    // would skip the very gap this test needs.
    WriteResource("Analytics/OtherAnalyticSettings.json", kSettings);
    WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
    Launch();
    bool ready = false;
    Profile::Init([&ready] { ready = true; });
    ASSERT_TRUE(StepUntil([&ready] { return ready; }));
    Services::SetAnalytics(std::make_unique<RecordingAnalytics>(logged));
    AnalyticInPoint::Init();
    using T = OtherAnalyticsEventType;
    AnalyticInPoint::OutsideEvent(T::AdvEvent_GameStart);
    AnalyticInPoint::OutsideEvent(T::AdvEvent_CreateProfile, {int64_t{2}});
    AnalyticInPoint::OutsideEvent(T::AdvEvent_CutsceneSkip, {"Main_Intro_Full_Part1"});
    // Guards the premise: with the service already started, the three events would have gone
    // straight through and the test would say nothing about holding them back.
    ASSERT_FALSE(Services::Analytics().IsStarted());
    ASSERT_TRUE(StepUntil([] { return Services::Analytics().IsStarted(); }));
    // The held events get one more frame after the start to go out.
    Step();
    EXPECT_EQ(LoggedBesidesGamepad(), (std::vector<Logged>{
                                          {"AdvEvent_GameStart", {}},
                                          {"AdvEvent_CreateProfile", {"AdvPar_ProfileNum=2"}},
                                          {"AdvEvent_CutsceneSkip", {"AdvPar_SceneName=Main_Intro_Full_Part1"}},
                                      }));

    // Events sent late must leave their markers like any other: the game start and the cutscene
    // stay silent in the next run, and only the new profile is logged.
    Relaunch();
    StartRun();
    AnalyticInPoint::OutsideEvent(T::AdvEvent_GameStart);
    AnalyticInPoint::OutsideEvent(T::AdvEvent_CutsceneSkip, {"Main_Intro_Full_Part1"});
    AnalyticInPoint::OutsideEvent(T::AdvEvent_CreateProfile, {int64_t{3}});
    EXPECT_EQ(LoggedBesidesGamepad(), (std::vector<Logged>{{"AdvEvent_CreateProfile", {"AdvPar_ProfileNum=3"}}}));
}

TEST_F(AnalyticInPointTest, ALevelWonOrSkippedIsNotReportedAsQuitWhenLeft) {
    Start();
    // Here the outcome is raised while its level is still loaded, one by a skip and the other by a
    // win, and the level is left afterwards.
    for (const char* level : {"Gate_Jigsaw", "Sisters_HO"}) {
        const Ref<SceneObject> root = LoadScene(R"({"RootObject": {"sceneType": "GameLevel"}})", level);
        Step();
        // Comparing through string_view compares the text; == on two const char* would compare
        // addresses.
        if (std::string_view(level) == "Gate_Jigsaw") {
            Minigames::MinigameObserver::OnMinigameSkipHandler.Raise(level);
        } else {
            Minigames::MinigameObserver::OnMinigameWinHandler.Raise(level);
        }
        // Leaving is the moment a quit would be reported, so the expected list holds one event per
        // level and no HoMi_Quit.
        Destroy(root);
        Step();
    }
    EXPECT_EQ(
        LoggedBesidesGamepad(),
        (std::vector<Logged>{
            {"AdvEvent_MinigameSkip",
             {"AdvPar_HoMGActionName=HoMi_Skip", "AdvPar_HoMGLevelName=Gate_Jigsaw", "AdvPar_ChapterName=Gate"}},
            {"AdvEvent_MinigameSkip",
             {"AdvPar_HoMGActionName=HoMi_Finished", "AdvPar_HoMGLevelName=Sisters_HO", "AdvPar_ChapterName=Sisters"}},
        }));
}
