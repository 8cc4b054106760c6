/*
 * Drives the achievement rules through the game's own events, profile records and scene loads,
 * then reads what the shipped achievements hold. The fixture writes the start-up resources first,
 * starts the game and takes the rules object from its singleton. Tests then announce finished
 * stages, collect figurines, change acts, open the main menu or let time pass. Earned state,
 * progress and counters build up over a test, so its steps depend on the order they come in, and
 * many checks tell a first event from a repeated one.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"
#include "AdvEngine/VXEngine/Utils/GameInfoManager.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Text.h"
#include "_AddressableAssets/Common/Scripts/Achievements/qvAchievementsChecker.h"

using namespace VX;
using QV1::qvAchievementsChecker;

namespace {

/// The shipped achievements and collections, with the rules started as the game starts them and the main game's
/// finishing action in the catalogue.
class AchievementRules : public GameManagerFixture {
protected:
    void SetUp() override {
        // These resources stand before Start so that the launch finds them. The rules are not
        // built by hand: they are listed here as a singleton, beside the notification manager that
        // shows what they earn.
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
            "Singletons": ["VX.GameManager", "VX.NotificationManager", "QV1.qvAchievementsChecker"]})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "FinishMainGame", "_name": "FinishMainGame",
             "_sceneName": "Mothers_Table"}]})");
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
            "AdvCursorsManager": "Input/Cursors", "Achievements": "Achievements/Achievements"})");
        Start();
        rules = qvAchievementsChecker::Instance();
    }

    static Ref<Achievement> Get(std::string_view name) {
        // Earned and Progress use this result without a check, so a name passed to them has to
        // exist in the shipped set.
        return Achievements::GetInstance()->GetItem(std::string(name)).As<Achievement>();
    }
    static bool Earned(std::string_view name) { return Get(name)->Collected(); }
    static int Progress(std::string_view name) { return Get(name)->ProgressValue(); }

    /// A stage finished without a hint, as the completion records announce it.
    static void StageFinished(const std::string& action, bool usedInReplay, float seconds, bool first = true) {
        // A first finish raises both events, the once-only one before the general one. With first
        // set to false only the general event goes out, which is how a stage played again looks to
        // the rules.
        if (first) {
            GameInfoManager::OnHOCompletedOnce.Raise("Observer", "Stage", "Yard_HO", action, "Yard_HO", usedInReplay,
                                                     seconds);
        }
        GameInfoManager::OnHOCompleted.Raise("Observer", "Stage", "Yard_HO", action, "Yard_HO", usedInReplay, seconds);
    }

    void VisitMainMenu() {
        // The scene is known to the rules by the name it is loaded under, so it needs no content.
        // The steps after it give them frames to notice the menu.
        LoadScene(R"({"RootObject": {"sceneType": "Interface"}})", "MainMenu");
        Step(3);
    }

    Ref<qvAchievementsChecker> rules;
};

TEST_F(AchievementRules, AStageFinishedWithoutAHintEarnsItsAchievementAndShowsIt) {
    ASSERT_TRUE(rules);
    StageFinished("Drawer", /*usedInReplay=*/false, 30);
    EXPECT_FALSE(Earned("HO_WithoutHint")) << "a stage not offered for replay counts for nothing";
    // The same action may count now, because the earlier finish was not offered for replay and
    // left no trace. At 300 s it is far over the time limit, so it can only earn the hint rule.
    StageFinished("Drawer", true, 300);
    EXPECT_TRUE(Earned("HO_WithoutHint"));
    // Two finishes were announced for the drawer but one was counted, so the total is 1 and not 2.
    EXPECT_EQ(Profile::LoadGlobalVar<int>("CompletedHOCount", false), 1);
    // The notification is a scene of its own that takes frames to load, so the test steps until it
    // is there before it reads the text.
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("AchievementNotification"); }, 5));
    Step(2);
    EXPECT_EQ(Find<UI::Text>("AchievementNotification/Canvas/Strip/Name")->GetText(), "Sharp eyes");

    // Within 120 s counts for the time rule, once per stage; 120.1 s does not.
    StageFinished("Slow", true, 120.1f);
    EXPECT_FALSE(Earned("HO_FinishTime"));
    StageFinished("Quick", true, 120.0f);
    EXPECT_TRUE(Earned("HO_FinishTime"));
    // Ten seconds would pass the limit easily, but this is a repeat. The count of 1 below comes
    // from the 120.0 s finish alone, since 300 s and 120.1 s were both too long.
    StageFinished("Quick", true, 10, /*first=*/false);
    EXPECT_EQ(Profile::LoadGlobalVar<int>("CompletedHOTimeCount", false), 1);
}

