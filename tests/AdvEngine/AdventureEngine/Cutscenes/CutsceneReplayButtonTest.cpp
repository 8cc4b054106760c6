/*
 * Replays one short cutscene from two places, the gallery of the bonus materials and a door, and
 * checks where each leads back to. The constructor writes small scenes, and SetUp then starts the
 * game manager on them. Each test triggers a replay and steps until the scenes expected afterwards
 * are loaded, and where it checks the game's state it first waits for the running sequences to
 * finish and the gameplay lock to be released.
 */
#include "../../VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Cutscenes/CutsceneReplayButton.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "_AddressableAssets/Common/Scripts/BonusMaterials/qvCutsceneDoor.h"

using namespace Adv;

namespace {

/// The bonus materials with their cutscene gallery, and the corridor cutscene that the gallery and the door replay.
class CutsceneReplayTest : public GameManagerFixture {
protected:
    CutsceneReplayTest() {
        // Bare panels are enough, because the tests only ask whether they are loaded.
        // "BonusMaterials" and "Bonus_Materials" are two different scenes: the gallery returns to
        // the first, the door to the second.
        for (const char* panel : {"BonusMaterials", "Bonus_Materials", "Diary_BonusMaterials", "Diary_Sisters"}) {
            WriteScene(panel, R"({"RootObject": {"sceneType": "Interface"}})");
        }
        // "Replay" sits under a CutsceneReplayPlace, whose mark "Seen" starts hidden. "Stray" has
        // the same button but no such parent, which causes the error that the gallery test allows.
        WriteScene("BonusMaterialsCutscenes", R"({"RootObject": {"sceneType": "Interface"}, "children": {
            "Slot": {"CutsceneReplayPlace": {"CutsceneCompletedMark": "Seen"}, "children": {
                "Seen": {"active": false},
                "Replay": {"Button": {}, "ButtonBase": {}, "CutsceneReplayButton": {"SceneName": "Main_Sisters_Corridor_2"}}}},
            "Stray": {"Button": {}, "ButtonBase": {}, "CutsceneReplayButton": {"SceneName": "Main_Sisters_Corridor_2"}}}})");
        WriteScene("Main_Sisters_Corridor_2", R"({"RootObject": {"sceneType": "Cutscene"},
            "advCutscene": {"FixedDuration": true, "Duration": 0.5, "InterfaceSceneName": ""}})");
        WriteScene("Sisters_Corridor", R"({"RootObject": {}, "children": {"Door": {"qvCutsceneDoor": {}}}})");
    }

    void SetUp() override { Start(); }

    void OpenGallery() {
        GameScenesManager::Instance()->LoadSceneByType("BonusMaterialsCutscenes", RootObject::SceneType::Interface,
                                                       false, false);
        // Loading takes several frames, so this waits for the button to exist and then gives the
        // new objects two frames more.
        StepUntil([] { return static_cast<bool>(Find("BonusMaterialsCutscenes/Slot/Replay")); });
        Step(2);
    }

    static bool Loaded(const char* scene) { return ScenesLoader::IsSceneLoaded(scene, true); }
};

TEST_F(CutsceneReplayTest, TheGalleryMarksSeenCutscenesAndReplaysOneOnce) {
    AllowErrors("Stray: CutsceneReplayPlace is not founded in cutscenes replay panel!");
    OpenGallery();
    EXPECT_FALSE(Find("BonusMaterialsCutscenes/Slot/Seen")->IsActiveSelf());

    const Ref<CutsceneReplayButton> button = Find<CutsceneReplayButton>("BonusMaterialsCutscenes/Slot/Replay");
    button->Click();
    // The second click comes before any frame has passed, so the button itself must refuse it;
    // waiting for the gameplay lock would be too late.
    button->Click();
    // One replay: its runner, and the one of the cutscene's fade.
    EXPECT_EQ(FindComponents<VX::SequenceMB>(Inactive::Include).size(), 2u);
    Step();
    EXPECT_TRUE(game->IsGameplayLocked());
    StepUntil([] { return Loaded("Main_Sisters_Corridor_2"); });
    StepUntil([] { return Loaded("BonusMaterials") && Loaded("BonusMaterialsCutscenes"); });
    // The scenes are back before the replay is over. Its sequences must finish and the lock must
    // go before the cutscene can be expected to be unloaded.
    StepUntil([&] { return SequenceMB::ActiveSequences().empty() && !game->IsGameplayLocked(); });
    EXPECT_FALSE(Loaded("Main_Sisters_Corridor_2"));

    // The replayed gallery is a new one: its mark now shows the cutscene as seen.
    EXPECT_TRUE(Find("BonusMaterialsCutscenes/Slot/Seen")->IsActiveSelf());
    // Completion is kept in the profile under the scene name plus "_Completed", in the group
    // "Cutscenes".
    EXPECT_TRUE(VX::Profile::IsLocalVarExist("Main_Sisters_Corridor_2_Completed", "Cutscenes"));
}

TEST_F(CutsceneReplayTest, TheDoorReturnsToItsLevelOrToTheBonusMaterials) {
    game->StartLevel("Sisters_Corridor", true, false, false, true, false, false);
    // The level name alone is not enough: the door is used only once the gameplay lock is off as
    // well.
    StepUntil([&] { return game->GetCurrentLevelName() == "Sisters_Corridor" && !game->IsGameplayLocked(); });
    Find<VX::qvCutsceneDoor>("Sisters_Corridor/Door")->RunCutscene();
    StepUntil([] { return Loaded("Main_Sisters_Corridor_2"); });
    StepUntil([&] { return SequenceMB::ActiveSequences().empty() && !game->IsGameplayLocked(); }, 10);
    EXPECT_EQ(game->GetCurrentLevelName(), "Sisters_Corridor");
    EXPECT_TRUE(Loaded("Diary_Sisters"));

    // Used where there is no level, it comes back to the bonus materials.
    GameScenesManager::Instance()->UnloadAllScenes(true);
    Step(5);
    // The second half means something only without a current level, so the test stops here if one
    // is left.
    ASSERT_EQ(game->GetCurrentLevelName(), "");
    // The door is on the scene's root this time, hence the lookup by the scene name alone.
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "qvCutsceneDoor": {}})", "Extras");
    Find<VX::qvCutsceneDoor>("Extras")->RunCutscene();
    StepUntil([] { return Loaded("Bonus_Materials") && Loaded("Diary_BonusMaterials"); }, 10);
}

} // namespace
