/*
 * Covers sequence events from both sides: an authored sequence started by clicking a zone, and
 * sequences assembled in code by Play. The constructor writes the resources and scenes, SetUp
 * launches and brings up the input managers, and each test then steps frames and compares the
 * frame noted by a Mark with the frame in which Play was called. The first event runs inside Play
 * and the next one starts a frame after its predecessor ends, so a Mark behind n events that end
 * at once runs n frames later. Many checks rely on a Ref turning false once its object is
 * destroyed.
 */
#include "../Application/GameManagerFixture.h"

#include "AdvEngine/ActionListCore/ActionListManager.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/VXEngine/Effects/Fader.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEventsGame.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "Engine/Content/Resources.h"
#include "Engine/Motion/Animator.h"
#include "support/InputDriver.h"

using namespace VX;

namespace {

/// Notes the frame in which it runs, and ends at once.
class Mark : public SequenceEventBase {
public:
    bool Ready() override { return true; }
    bool Run(Ref<SequenceMB> /*runner*/) override {
        frame = Time::FrameCount();
        return true;
    }
    int64_t frame = -1;
};

/// A hall whose bell zone plays an authored sequence: into a cutscene, on to the cellar, a pause, then the lamp's
/// flag is set.
class SequenceEventsTest : public GameManagerFixture {
protected:
    SequenceEventsTest() {
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
                                                 "Singletons": ["VX.GameManager", "Adv.ActionListManager"]})");
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors",
                                             "AdvInventoryManager": "InventoryItems/Inventory"})");
        // The two flags belong to different scenes: Bell is the action of the zone in Hall, while
        // Lamp is looked up by the pair "Cellar" and "Lamp".
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Bell", "_name": "Bell", "_sceneName": "Hall"},
            {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Cellar"}]})");
        // The order matters to the test below: the pause stands between the arrival in Cellar and
        // the setting of Lamp, which leaves a window in which the level is current but the flag is
        // still unset.
        WriteResource("Sequences/IntoCellar.json", R"({"$type": "VX.Sequence", "LockGameplay": false,
            "sequenceEvents": [
                {"$type": "VX.SequenceEvent_RunCutscene", "cutsceneName": "Main_Cellar"},
                {"$type": "VX.SequenceEvent_RunLevel", "levelName": "Cellar"},
                {"$type": "VX.SequenceEvent_Pause", "pauseTime": 0.5},
                {"$type": "VX.SequenceEvent_ExecuteActions", "ActionsToExecute": ["Actions#Lamp"]}]})");
        WriteScene("Hall", R"({"RootObject": {}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Bell": {"template": "Adventure/Zone", "position": [640, 500], "with": {"Action": "Actions#Bell"},
                     "advInteraction": {"Action": ".", "actions": [
                         {"$type": "Adv.advActionRunSequence", "sequence": "Sequences/IntoCellar"}]}}}})");
        WriteScene("Cellar", R"({"RootObject": {}})");
        // A fixed duration of half a second ends the cutscene by time, without any content to
        // play.
        WriteScene("Main_Cellar", R"({"RootObject": {"sceneType": "Cutscene"},
            "advCutscene": {"FixedDuration": true, "Duration": 0.5, "InterfaceSceneName": ""}})");
    }

    void SetUp() override {
        Start();
        // The input managers are requested for their creation alone; the returned references are
        // dropped.
        GestureManager::Instance();
        vxInputManager::Instance();
        TouchManager::Instance();
    }

    bool IsCurrent(std::string_view name) { return game->GetCurrentLevelName() == name; }

    /// Runs a sequence of these events, made in code.
    Ref<SequenceMB> Play(const std::vector<Ref<SequenceEventBase>>& events) {
        const Ref<Sequence> sequence = CreateAsset<Sequence>();
        for (const Ref<SequenceEventBase>& event : events) sequence->AddSequenceEvent(event);
        const Ref<SequenceMB> runner = SequenceMB::Create(sequence, nullptr);
        // Run starts the first event before it returns, so its effects can be checked without a
        // step. The returned Ref does not keep the runner alive: it turns false when the sequence
        // finishes or its owner is destroyed.
        runner->Run();
        return runner;
    }
};

