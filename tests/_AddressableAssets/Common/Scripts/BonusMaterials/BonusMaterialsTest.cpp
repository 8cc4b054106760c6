/*
 * Exercises the bonus menu: best-time labels, the sealed section, the clip gallery, free play of
 * rooms and the replay cards. The fixture writes an action catalogue and bare scenes for the
 * buttons to open, and each test starts the game itself, some once for every case in a table. A
 * test prepares profile records or executed actions, loads a small panel around the component, and
 * checks which scenes are loaded or which marks are active. Records are set up before the panel
 * that reads them is loaded or pressed.
 */
#include "../../../../AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Interface/vxText.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "Engine/UI/Text.h"
#include "_AddressableAssets/Common/Scripts/BonusMaterials/BonusButtons.h"
#include "_AddressableAssets/Common/Scripts/BonusMaterials/BonusPages.h"

using namespace VX;

namespace {

class BonusMaterials : public GameManagerFixture {
protected:
    // Only resources are written here and the game is not started, so a test can call Start and
    // Quit once per case. The lodge and the shed both have an action named Done, which the replay
    // card test relies on.
    BonusMaterials() {
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
          {"$type": "Adv.advAction", "$name": "Finish", "_name": "FinishMainGame", "_sceneName": "Mothers_Table"},
          {"$type": "Adv.advAction", "$name": "Mode", "_name": "HOModeSelect", "_sceneName": "Gate_Start"},
          {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Lodge_AHO2"},
          {"$type": "Adv.advAction", "$name": "LodgeDone", "_name": "Done", "_sceneName": "Lodge"},
          {"$type": "Adv.advAction", "$name": "ShedDone", "_name": "Done", "_sceneName": "Shed"}]})");
        // These scenes are empty on purpose: the tests only ask whether a button loaded the right
        // one, and a scene has to exist to be loaded.
        for (const char* panel : {"Bonus_RH2", "BonusConten_NotAvaible", "Bonus_Materials", "BonusMaterials_Cutscenes"})
            WriteScene(panel, R"({"RootObject": {"sceneType": "Interface"}})");
        for (const char* level : {"Lodge", "Lodge2", "Lodge_AHO", "Lodge_AHO2"})
            WriteScene(level, R"({"RootObject": {}})");
        // The fixed length of 0.3 lets the clip end by itself well within the wait of the gallery
        // test.
        WriteScene("Clip", R"({"RootObject": {"sceneType": "Cutscene"},
                              "advCutscene": {"FixedDuration": true, "Duration": 0.3, "InterfaceSceneName": ""}})");
    }

    // The scene is part of the lookup because an action name alone is not unique in this
    // catalogue.
    static Ref<Adv::advAction> Action(const char* scene, const char* name) {
        return Adv::advActionsManager::GetInstance()->GetAction(scene, name);
    }
    static bool Loaded(const char* scene) { return ScenesLoader::IsSceneLoaded(scene); }
    /// One button of `type` with these fields in a panel of its own.
    template <class T> Ref<T> Button(const char* type, const char* fields = "{}") {
        // Doubled braces come out as single ones after formatting. The type string has to name the
        // same component as T, and fields has to be a complete JSON object. The panel is always
        // called Bonus, so a test that builds a second one destroys the first.
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}, "children": {{
            "Plate": {{"Button": {{}}, "ButtonBase": {{}}, "{}": {}}}}}}})",
                              type, fields),
                  "Bonus");
        Step(2);
        return Find<T>("Bonus/Plate");
    }
};

