/*
 * Plays the bonus materials through taps on scene paths, starting from a profile in which the
 * story has been marked as finished. A shared fixture brings each test to the folder and gives it
 * paired waits for a scene to load and to go away, so a tap is sent only once the previous change
 * has settled. The tests then walk the soundtrack and pictures, the cutscene gallery and the
 * minigame cards, checking at each return that the scene below, the tune or the profile is as it
 * was before.
 */
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/InteractionLocker.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"
#include "play/PlayTest.h"

#include <string>

using namespace VX;

namespace {

/// The shipped bonus materials, reached from the menu of a profile that finished the story, by the pointer alone.
class ShippedBonusMaterials : public PlayTest {
protected:
    // Starts the game twice. The first run executes the story's last action directly instead of
    // playing up to it, and names the profile; after the relaunch the menu comes up for a profile
    // that already has the story behind it.
    void OpenBonusMaterials() {
        Launch("Boot");
        ToMainMenu();
        AgreeToTerms();
        Adv::advActionsManager::GetInstance()->GetAction("Mothers_Table", "FinishMainGame")->OnExecuted();
        Profile::SetProfileNamed();
        Relaunch();
        Launch("Boot");
        ToMainMenu();
        // The finished story's achievements are announced over the menu first.
        const auto quiet = [] {
            return !ScenesLoader::IsSceneLoaded("AchievementNotification") &&
                   !ScenesLoader::IsSceneLoaded("Main_Loading_zoom") && InteractionLocker::Enabled();
        };
        // One quiet look is not enough, because another announcement can open just after the last
        // has closed. Two looks in a row must be quiet, each taken 1.5 seconds after a wait:
        // quiet, then a notification, sets calm from 1 back to 0 and the count starts over.
        for (int calm = 0; calm < 2;) {
            ASSERT_TRUE(StepUntil(quiet, 30));
            StepSeconds(1.5);
            calm = quiet() ? calm + 1 : 0;
        }
        Tap("MainMenu/Words/BonusOpen/BonusMaterials");
        Opens("Bonus_Materials");
        EXPECT_FALSE(ScenesLoader::IsSceneLoaded("MainMenu"));
    }
    // A loaded scene may still have its input locked, so the load is awaited first, then the
    // lock's release, then four more steps before the caller taps anything.
    void Opens(const std::string& scene) {
        ASSERT_TRUE(StepUntil([&] { return ScenesLoader::IsSceneLoaded(scene); }, 30)) << scene;
        ASSERT_TRUE(StepUntil([] { return InteractionLocker::Enabled(); }, 10));
        Step(4);
    }
    static Ref<Minigames::MinigameObserver> Observer(const std::string& scene) {
        return Find<Minigames::MinigameObserver>(scene + "/Observer");
    }
    // The half second after the unloading lets what lies below take over again; the check that the
    // folder's tune is back follows this call with no wait of its own.
    void Closes(const std::string& scene) {
        ASSERT_TRUE(StepUntil([&] { return !ScenesLoader::IsSceneLoaded(scene); }, 10)) << scene;
        StepSeconds(0.5);
    }
    /// The tune the game plays now, or "(none)".
    static std::string Playing() {
        // The last entry of the list counts as the tune being played. An empty list, an entry with
        // no source and a source with no clip all give the same text, so callers can compare names
        // without null checks.
        const std::vector<SoundInfo>& musics = SoundManager::Instance()->Musics();
        if (musics.empty() || !musics.back().audio_source || !musics.back().audio_source->Clip()) return "(none)";
        return musics.back().audio_source->Clip()->Name();
    }
};

// The folder's plates open the soundtrack and the pictures over it: the folder's tune is silent while the tunes'
// page is open and comes back when it closes; a tune that cannot be kept says so.
TEST_F(ShippedBonusMaterials, TheTunesAndThePicturesOpenFromTheirPlatesOverTheFolder) {
    OpenBonusMaterials();
    EXPECT_TRUE(StepUntil([] { return Playing() == "music/Intro"; }, 10)) << "the folder's tune plays";
    Tap("Bonus_Materials/Words/Frame/Paper/Plates/Music");
    Opens("Music");
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded("Bonus_Materials"));
    EXPECT_EQ(Playing(), "(none)");
    Tap("Music/Canvas/Frame/Paper/Rows/Gate/Play");
    StepSeconds(0.5);
    EXPECT_EQ(Playing(), "music/Gate");

    // A plain file now stands at the music folder's path, so no tune can be written beneath it.
    // This has to come before the tap on Save, as does the announcement of the expected error.
    ASSERT_TRUE(Engine::Files::WriteDurably(Engine::Folders::Music(), "not a folder"));
    ExpectError("cannot be saved");
    Tap("Music/Canvas/Frame/Paper/Rows/Gate/Save");
    Opens("FileSavingFailed");
    Tap("FileSavingFailed/Canvas/Frame/Paper/Ok");
    Closes("FileSavingFailed");

    Tap("Music/Canvas/Frame/Close");
    Closes("Music");
    EXPECT_EQ(Playing(), "music/Intro") << "the folder's tune is handed back";

