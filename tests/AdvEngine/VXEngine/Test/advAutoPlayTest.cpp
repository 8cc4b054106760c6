#include "../../AdventureEngine/Map/MapFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"
#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/Minigames/Base/MinigameController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/Simulate/InputSimulateRecord.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/ObjectTable.h"
#include "Engine/Services/Files/Folders.h"

using namespace Minigames;
using VX::advAutoPlay;
using VX::CheatsManager;

namespace {

/// A puzzle that stays unsolved until it is skipped.
class StuckGears : public MinigameController {
public:
    void CheckWinState() override {}
};

} // namespace

ENGINE_TYPE(StuckGears, Minigames::MinigameController);

namespace {

/// A mill room that holds one gear minigame of two difficulties, played once its latch is lifted.
class AutoPlayMinigame : public MapFixture {
protected:
    AutoPlayMinigame() {
        SetCatalogue(R"([
            {"$type": "Adv.advAction", "$name": "Unlatch", "_name": "Unlatch", "_sceneName": "Mill_Gears"},
            {"$type": "Adv.advAction", "$name": "SolveGears", "_name": "SolveGears", "_sceneName": "Mill_Gears",
             "_actionDependencies": [{"Action": "#Unlatch"}]},
            {"$type": "Adv.advAction", "$name": "LeaveGears", "_name": "LeaveGears", "_sceneName": "Mill_Gears",
             "_bOnce": false, "_bImportant": false}])");
        WriteScene("Mill_Gears", R"({"RootObject": {}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Gears": {"MinigameObserver": {"Difficulties": [{"Controllers": ["../Easy"]}, {"Controllers": ["../Hard"]}],
                                           "MinigameAction": "../SolveGears", "WinMoveAction": "../LeaveGears"}},
            "Easy": {"StuckGears": {}},
            "Hard": {"StuckGears": {}},
            "Unlatch": {"advActionMB": {"Action": "Actions#Unlatch", "ManualExecute": true}},
            "SolveGears": {"advActionMB": {"Action": "Actions#SolveGears", "ManualExecute": true}},
            "LeaveGears": {"advActionMB": {"Action": "Actions#LeaveGears", "ManualExecute": true}}}})");
    }

    void SetUp() override {
        Start();
        game->StartLevel("Mill_Gears", /*bFader=*/false, false, false, /*bUnloadAllPanels=*/true, false, false);
        ASSERT_TRUE(StepUntil([this] { return game->GetCurrentLevelName() == "Mill_Gears"; }, 5));
        // Lifting the latch makes the minigame playable.
        Find<advActionMB>("Mill_Gears/Unlatch")->Execute();
        ASSERT_TRUE(StepUntil([] { return Find<MinigameObserver>("Mill_Gears/Gears")->IsSkipAvailable(); }, 5));
        autoPlay = advAutoPlay::Instance();
    }

    /// Switches the play-through on until the minigame is won, then off before it looks for more to do.
    bool PlayUntilWon(double mostSeconds) {
        CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, true);
        const bool won = StepUntil([] { return Won(); }, mostSeconds);
        CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, false);
        return won;
    }
    static bool Won() { return Action("Mill_Gears", "SolveGears")->IsExecuted(); }
    static std::filesystem::path Records() {
        return Engine::Folders::Developer() / "GameplayInputRecord" / "Mill_Gears";
    }

    Ref<advAutoPlay> autoPlay;
};

TEST_F(AutoPlayMinigame, AMinigameIsSkippedAtOnceWhenNoOneWantsToSeeIt) {
    StepSeconds(2);
    EXPECT_FALSE(Won()) << "nobody plays it";
    EXPECT_TRUE(PlayUntilWon(1));
    EXPECT_FALSE(std::filesystem::exists(Records())) << "without simulated input no markers are left";
}

TEST_F(AutoPlayMinigame, AQuitWhileItPlaysFreesIt) {
    CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, true);
    Step(3);
    Quit();
    EXPECT_EQ(Engine::ObjectTable::RetiredCount(), 0u) << "the running play-through kept its object";
}

