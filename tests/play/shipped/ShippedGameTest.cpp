// The shipped game from its very first start to the end of the bonus chapter, by pointer alone: the terms, the naming,
// a new game and its intro, each chapter solved in turn, the credits, and the bonus chapter from the main menu.
#include "play/shipped/ShippedGame.h"

#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "_AddressableAssets/Common/MainMenu/StartButtons.h"
#include "_AddressableAssets/Common/MainMenu/TermsAndConditions.h"
#include "_AddressableAssets/Common/MainMenu/qvButton_CreditsToMenu.h"
#include "_AddressableAssets/Common/_Interface/ProfileButtons.h"

using namespace Engine;
using VX::ScenesLoader;

namespace {

class WholeGame : public ShippedGame {
protected:
    /// Boot, the terms, a new game named as the field offers, and its intro cutscenes watched to the first room.
    void FirstStart() {
        Launch("Boot");
        ToMainMenu();
        // The opening close-up over the menu takes no input and goes by itself.
        ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Main_Loading_zoom"); }, 10));
        TapWhenShown<QV1::qvAcceptLegal>();
        ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Terms_Conditions"); }, 10));
        TapWhenShown<QV1::qvStartBtn>();
        TapWhenShown<QV1::qvRenameProfile>();
        ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Main_Intro_Full_Part1"); }, 20));
        ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Intro_Room"; }, 240)) << "the intro did not lead in";
        Settle();
    }

    /// The story's end: its panel leads to the credits, watched to the main menu, where the bonus chapter opens.
    void CreditsAndBonus(bool relaunching) {
        ASSERT_TRUE(Executed("Mothers_Table", "FinishMainGame"));
        if (relaunching) {
            // A relaunch after the last action comes back to the menu, not to the credits that had begun.
            Relaunch();
        } else {
            TapWhenShown<QV1::qvButton_CreditsToMenu>();
            ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Main_Credits"); }, 10));
            ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("MainMenu"); }, 120))
                << "the credits did not lead back to the menu";
        }
        ToMainMenu();
        Settle();
        TapWhenShown<QV1::qvStartBonus>();
        ASSERT_TRUE(StepUntil([] { return CurrentRoom() == "Admissions_Entrance"; }, 30));
        Settle();
    }

    /// Where a chapter's walk hands over to the next one.
    void ArriveAt(const std::string& room) {
        ASSERT_TRUE(StepUntil([&] { return CurrentRoom() == room; }, 20)) << "the chapter did not lead to " << room;
        Settle();
    }

    void PlayThrough(bool relaunching) {
        FirstStart();
        relaunchAfterEachAction = relaunching;
        // Each chapter's walk begins where the one before it ends; a walk that fails stops the play-through there.
        const std::vector<std::pair<void (WholeGame::*)(), const char*>> chapters{
            {&WholeGame::WalkIntro, "Gate_Start"},
            {&WholeGame::WalkGate, "Sisters_Livingroom"},
            {&WholeGame::WalkSisters, "Mothers_Hall"},
            {&WholeGame::WalkMothers, nullptr}};
        for (const auto& [walk, next] : chapters) {
            if (HasFatalFailure()) return;
            (this->*walk)();
            if (next && !HasFatalFailure()) ArriveAt(next);
        }
        if (HasFatalFailure()) return;
        relaunchAfterEachAction = false;
        CreditsAndBonus(relaunching);
        if (HasFatalFailure()) return;
        relaunchAfterEachAction = relaunching;
        WalkAdmissions();
        EXPECT_TRUE(Executed("Admissions_Left_Corridor", "FinishBonusChapter"));
    }
};

TEST_F(WholeGame, IsPlayedFromTheFirstStartToTheEndOfTheBonusChapter) { PlayThrough(false); }

TEST_F(WholeGame, IsPlayedToTheEndWithAQuitAndRelaunchAfterEveryAction) { PlayThrough(true); }

} // namespace