// The best time reads what the finished level recorded; a clean finish is the record of no skip (minigame) or no
// hint (hidden-object room); nothing is shown where nothing was kept.
TEST_F(BonusMaterials, TheBestTimeLabelShowsTheRecordsOfAFinishedLevel) {
    struct Case {
        const char* name;
        std::optional<float> seconds;
        const char* record;
        bool minigame;
        const char* text;
        bool clean;
    };
    Start();
    // Times are cut to whole seconds, not rounded: 125.7 gives 2:05 and 59.9 gives 0:59 rather
    // than 1:00. Minutes run on past the hour, so 3725 s is 62 minutes and 5 seconds.
    for (const Case& test :
         {Case{"two minutes", 125.7f, "PZ_WithoutSkip", true, "2:05", true},
          Case{"under a minute", 59.9f, "HO_WithoutHint", false, "0:59", true},
          Case{"an hour", 3725.0f, nullptr, true, "62:05", false},
          Case{"a hint-free record is no skip-free one", 10.0f, "HO_WithoutHint", true, "0:10", false},
          Case{"never finished", std::nullopt, nullptr, false, "", false}}) {
        SCOPED_TRACE(test.name);
        // The cases share the same record names, so a time or a clean finish kept from the one
        // before would show up in the next.
        Profile::Reset();
        // The record name is the label's TimeVarName with an ending added, so the prefix here has
        // to match the one in the panel below. A case without a value writes nothing at all.
        if (test.seconds) Profile::SaveGlobalVar("Gate_LodgeLodgeBestTime", *test.seconds, false);
        if (test.record) Profile::SaveGlobalVar(std::string("Gate_LodgeLodge") + test.record, true, false);
        LoadScene(fmt::format(R"({{"RootObject": {{"sceneType": "Interface"}}, "Canvas": {{}}, "children": {{
            "Best": {{"BonusBestTime": {{"TimeVarName": "Gate_LodgeLodge", "Text": "Time:vxText", "ReadyAchiev": "Clean",
                                        "NotAchiev": "NotClean", "MinigameAchiev": {}}},
                     "children": {{"Time": {{"Text": {{}}, "vxText": {{}}}}, "Clean": {{}}, "NotClean": {{}}}}}}}}}})",
                              test.minigame),
                  "Card");
        Step(2);
        EXPECT_EQ(Find<UI::Text>("Card/Best/Time")->GetText(), test.text);
        EXPECT_EQ(Find("Card/Best/Clean")->IsActiveSelf(), test.clean);
        // Exactly one of the two marks is on in each case, so a level that was never finished
        // shows the mark for not clean beside an empty time.
        EXPECT_EQ(Find("Card/Best/NotClean")->IsActiveSelf(), !test.clean);
        // The next case loads another panel under the same name, and the lookups by path must not
        // find this one.
        DestroyNow(Find("Card"));
    }
}

// The sealed section opens with the finished main story or the bonus cheat, and otherwise says why it is sealed.
TEST_F(BonusMaterials, TheSealedSectionOpensWithTheFinishedStoryOrTheCheat) {
    struct Case {
        const char* name;
        bool finished;
        bool cheat;
        const char* opens;
    };
    // Either condition is enough by itself, so each is tried without the other, and the first case
    // shows that with neither the explaining panel opens instead.
    for (const Case& test : {Case{"unfinished", false, false, "BonusConten_NotAvaible"},
                             Case{"cheat", false, true, "Bonus_RH2"}, Case{"finished", true, false, "Bonus_RH2"}}) {
        SCOPED_TRACE(test.name);
        Start();
        // Actions and cheats are reached through managers of the running game, so they are set
        // after Start, and before the click that reads them.
        if (test.finished) Action("Mothers_Table", "FinishMainGame")->SetExecuted(true);
        if (test.cheat) CheatsManager::Instance()->SetCheatOn(CheatsManager::BonusCheat, true);
        Button<QV1::qvQuillVaneTwo>("qvQuillVaneTwo")->Click();
        EXPECT_TRUE(StepUntil([&] { return Loaded(test.opens); }, 5));
        Quit();
    }
}

// A clip of the gallery plays and comes back to the gallery page of the bonus menu; a second press on the same page
// starts nothing more.
TEST_F(BonusMaterials, AGalleryClipPlaysOnceAndReturnsToTheGallery) {
    Start();
    const Ref<QV1::CutsceneButton> button = Button<QV1::CutsceneButton>("CutsceneButton", R"({"SceneName": "Clip"})");
    button->Click();
    // The second press comes before any frame has passed, so the clip cannot have loaded yet. The
    // flag checked below is what marks the page as already used.
    button->Click();
    EXPECT_TRUE(button->mLoadOnce);
    ASSERT_TRUE(StepUntil([] { return Loaded("Clip"); }, 5));
    // Coming back means two scenes: the bonus menu and its gallery page over it. Waiting for both
    // keeps the test from passing on a menu that opened at another page.
    ASSERT_TRUE(StepUntil([] { return Loaded("Bonus_Materials") && Loaded("BonusMaterials_Cutscenes"); }, 10));
    EXPECT_FALSE(Loaded("Clip"));
    EXPECT_FALSE(Loaded("Bonus")) << "the menu is built afresh";
}