TEST_F(SequenceEventsTest, AZoneSequencePlaysACutsceneMovesOnWaitsAndSetsAFlagUnderItsLock) {
    game->StartLevel("Hall", true, false, false, true, false, false);
    // The level becomes current before gameplay is free again, and a click during the lock would
    // not be a fair start, so both are awaited.
    StepUntil([&] { return IsCurrent("Hall") && !game->IsGameplayLocked(); });
    const Ref<Adv::advAction> lamp = Adv::advActionsManager::GetInstance()->GetAction("Cellar", "Lamp");

    // The driver steps frames through this callback while it performs the click, so the sequence
    // is already running when Click returns.
    InputDriver hands([this] { Step(); });
    hands.Click({640, 500});
    // The cutscene's own fade plays as a second runner.
    ASSERT_EQ(SequenceMB::ActiveSequences().size(), 2u);
    const Ref<SequenceMB> runner = SequenceMB::ActiveSequences().front();
    // The asset sets LockGameplay to false, yet the runner started by the zone's action has it
    // set; the lock does not come from the asset here.
    EXPECT_TRUE(runner->LockGameplay);
    EXPECT_TRUE(game->IsGameplayLocked());

    StepUntil([&] { return ScenesLoader::IsSceneLoaded("Main_Cellar", true); });
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Hall", true));
    EXPECT_TRUE(runner);
    EXPECT_TRUE(runner->IsCutscene());

    StepUntil([&] { return IsCurrent("Cellar"); });
    // Cellar is current, but the half-second pause still lies ahead of the event that sets the
    // flag.
    EXPECT_FALSE(lamp->IsExecuted());
    EXPECT_TRUE(game->IsGameplayLocked());
    StepUntil([&] { return lamp->IsExecuted(); }, 2);
    // The flag is set by the last event while the runner still exists; the runner needs further
    // frames to finish and release its lock.
    Step(2);
    EXPECT_FALSE(runner);
    EXPECT_TRUE(SequenceMB::ActiveSequences().empty());
    EXPECT_FALSE(game->IsGameplayLocked());
}

TEST_F(SequenceEventsTest, WaitsCountFramesAndGameTime) {
    const Ref<Mark> afterFrames = CreateAsset<Mark>();
    const int64_t start = Time::FrameCount();
    Play({SequenceEvent_WaitFrame::Create(), SequenceEvent_WaitFrame::Create(), afterFrames});
    Step(3);
    // Two frame waits put the Mark in frame start + 2, the same cost as two events that end at
    // once.
    EXPECT_EQ(afterFrames->frame, start + 2);

    const Ref<SequenceEvent_Pause> pause = CreateAsset<SequenceEvent_Pause>();
    pause->pauseTime = 0.5f;
    const Ref<Mark> afterPause = CreateAsset<Mark>();
    // Time stands still before the pause begins, so none of it can elapse early. Thirty frames
    // would otherwise be a full second, twice the pause.
    Time::SetScale(0);
    Play({pause, afterPause});
    Step(30);
    EXPECT_EQ(afterPause->frame, -1);
    // Restored before the wait below, which needs game time to move again.
    Time::SetScale(1);
    const int64_t resumed = Time::FrameCount();
    StepUntil([&] { return afterPause->frame >= 0; }, 2);
    // Fifteen frames of 1/30 s make the half second; the next event starts in the frame after.
    EXPECT_NEAR(afterPause->frame - resumed, 16, 1);
}

TEST_F(SequenceEventsTest, APanelWithItsOwnFadeLetsTheSequenceGoOnAtOnce) {
    WriteScene("Gallery", R"({"RootObject": {"sceneType": "Interface"}})");
    const Ref<Mark> next = CreateAsset<Mark>();
    const int64_t start = Time::FrameCount();
    Play({SequenceEvent_LoadPanel::Create("Gallery", /*bFader=*/true, false, false), next});
    Step(2);
    EXPECT_EQ(next->frame, start + 1);
    // The sequence has moved on while the panel is not loaded yet; the lock covers the time until
    // the fade is done.
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Gallery", true));
    EXPECT_TRUE(game->IsGameplayLocked());
    StepUntil([&] { return ScenesLoader::IsSceneLoaded("Gallery", true) && !game->IsGameplayLocked(); }, 5);
}

// A new game or Continue destroys every runner, whether its fader is still darkening or already black: the fader
// clears and goes, and with it the gameplay lock.
TEST_F(SequenceEventsTest, AFaderOutlivesNoRunnerThatWasToClearIt) {
    // 0.1 s leaves the fader part way through darkening, and after 1.0 s it is black.
    for (const double secondsRun : {0.1, 1.0}) {
        SCOPED_TRACE(secondsRun);
        const Ref<Fader> fader = Fader::Create();
        const Ref<SequenceEvent_Pause> between = CreateAsset<SequenceEvent_Pause>();
        // Ten seconds is far longer than either run, so the runner is destroyed during or before
        // the pause and the event that would clear the fader never gets its turn.
        between->pauseTime = 10;
        const Ref<SequenceMB> runner = Play({SequenceEvent_Fader::Create(fader, /*isFadeIn=*/true), between,
                                             SequenceEvent_Fader::Create(fader, /*isFadeIn=*/false)});
        StepSeconds(secondsRun);
        // The fader must still exist here, or its disappearance afterwards would prove nothing.
        ASSERT_TRUE(fader);
        Destroy(&runner->Owner());
        EXPECT_TRUE(StepUntil([&fader] { return !fader; }, 1));
        EXPECT_FALSE(game->IsGameplayLocked());
    }
}

