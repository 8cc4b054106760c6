#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Platforms/PlatformsFactorys/PlatformsManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Scenes/Scenes.h"
#include "Engine/UI/TextField.h"
#include "play/PlayTest.h"

using namespace VX;

namespace {

/// The shipped front end, met as a new player meets it: by the pointer alone, from the first start.
class ShippedFrontEnd : public PlayTest {
protected:
    void FirstStart() {
        Launch("Boot");
        ToMainMenu();
        WaitForTaps();
    }
    void WaitForTaps() {
        ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 10));
        // The opening close-up over the menu has come and gone, and so has the note of an achievement just earned.
        StepUntil([] { return ScenesLoader::IsSceneLoaded("Main_Loading_zoom"); }, 2);
        ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Main_Loading_zoom"); }, 10));
        ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("AchievementNotification"); }, 10));
        Step(2);
    }
    void Opens(const char* scene) {
        ASSERT_TRUE(StepUntil([scene] { return ScenesLoader::IsSceneLoaded(scene); }, 20)) << scene;
        ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 10));
        Step(4);
    }
    void Closes(const char* scene) {
        ASSERT_TRUE(StepUntil([scene] { return !ScenesLoader::IsSceneLoaded(scene); }, 10)) << scene;
    }
    static bool Executed(const char* scene, const char* action) {
        const Ref<Adv::advAction> found = Adv::advActionsManager::GetInstance()->GetAction(scene, action);
        return found && found->IsExecuted();
    }
};

// The terms, then the name and the difficulty, then the intro; the terms never come back, and a relaunch goes on
// where the player was, without asking for a name again.
TEST_F(ShippedFrontEnd, AFirstStartAsksForTheTermsAndANameThenTheGameBeginsAndGoesOnAfterARelaunch) {
    FirstStart();
    Opens("Terms_Conditions");
    Tap("Terms_Conditions/Canvas/Frame/Paper/Agree");
    Closes("Terms_Conditions");

    Tap("MainMenu/Words/Start");
    Opens("RenameProfile");
    Find<UI::TextField>("RenameProfile/Canvas/Frame/Paper/Name")->SetText("Edda");
    Tap("RenameProfile/Canvas/Frame/Paper/Difficulty/Casual");
    Tap("RenameProfile/Canvas/Frame/Paper/Begin");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Main_Intro_Full_Part1"); }, 20));
    EXPECT_EQ(Profile::GetSelectedProfile(), "EDDA");
    EXPECT_EQ(GameManager::Instance()->GetDifficulty(), GameManager::GameDifficulty::Casual);
    EXPECT_TRUE(Executed("Gate_Start", "HOModeSelect")) << "a new player carries the finds to their use";

    // On past the intro's clips, as a player who skips them.
    for (const char* clip : {"Main_Intro_Full_Part1", "Main_Intro_Full_Part2"}) {
        ASSERT_TRUE(StepUntil([clip] { return ScenesLoader::IsSceneLoaded(clip); }, 20)) << clip;
        Opens("Movie_widescreen");
        Tap("Movie_widescreen/Canvas/Screen");
        Step(2);
        Tap("Movie_widescreen/Canvas/Skip");
        ASSERT_TRUE(StepUntil([clip] { return !ScenesLoader::IsSceneLoaded(clip); }, 20)) << clip;
    }
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Intro_Room"; }, 30));
    Settle();

    Relaunch();
    Launch("Boot");
    ToMainMenu();
    WaitForTaps();
    StepSeconds(1);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Terms_Conditions"));
    EXPECT_TRUE(Find("MainMenu/Words/Player")->IsActiveSelf());
    Tap("MainMenu/Words/Start");
    ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Intro_Room"; }, 30));
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("RenameProfile"));
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Main_Intro_Full_Part1"));
}