// Free play of a room: the search the player chose picks the scene; only the carried search's second stage does its
// first steps first, and only in the replay's throw-away data.
TEST_F(BonusMaterials, AFreePlayRoomStartsInTheChosenSearchOnThrowAwayData) {
    struct Case {
        const char* name;
        bool carried;
        bool stage2;
        const char* scene;
        bool lampLit;
    };
    // The two flags pick one of four scene names: the executed mode action chooses the carried
    // pair, and the stage flag chooses the second name of a pair.
    for (const Case& test :
         {Case{"classic", false, false, "Lodge", false}, Case{"classic, second stage", false, true, "Lodge2", false},
          Case{"carried", true, false, "Lodge_AHO", false},
          Case{"carried, second stage", true, true, "Lodge_AHO2", true}}) {
        SCOPED_TRACE(test.name);
        Start();
        if (test.carried) Action("Gate_Start", "HOModeSelect")->SetExecuted(true);
        // A stage left over from earlier play is set on purpose, so that the 0 expected after the
        // click proves that the button cleared it.
        Adv::advHOObserver::StageInSingleMode = 2;
        Button<QV1::Bonus_HOStart>("Bonus_HOStart",
                                   fmt::format(R"({{"HOSceneName": "Lodge", "HOSceneNameStage2": "Lodge2",
                                                   "AHOSceneName": "Lodge_AHO", "AHOSceneNameStage2": "Lodge_AHO2",
                                                   "bStage2": {}, "PreExecuteActionsStage2": ["Actions#Lamp"]}})",
                                               test.stage2)
                                       .c_str())
            ->Click();
        // No frame is stepped between the click and these checks, so the stage and the single
        // level mode have to be set by the click itself, before the room loads.
        EXPECT_EQ(*Adv::advHOObserver::StageInSingleMode, 0);
        EXPECT_TRUE(game->IsSingleLevelMode());
        ASSERT_TRUE(StepUntil([&] { return Loaded(test.scene); }, 10));
        // Every case lists the lamp among its first steps. The classic second stage has the flag
        // set too and still leaves it dark, so only both conditions together run it.
        EXPECT_EQ(Action("Lodge_AHO2", "Lamp")->IsExecuted(), test.lampLit);
        // Leaving the mode brings the real data back. In the last case the lamp goes from executed
        // to not executed here, which shows that the step was written to the replay's copy.
        game->SetIsSingleLevelMode(false);
        EXPECT_FALSE(Action("Lodge_AHO2", "Lamp")->IsExecuted()) << "the real profile is untouched";
        Quit();
    }
}

// Rooms name their done-actions alike: each card reads its own room's record, and never shows its time mark.
TEST_F(BonusMaterials, ARoomCardIsTickedByItsOwnRoomsFinish) {
    Start();
    // Only the shed gets a finish record. The action name is the same in both rooms, so a card
    // that ignored the scene would tick the lodge as well.
    Profile::SaveLocalVar("Done_Completed", true, "Shed");
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
        "Lodge": {"rh1HOReplayPlace": {"HOCompletedMark": "Done", "MinigameTimeMark": "Time"}, "children": {
          "Done": {"active": false}, "Time": {},
          "Play": {"Button": {}, "ButtonBase": {}, "rh1HOReplayButton": {"HOSceneName": "Lodge", "HOActionName": "Done"}}}},
        "Shed": {"rh1HOReplayPlace": {"HOCompletedMark": "Done", "MinigameTimeMark": "Time"}, "children": {
          "Done": {"active": false}, "Time": {},
          "Play": {"Button": {}, "ButtonBase": {}, "rh1HOReplayButton": {"HOSceneName": "Shed", "HOActionName": "Done"}}}}}})",
              "Replays");
    Step(2);
    // The finish marks start inactive and the time mark starts active, so the shed's tick and its
    // missing time mark are both changes made by the card.
    EXPECT_FALSE(Find("Replays/Lodge/Done")->IsActiveSelf());
    EXPECT_TRUE(Find("Replays/Shed/Done")->IsActiveSelf());
    EXPECT_FALSE(Find("Replays/Shed/Time")->IsActiveSelf());
}

// Replay plates outside their cards say so and mark nothing.
TEST_F(BonusMaterials, AReplayPlateOutsideItsCardLogsAndMarksNothing) {
    Start();
    // The message has to be expected before the panel is built, since loading it and stepping it
    // is what makes the plate look for its card.
    ExpectError("Plate: rh1HOReplayPlace is not founded in replay panel!");
    Button<RH1::rh1HOReplayButton>("rh1HOReplayButton", R"({"HOActionName": "Finish"})");
    // Both plates sit in a panel named Bonus, so the first is removed before the second kind is
    // tried.
    DestroyNow(Find("Bonus"));
    ExpectError("Plate: MinigameReplayPlace is not founded in replay panel!");
    Button<RH1::rh1MinigameReplayButton>("rh1MinigameReplayButton", R"({"MinigameObserverName": "Observer"})");
}

} // namespace