    Tap("Bonus_Materials/Words/Frame/Paper/Plates/Wallpapers");
    Opens("BonusMaterials_Wallpapers");
    Tap("BonusMaterials_Wallpapers/Canvas/Frame/Paper/Pictures/Sisters_Livingroom");
    Opens("BM_Wallpapers_Sisters_Livingroom");
    Tap("BM_Wallpapers_Sisters_Livingroom/Canvas/Back");
    Closes("BM_Wallpapers_Sisters_Livingroom");
    Tap("BonusMaterials_Wallpapers/Canvas/Frame/Close");
    Closes("BonusMaterials_Wallpapers");
    EXPECT_TRUE(ScenesLoader::IsSceneLoaded("Bonus_Materials"));
}

TEST_F(ShippedBonusMaterials, EveryClipOfTheGalleryPlaysAndComesBackToTheGallery) {
    OpenBonusMaterials();
    Tap("Bonus_Materials/Words/Frame/Paper/Plates/Cutscenes");
    Opens("BonusMaterials_Cutscenes");
    for (const auto& [still, clip] :
         {std::pair{"Road", "Main_Intro_Full_Part1"}, {"Room", "Main_Intro_Full_Part2"}, {"Credits", "Main_Credits"}}) {
        SCOPED_TRACE(clip);
        Tap(std::string("BonusMaterials_Cutscenes/Canvas/Frame/Paper/Page/") + still + "/Play");
        ASSERT_TRUE(StepUntil([&] { return ScenesLoader::IsSceneLoaded(clip); }, 20));
        // Watched to its end, as a player who lets it run.
        ASSERT_TRUE(StepUntil([&] { return !ScenesLoader::IsSceneLoaded(clip); }, 400));
        // The clip's unloading alone does not show that the gallery can be used; this also waits
        // for input before the next still is tapped.
        Opens("BonusMaterials_Cutscenes");
        EXPECT_TRUE(ScenesLoader::IsSceneLoaded("Bonus_Materials"));
    }
}

// Each minigame card plays its minigame at the difficulty chosen on it, and its win brings the player back to the
// cards with nothing of the replay in the real profile.
TEST_F(ShippedBonusMaterials, EveryMinigameReplayStartsAtTheChosenDifficultyAndLeavesTheProfileAlone) {
    OpenBonusMaterials();
    // Read before the first replay, as the value that must be found again after every card,
    // whatever level that card was played at.
    const auto difficulty = GameManager::Instance()->GetDifficultyMG();
    Tap("Bonus_Materials/Words/Frame/Paper/Plates/Replays");
    Opens("BonusMaterialsReplay");
    // The level is the number the observer must report for the choice tapped: Casual gives 0,
    // Advanced 1 and Expert 2.
    struct Card {
        int page;
        const char* name;
        const char* scene;
        const char* choice;
        int level;
    };
    for (const Card& card :
         {Card{1, "LinenChest", "Sisters_LinenChest", "Casual", 0},
          Card{1, "FingerPlate", "Sisters_FingerPlate", "Expert", 2},
          Card{2, "MarbleBox", "Sisters_MarbleBox", "Advanced", 1},
          Card{2, "NightBook", "Sisters_NightBook", "Expert", 2}, Card{2, "TallyBox", "Sisters_TallyBox", "Casual", 0},
          Card{2, "FounderPrint", "Sisters_FounderPrint", "Expert", 2},
          Card{3, "Compass", "Mothers_Compass", "Expert", 2}, Card{3, "Balance", "Admissions_Balance", "Casual", 0},
          Card{3, "CardLock", "Admissions_CardLock", "Expert", 2}}) {
        SCOPED_TRACE(card.scene);
        const std::string page = "BonusMaterialsReplay/Canvas/Frame/Paper/Page" + std::to_string(card.page);
        // The page on show after a replay is not assumed: Next is tapped only while the card's
        // page is hidden, at most three times, and a page already showing takes no tap.
        for (int turn = 0; turn < 3 && !Find(page)->IsActiveInHierarchy(); ++turn) {
            Tap("BonusMaterialsReplay/Canvas/Frame/Paper/Next");
            Step(4);
        }
        ASSERT_TRUE(Find(page)->IsActiveInHierarchy());
        const std::string slot = page + "/" + card.name;
        Tap(slot + "/Selector/" + card.choice);
        Tap(slot + "/Play");
        ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == card.scene; }, 30));
        Settle();
        EXPECT_TRUE(GameManager::Instance()->IsSingleLevelMode());
        ASSERT_TRUE(Observer(card.scene));
        EXPECT_EQ(Observer(card.scene)->CurrentDifficulty, card.level);
        // The win is declared on the observer rather than played out, since the test is about the
        // difficulty and the way back, not the solution.
        Observer(card.scene)->Win();
        Opens("BonusMaterialsReplay");
        // The sequences of the return must run out before the mode, the difficulty and the profile
        // are checked.
        EXPECT_TRUE(StepUntil([] { return SequenceMB::ActiveSequences().empty(); }, 10));
        EXPECT_FALSE(GameManager::Instance()->IsSingleLevelMode());
        EXPECT_EQ(GameManager::Instance()->GetDifficultyMG(), difficulty);
        EXPECT_FALSE(Profile::IsLocalVarExist("Minigame_Observer_CurrentDifficulty", card.scene))
            << "nothing of the replay is kept";
    }
}

} // namespace