// A save that no longer reads is put aside and the copy written before it is played; the player is told so once, over
// the menu, and not again at the next start.
TEST_F(ShippedFrontEnd, ASpoiledSaveIsToldOnceAtTheMenuAndTheCopyBeforeItIsPlayed) {
    FirstStart();
    Opens("Terms_Conditions");
    Tap("Terms_Conditions/Canvas/Frame/Paper/Agree");
    Closes("Terms_Conditions");
    const std::string player = Profile::GetSelectedProfileId();
    const std::filesystem::path file = std::filesystem::path(PlatformsManager::PlatformSetting().GetAppSaveDataPath()) /
                                       "Profiles" / (player + ".pfl");
    Quit();
    data.Write(file.lexically_relative(data.Path()), "{ cut off");
    ExpectError("is damaged");
    Launch("Boot");
    ToMainMenu();
    Opens("ProfileRestored");
    EXPECT_EQ(Profile::GetSelectedProfileId(), player) << "no new profile took its place";
    EXPECT_EQ(Profile::GetNumProfiles(), 1);
    Tap("ProfileRestored/Canvas/Frame/Paper/Ok");
    Closes("ProfileRestored");
    EXPECT_EQ(data.Read(file.lexically_relative(data.Path()).string() + ".damaged"), "{ cut off");

    Relaunch();
    ToMainMenu();
    WaitForTaps();
    StepSeconds(1);
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("ProfileRestored"));
}

// Until the story is finished the bonus plate is sealed and says why; afterwards the start plate shows the end of
// the story and the bonus plate opens the admissions wing.
TEST_F(ShippedFrontEnd, TheBonusChapterOpensOnlyOnceTheStoryIsFinished) {
    FirstStart();
    Opens("Terms_Conditions");
    Tap("Terms_Conditions/Canvas/Frame/Paper/Agree");
    Closes("Terms_Conditions");
    EXPECT_FALSE(Find("MainMenu/Words/BonusOpen")->IsActiveSelf());
    Tap("MainMenu/Words/BonusSealed/Bonus");
    Opens("BonusConten_NotAvaible");
    Tap("BonusConten_NotAvaible/Canvas/Frame/Paper/Ok");
    Closes("BonusConten_NotAvaible");

    // The story's last step, as the last room takes it.
    Adv::advActionsManager::GetInstance()->GetAction("Mothers_Table", "FinishMainGame")->OnExecuted();
    Profile::SetProfileNamed();
    GameManager::Instance()->SetLastLevelName("Mothers_Table");
    Relaunch();
    Launch("Boot");
    ToMainMenu();
    WaitForTaps();
    ASSERT_TRUE(Executed("Mothers_Table", "FinishMainGame"));
    EXPECT_TRUE(Find("MainMenu/Words/BonusOpen")->IsActiveSelf());
    EXPECT_FALSE(Find("MainMenu/Words/BonusSealed")->IsActiveSelf());
    // The achievements of the finished story are announced over the menu first, one after another.
    const auto quiet = [] {
        return !ScenesLoader::IsSceneLoaded("AchievementNotification") && InteractionLocker::Enabled();
    };
    for (int calm = 0; calm < 2;) {
        ASSERT_TRUE(StepUntil(quiet, 30));
        StepSeconds(1.5);
        calm = quiet() ? calm + 1 : 0;
    }
    Tap("MainMenu/Words/Start");
    Opens("GameComplete");
    Tap("GameComplete/Canvas/Frame/Close");
    Closes("GameComplete");
    Tap("MainMenu/Words/BonusOpen/Bonus");
    EXPECT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Entrance"; }, 30));
    // The bonus chapter opens with its title; the player watches it.
    Settle();
}

} // namespace

namespace {

// The menu plate of the gameplay menu pauses the room: time and sound stand still under the pause until the player
// goes on; from there the main menu is one tap away.
TEST_F(ShippedFrontEnd, TheMenuPlatePausesTheRoomUntilThePlayerGoesOn) {
    Enter("Mothers_Hall");
    Tap(Scenes::FindWithTag("MenuBtn"));
    Opens("Pause");
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Pause/Canvas/Frame/Paper/GoOn");
    Closes("Pause");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(CurrentRoom(), "Mothers_Hall");

    Tap(Scenes::FindWithTag("MenuBtn"));
    Opens("Pause");
    Tap("Pause/Canvas/Frame/Paper/ToMenu");
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("MainMenu"); }, 20));
    EXPECT_FALSE(ScenesLoader::IsSceneLoaded("Mothers_Hall"));
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