TEST_F(AchievementRules, TheWholeSetOfFigurinesEarnsEachTierOnItsWay) {
    const Ref<Collection> figurines = Resources::Load<Collection>("Collections/Figurines");
    // One figurine of three is less than half, so only the first tier falls here. The second makes
    // two of three and passes the half, and the third completes the set.
    figurines->SetItemCollected("Figurine_Lamb", true, true);
    EXPECT_TRUE(Earned("OneCollectible"));
    EXPECT_FALSE(Earned("HalfTheCollectibles"));
    figurines->SetItemCollected("Figurine_Bell", true, true);
    EXPECT_TRUE(Earned("HalfTheCollectibles"));
    figurines->SetItemCollected("Figurine_Dove", true, true);
    EXPECT_TRUE(Earned("AllCollectibles"));
    // The three tiers just earned are themselves counted towards this overall achievement.
    EXPECT_EQ(Progress("AllAchievements"), 3);
    std::vector<std::string> queued;
    for (const NotificationInQueue& note : NotificationManager::Instance()->Queue()) {
        if (note.achievement) queued.push_back(note.achievement->ItemName());
    }
    // The note on screen is held apart from the waiting ones, so it is put back at the front.
    // Without that the first tier would be missing from the expected order.
    if (const auto& shown = NotificationManager::Instance()->Current(); shown && shown->achievement) {
        queued.insert(queued.begin(), shown->achievement->ItemName());
    }
    EXPECT_THAT(queued, testing::ElementsAre("OneCollectible", "HalfTheCollectibles", "AllCollectibles"));
}

TEST_F(AchievementRules, AHintFreeThirdActCountsOnceHoweverOftenTheMenuIsOpened) {
    // An act is judged when the next one begins: moving to 2 closes act 1 cleanly, and moving to 3
    // closes act 2 after the hint raised in between.
    rules->SetCurrentAct(1);
    rules->SetCurrentAct(2);
    Adv::advHintController::OnHint.Raise(nullptr, nullptr, false);
    rules->SetCurrentAct(3);
    // Act 1 ended without a hint, act 2 with one.
    EXPECT_TRUE(Earned("Act_WithoutHint"));
    EXPECT_EQ(Progress("Act_WithoutHint_All"), 1);

    // Act 3 has no following act to close it. The saved finish of the main game, under the scene
    // named in the catalogue, lets the menu visit do that, which takes the progress from 1 to 2.
    Profile::SaveLocalVar("FinishMainGame_executed", true, "Mothers_Table");
    VisitMainMenu();
    EXPECT_TRUE(Earned("FinishMainGame"));
    EXPECT_EQ(Progress("Act_WithoutHint_All"), 2);
    EXPECT_TRUE(Earned("Act_WithoutHint_Several"));
    // If each visit counted the last act again, the progress would climb from 2 to 5 and wrongly
    // earn the full set.
    for (int visit = 0; visit < 3; ++visit) VisitMainMenu();
    EXPECT_EQ(Progress("Act_WithoutHint_All"), 2);
    EXPECT_FALSE(Earned("Act_WithoutHint_All"));
    // Never left since the start: the night in one sitting.
    EXPECT_TRUE(Earned("NonStop_All"));
}

TEST_F(AchievementRules, ARestartAfterTheGameBeganIsAnExit) {
    rules->SetGameStarted(true);
    EXPECT_FALSE(rules->WasExit());
    StepSeconds(6);
    Start(/*relaunch=*/true);
    // The relaunch makes a new rules object, so the reference taken in SetUp has to be fetched
    // again before it is asked anything.
    rules = qvAchievementsChecker::Instance();
    EXPECT_TRUE(rules->WasExit());
    Profile::SaveLocalVar("FinishMainGame_executed", true, "Mothers_Table");
    VisitMainMenu();
    EXPECT_TRUE(Earned("FinishMainGame"));
    EXPECT_FALSE(Earned("NonStop_All"));
}

// Ten idle minutes stop the play time; a tap, or the pad's cursor moving, starts it again.
TEST_F(AchievementRules, PlayTimeWaitsForATapOrThePadCursorAfterTenIdleMinutes) {
    const std::vector<std::pair<std::string, std::function<void()>>> wakes{
        {"a tap",
         [] {
             TouchManager::TouchEventsProvider()->SimpleTouch({10, 10}, {10, 10}, 0);
         }},
        {"the pad's cursor", [] { GamepadCursorController::OnGampadCursorMove.Raise(); }}};
    rules->gameplayMode = true;
    for (const auto& [name, wake] : wakes) {
        // Setting the counter just past its limit stands in for ten minutes of stepping. It is set
        // again for each way of waking, because the previous one has left the rules counting.
        rules->idleCounter = qvAchievementsChecker::IdleTimeMax + 1;
        const float idle = rules->timeCounter;
        StepSeconds(3);
        // Exact equality is meant here: while idle, the play time may not grow by even one frame.
        EXPECT_EQ(rules->timeCounter, idle) << "idle before " << name;
        wake();
        EXPECT_FALSE(rules->IsIdle()) << name;
        StepSeconds(3);
        EXPECT_GT(rules->timeCounter, idle) << "counting again after " << name;
    }
}

} // namespace