TEST_F(SequenceEventsTest, GameStateEventsEndAtOnce) {
    const std::vector<std::string> replayed{"Hall", "Hall_Desk"};
    const Ref<Adv::advAction> lamp = Adv::advActionsManager::GetInstance()->GetAction("Cellar", "Lamp");
    const Ref<Mark> next = CreateAsset<Mark>();
    const int64_t start = Time::FrameCount();
    // Three events that end at once, so the Mark runs in frame start + 3.
    Play({SequenceEvent_SetSingleLevelMode::Create(true, &replayed),
          SequenceEvent_SetGameDifficulty::Create(GameManager::GameDifficulty::Casual,
                                                  GameManager::GameDifficulty::Expert),
          SequenceEvent_ExecuteActions::Create({nullptr, lamp, nullptr}), next});
    Step(4);
    EXPECT_EQ(next->frame, start + 3);
    EXPECT_TRUE(game->IsSingleLevelMode());
    EXPECT_EQ(game->ScenesInSingleLevelMode, replayed);
    EXPECT_EQ(game->GetDifficulty(), GameManager::GameDifficulty::Casual);
    EXPECT_EQ(game->GetDifficultyMG(), GameManager::GameDifficulty::Expert);
    EXPECT_TRUE(lamp->IsExecuted());
    // Create drops null entries: of the three passed in, the lamp alone remains.
    EXPECT_EQ(SequenceEvent_ExecuteActions::Create({nullptr, lamp, nullptr})->ActionsToExecute.size(), 1u);
}

TEST_F(SequenceEventsTest, AnEffectPlaysOverTheLevelAndEndsWithItsAnimationsOrItsObject) {
    // The animator is authored disabled, so finding it enabled on the playing copy shows that the
    // event switched it on.
    WriteResource("Effects/Glow.json", R"({"vxEffect": {}, "Animator": {"enabled": false}})");
    const Ref<vxEffect> glow = Resources::Load<vxEffect>("Effects/Glow");
    // No level has been started yet, so the effect has nowhere to play. It reports this error and
    // the sequence still goes on.
    ExpectError("SequenceEvent_Animation: level == null!");
    const Ref<Mark> withoutLevel = CreateAsset<Mark>();
    Play({SequenceEvent_Effect::Create(glow), withoutLevel});
    Step(2);
    EXPECT_GE(withoutLevel->frame, 0);

    game->StartLevel("Hall", true, false, false, true, false, false);
    StepUntil([&] { return IsCurrent("Hall") && !game->IsGameplayLocked(); });
    const Ref<SequenceEvent_Effect> kept = SequenceEvent_Effect::Create(glow);
    const Ref<Mark> afterKept = CreateAsset<Mark>();
    Play({kept, afterKept});
    const std::vector<Ref<vxEffect>> playing = FindComponents<vxEffect>();
    // One match means that the loaded template is not counted, and it makes the front() calls
    // below valid.
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_TRUE(playing.front()->Owner().GetComponent<Animator>()->IsEnabled());
    StepUntil([&] { return afterKept->frame >= 0; }, 1);
    // Kept until the next level comes.
    EXPECT_TRUE(playing.front());
    game->StartLevel("Cellar", true, false, false, true, false, false);
    StepUntil([&] { return IsCurrent("Cellar"); });
    EXPECT_FALSE(playing.front());
    // Waits out the level change, so that the lock check at the end speaks for the lost effect and
    // not for this transition.
    StepUntil([&] { return !game->IsGameplayLocked(); });

    // An effect whose object goes before its animations end still lets the sequence go on.
    const Ref<SequenceEvent_Effect> lost = SequenceEvent_Effect::Create(glow);
    lost->DestroyEffectAtEnd = true;
    const Ref<Mark> afterLost = CreateAsset<Mark>();
    Play({lost, afterLost});
    // The effect was made inside Play, so it can be found and destroyed at once, before its
    // animations have had a single frame.
    DestroyNow(&FindComponents<vxEffect>().front()->Owner());
    Step(3);
    EXPECT_GE(afterLost->frame, 0);
    EXPECT_FALSE(game->IsGameplayLocked());
}

} // namespace