TEST_F(AutoPlayMinigame, WhenSomeoneListensTheSkipIsAnnouncedAfterTwentySeconds) {
    std::vector<std::string> announced;
    autoPlay->OnMinigameSkipAvailable.Add(
        Callback<Ref<MinigameObserver>, std::string>([&](Ref<MinigameObserver> observer, std::string text) {
            EXPECT_FALSE(Won());
            announced.push_back(observer->Owner().Name() + " " + text);
        }));
    CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, true);
    StepSeconds(19);
    EXPECT_FALSE(Won());
    EXPECT_TRUE(announced.empty());
    EXPECT_TRUE(PlayUntilWon(2));
    EXPECT_THAT(announced, testing::ElementsAre("Gears Mill_Gears_Gears"));
}

TEST_F(AutoPlayMinigame, WithSimulatedInputMissingRecordingsAreMarkedAndAReplayThatFailsIsReportedThenSkipped) {
    autoPlay->SimulateInput = true;
    std::vector<std::string> failed;
    autoPlay->OnMinigameInputPlayFailed.Add(Callback<std::string>([&](std::string text) { failed.push_back(text); }));
    // The current difficulty has a recording that does nothing; the other has none.
    const int current = Find<MinigameObserver>("Mill_Gears/Gears")->CurrentDifficulty;
    const std::string recorded = "Gears_" + std::to_string(current);
    const std::string missing = "Gears_" + std::to_string(1 - current);
    std::filesystem::create_directories(Records());
    ASSERT_TRUE(InputSimulateRecord::WriteRecords(Records() / (recorded + ".rec"), {}));
    ExpectError("Повторная попытка пройти миниигру Mill_Gears_Gears");

    EXPECT_TRUE(PlayUntilWon(5));
    EXPECT_TRUE(std::filesystem::exists(Records() / (missing + ".tmp")));
    EXPECT_FALSE(std::filesystem::exists(Records() / (recorded + ".tmp")));
    EXPECT_THAT(failed, testing::ElementsAre("Mill_Gears_Gears"));
}

TEST_F(AutoPlayMinigame, AnOpenDiaryIsClosedOnlyOnceTheFactsRecordingHasBeenHeard) {
    WriteResource("Facts/Mill.json", R"({"$type": "TimelineAsset", "Duration": 20})");
    WriteResource("Facts/Mill_Recording.json",
                  R"({"Timeline": {"Asset": "Facts/Mill", "PlayOnAwake": false, "Wrap": "Hold"}})");
    LoadScene(R"({"RootObject": {"sceneType": "Interface"},
        "Diary": {"JournalContainer": "Journal", "CaseFilesContainer": "CaseFiles", "DiaryCamera": "Camera"},
        "children": {
          "Camera": {"position": [640, 360, -10], "Camera": {"Size": 360}},
          "Journal": {"Diary_Journal": {}}, "CaseFiles": {"Diary_CaseFiles": {}},
          "Player": {"AudioPlayer": {"Interface": "Interface"}, "children": {"Interface": {"active": false}}}}})",
              "Diary_Mill");
    Step(2);
    ASSERT_TRUE(Adv::Diary::IsDiaryOpened());
    const Ref<Adv::AudioPlayer> player = Find<Adv::AudioPlayer>("Diary_Mill/Player");
    player->ShowPlayer(Engine::Resources::Load<SceneObject>("Facts/Mill_Recording"));
    player->Play();
    // Held still, the recording would never end by itself.
    player->Pause();

    CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, true);
    StepSeconds(3);
    EXPECT_TRUE(Adv::Diary::IsDiaryOpened()) << "the recording is heard first";
    EXPECT_TRUE(Adv::AudioPlayer::IsPlayerOpened());
    EXPECT_TRUE(StepUntil([] { return !Adv::Diary::IsDiaryOpened(); }, 21));
    EXPECT_FALSE(Adv::AudioPlayer::IsPlayerOpened());
    CheatsManager::Instance()->SetCheatOn(CheatsManager::AutoPlayCheat, false);
}

} // namespace
