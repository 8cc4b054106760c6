/*
 * Checks how GameInfoManager turns win, finish and end events into completion records and
 * announcements. Most tests load a small scene, raise a static event of a game class by hand
 * instead of playing the game, then compare GameInfoManager's answers, Profile's local variables
 * and the log that the fixture fills from the completion events. Records stay in the profile, so
 * the order of raises within a test matters: a second raise meets what the first one left.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/Minigames/AHO/AHOController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Utils/GameInfoManager.h"

using namespace VX;
using Minigames::MinigameObserver;

namespace {

/// A run with the game-session manager, which keeps the completion records, and a log of what they announce.
class CompletionRecords : public GameTest {
protected:
    // The handlers go in after Launch and after both managers are known to exist. An ASSERT that
    // fails here ends SetUp, and gtest then skips the test body.
    void SetUp() override {
        // Bare observers stand in for minigames here: they have no lists and no win action.
        AllowErrors("MinigameObserver: Difficulties list is empty!");
        AllowErrors("MinigameAction == null! in scene");
        Launch();
        ASSERT_TRUE(GameManager::Instance());
        // The game-session manager makes the records' keeper when it is made.
        ASSERT_TRUE(GameManager::Instance()->gameInfoManager());
        // The handlers write a prefix for the kind of event, so one log tells the repeated
        // announcement from the first-time one and shows which came first.
        GameInfoManager::OnMinigameCompleted.Add([this](std::string observer, std::string scene, bool, float) {
            heard.push_back("every " + observer + "@" + scene);
        });
        GameInfoManager::OnMinigameCompletedOnce.Add([this](std::string observer, std::string scene, bool, float) {
            heard.push_back("first " + observer + "@" + scene);
        });
        // Of a hidden-object completion the log keeps just the action name, the fourth string,
        // because its record goes by that name.
        GameInfoManager::OnHOCompleted.Add([this](std::string, std::string, std::string, std::string action,
                                                  std::string, bool, float) { heard.push_back("every ho " + action); });
        GameInfoManager::OnHOCompletedOnce.Add([this](std::string, std::string, std::string, std::string action,
                                                      std::string, bool,
                                                      float) { heard.push_back("first ho " + action); });
        GameInfoManager::OnAudioCompletedOnce.Add([this](std::string name) { heard.push_back("first audio " + name); });
    }

    // The object is called Lock and sits under a root named after the scene, so a win here is
    // recorded as Lock_Completed in the location Gate_Lock and logged as Lock@Gate_Lock.
    Ref<MinigameObserver> LoadMinigame(std::string_view scene = "Gate_Lock") {
        LoadScene(
            R"({"children": {"Lock": {"MinigameObserver": {"mTimeCounter": ".:TimeCounter"}, "TimeCounter": {}}}})",
            scene);
        return Find<MinigameObserver>(std::string(scene) + "/Lock");
    }

    // Filled in the order the events arrive. Tests compare the whole list, so an extra or missing
    // announcement fails them too.
    std::vector<std::string> heard;
};

// The first raise creates the record and logs two entries, the repeated event before the
// first-time one. The second raise finds the record and adds one entry, which makes three.
TEST_F(CompletionRecords, AMinigameIsAnnouncedEveryTimeAndRecordedOnce) {
    const Ref<MinigameObserver> observer = LoadMinigame();
    MinigameObserver::OnMinigameWinBroadcast.Raise(observer);
    EXPECT_TRUE(Profile::IsLocalVarExist("Lock_Completed", "Gate_Lock"));
    EXPECT_TRUE(GameInfoManager::IsMinigameCompleted("Lock", "Gate_Lock"));
    MinigameObserver::OnMinigameWinBroadcast.Raise(observer);
    EXPECT_THAT(heard, testing::ElementsAre("every Lock@Gate_Lock", "first Lock@Gate_Lock", "every Lock@Gate_Lock"));
}

TEST_F(CompletionRecords, ASkippedMinigameCountsOnlyInTestMode) {
    const Ref<MinigameObserver> observer = LoadMinigame();
    observer->bSkipped = true;
    MinigameObserver::OnMinigameWinBroadcast.Raise(observer);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(GameInfoManager::IsMinigameCompleted("Lock", "Gate_Lock"));

    // The observer is still marked as skipped; test mode alone turns the same event into a record.
    GameManager::Instance()->SetIsTestMode(true);
    MinigameObserver::OnMinigameWinBroadcast.Raise(observer);
    EXPECT_TRUE(GameInfoManager::IsMinigameCompleted("Lock", "Gate_Lock"));
}

TEST_F(CompletionRecords, AWinDuringAReplayIsRecordedOnceTheReplayHasEnded) {
    const Ref<MinigameObserver> observer = LoadMinigame();
    GameManager::Instance()->SetIsSingleLevelMode(true);
    MinigameObserver::OnMinigameWinBroadcast.Raise(observer);
    // The win is held back, not dropped: while single-level mode is on nothing is logged, and once
    // it is off two steps are enough to record the win without a second raise.
    Step(3);
    EXPECT_TRUE(heard.empty());
    GameManager::Instance()->SetIsSingleLevelMode(false);
    Step(2);
    EXPECT_THAT(heard, testing::ElementsAre("every Lock@Gate_Lock", "first Lock@Gate_Lock"));
    EXPECT_TRUE(GameInfoManager::IsMinigameCompleted("Lock", "Gate_Lock"));
}

TEST_F(CompletionRecords, AnActionDrivenGameKeepsTwoRecordsAndNoneAfterAHint) {
    LoadScene(
        R"({"children": {"Search": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Stage:AHOController"]}]}},
                               "Hunt": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Stage#2:AHOController"]}]}},
                               "Stage": {"AHOController": {}}, "Stage#2": {"AHOController": {}}}})",
        "Sisters_Search");
    Step();
    int firstTimes = 0;
    GameInfoManager::OnAHOCompletedOnce.Add(
        [&](std::string, std::string, std::string, std::string, bool, float) { ++firstTimes; });
    const Ref<MinigameObserver> search = Find<MinigameObserver>("Sisters_Search/Search");
    ASSERT_TRUE(search->IsAHO());
    MinigameObserver::OnMinigameWinBroadcast.Raise(search);
    EXPECT_TRUE(GameInfoManager::IsAHOCompleted("Search", "Sisters_Search"));
    // Without a bound action the second record is "_Completed" in the location with the empty name.
    EXPECT_TRUE(Profile::IsLocalVarExist("_Completed", ""));
    EXPECT_EQ(firstTimes, 1);
    EXPECT_TRUE(heard.empty()) << "an action-driven game is no plain minigame";

    // A second game whose action record exists already writes its own record and has no first time.
    const Ref<MinigameObserver> hunt = Find<MinigameObserver>("Sisters_Search/Hunt");
    // Hunt plays on Stage#2, a controller of its own, but shares the action record with Search, so
    // the counter stays at 1.
    MinigameObserver::OnMinigameWinBroadcast.Raise(hunt);
    EXPECT_TRUE(GameInfoManager::IsAHOCompleted("Hunt", "Sisters_Search"));
    EXPECT_EQ(firstTimes, 1);

    // After a hint nothing is recorded.
    Profile::DeleteLocalVar("Search_Completed", "Sisters_Search");
    search->GetAHOController()->SetHintUsed(true);
    MinigameObserver::OnMinigameWinBroadcast.Raise(search);
    EXPECT_FALSE(GameInfoManager::IsAHOCompleted("Search", "Sisters_Search"));
}

TEST_F(CompletionRecords, HiddenObjectScenesShareTheRecordOfTheirAction) {
    // Neither observer is bound to an action: both use the empty name, so only the first completion is new.
    LoadScene(R"({"children": {"Shelf": {"advHOObserver": {"game": "../Stage:advHOControllerBase"}},
                               "Desk": {"advHOObserver": {"game": "../Stage:advHOControllerBase"}},
                               "Stage": {"advHOControllerBase": {}}}})",
              "Mothers_Room");
    Adv::advHOObserver::OnHOFinishActionHanler.Raise(Find<Adv::advHOObserver>("Mothers_Room/Shelf"));
    Adv::advHOObserver::OnHOFinishActionHanler.Raise(Find<Adv::advHOObserver>("Mothers_Room/Desk"));
    EXPECT_THAT(heard, testing::ElementsAre("every ho ", "first ho ", "every ho "));
    // The shipped game has no actions yet, and says so.
    AllowErrors("advActions Manager");
    EXPECT_FALSE(GameInfoManager::IsHOCompleted("NoSuchAction"));
}

TEST_F(CompletionRecords, ACutsceneCountsWhenWatchedToItsEnd) {
    LoadScene(R"({"children": {"Film": {"advCutscene": {}}}})", "Main_Intro_Full_Part1");
    const Ref<Adv::advCutscene> cutscene = Find<Adv::advCutscene>("Main_Intro_Full_Part1/Film");
    // The skipped end goes first, since a record made by the watched end would hide its effect.
    // The record is named after the scene, not after the object Film, and is stored in the
    // location Cutscenes.
    Adv::advCutscene::OnCutsceneEndBroadcast.Raise(cutscene, /*isSkip=*/true);
    EXPECT_FALSE(GameInfoManager::IsCutsceneCompleted("Main_Intro_Full_Part1"));
    Adv::advCutscene::OnCutsceneEndBroadcast.Raise(cutscene, /*isSkip=*/false);
    EXPECT_TRUE(GameInfoManager::IsCutsceneCompleted("Main_Intro_Full_Part1"));
    EXPECT_TRUE(Profile::IsLocalVarExist("Main_Intro_Full_Part1_Completed", "Cutscenes"));
}

TEST_F(CompletionRecords, AnAudioRecordListenedToTheEndIsKept) {
    // No scene is needed, as the event carries just the record's name. Raising it twice must log
    // one entry; the variable is that name plus ListenedToEnd, in the location AudioPlayer.
    Adv::AudioPlayer::OnAudioListenCompleted.Raise("Fact_Doll");
    Adv::AudioPlayer::OnAudioListenCompleted.Raise("Fact_Doll");
    EXPECT_THAT(heard, testing::ElementsAre("first audio Fact_Doll"));
    EXPECT_TRUE(GameInfoManager::IsAudioCompleted("Fact_Doll"));
    EXPECT_TRUE(Profile::IsLocalVarExist("Fact_DollListenedToEnd", "AudioPlayer"));
}

} // namespace
