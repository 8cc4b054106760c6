/*
 * Plays a levers minigame whose well carries a MinigameClue and follows the mark that component
 * leaves in the profile. OpenLevers builds the room, OpenDiary and CloseDiary load and unload the
 * diary's panel, and Newest reads the mark back. The clue has to be collected before OpenLevers
 * for a mark to appear; winning or destroying the component takes it away.
 */
#include "AdvEngine/Minigames/WellRoom.h"

#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/AdventureEngine/Diary/Diary_Journal.h"
#include "AdvEngine/Minigames/Actions/ActionsController.h"
#include "AdvEngine/Minigames/MinigameClue/MinigameClue.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionButtons.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"
#include "Engine/Content/Resources.h"

using namespace Minigames;
using Adv::Diary;
using Adv::Diary_Journal;

namespace {

// The part after # is the item name Newest is compared with, and SistersFacts is also the profile
// group that holds the mark. OpenLevers repeats this path in its default argument, so the two
// change together.
constexpr const char* kClue = "Collections/SistersFacts#Diary_Sisters_1_1";

/// The levers need a fact of the sisters' case file; the shipped diary and a small view with two tabs read it.
class MinigameClues : public WellRoom {
protected:
    static Ref<CollectionItem> Clue() { return Resources::Load<CollectionItem>(kClue); }
    static std::string Newest() { return Profile::LoadLocalVar<std::string>("_New_Collected_Item_", "SistersFacts"); }

    // An empty clueFields still puts a MinigameClue on the well, with no links set. Doubled braces
    // are literal ones to fmt, so {{{}}} wraps the inserted text in a single pair.
    void OpenLevers(std::string_view clueFields = R"("Clue": "Collections/SistersFacts#Diary_Sisters_1_1")") {
        Open(R"("../Levers:ActionsController")",
             fmt::format(R"(, "Levers": {{"ActionsController": {{"ActionsToExecute": ["Left:advActionMB"]}},
                                          "children": {{{}}}}})",
                         Zone("Left", kLeft)),
             "", fmt::format(R"(, "MinigameClue": {{{}}})", clueFields));
    }

    void OpenDiary() {
        GameScenesManager::Instance()->LoadPanel("Diary_Gate");
        // A failed ASSERT leaves only this helper; the test that called it runs on.
        ASSERT_TRUE(StepUntil([] { return Diary::IsDiaryOpened(); }, 5));
        Step(3);
    }
    void CloseDiary() {
        GameScenesManager::Instance()->UnloadByName("Diary_Gate", /*force=*/false);
        ASSERT_TRUE(StepUntil([] { return !Diary::IsDiaryOpened(); }, 5));
    }
    static bool Shown(std::string_view part) {
        return Find(std::string("Diary_Gate/Diary/Canvas/Book/") + std::string(part))->IsActiveInHierarchy();
    }
};

TEST_F(MinigameClues, WhileTheMinigameNeedsItsClueTheDiaryOpensOnTheTasksAndTheClueIsNewest) {
    Clue()->SetCollected(true);
    Diary::SetLastMode(Diary::DiaryModes::CaseFiles);
    Diary_Journal::SetLastMode(Diary_Journal::JournalModes::Journey);
    OpenLevers();
    EXPECT_EQ(Newest(), "Diary_Sisters_1_1");
    EXPECT_FALSE(Clue()->JustCollected);

    OpenDiary();
    EXPECT_TRUE(Shown("Journal/TODO"));
    EXPECT_FALSE(Shown("CaseFiles"));
    CloseDiary();

    // Left is the sole entry in ActionsToExecute, so one click on its zone wins.
    input.Click(kLeft);
    ASSERT_TRUE(well->bWin);
    EXPECT_FALSE(Profile::IsLocalVarExist("_New_Collected_Item_", "SistersFacts")) << "the mark goes with the win";
    // Set again so that the second opening starts from the same remembered page as the first, and
    // only the win differs.
    Diary::SetLastMode(Diary::DiaryModes::CaseFiles);
    OpenDiary();
    EXPECT_TRUE(Shown("CaseFiles")) << "a won minigame steers nothing";
}

TEST_F(MinigameClues, AViewOfAnotherCollectionIsLeftAloneAndOneWithTheCluesTabOpensOnIt) {
    Clue()->SetCollected(true);
    OpenLevers();
    // With the mark from OpenLevers gone, one found later must have been set after this point.
    Profile::DeleteLocalVar("_New_Collected_Item_", "SistersFacts");
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
        "Other": {"RectTransform": {}, "CollectionVisual": {"collection": "Collections/MothersFacts"}}}})",
              "Shelf");
    Step(2);
    EXPECT_FALSE(Profile::IsLocalVarExist("_New_Collected_Item_", "SistersFacts"));

    // The view's own collection is MothersFacts and only its second tab leads to SistersFacts, so
    // ending on that tab shows the clue's choice.
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
        "View": {"RectTransform": {}, "CollectionVisual": {"collection": "Collections/MothersFacts"}, "children": {
            "Mothers": {"RectTransform": {}, "Button": {}, "ButtonBase": {},
                        "CollectionMode": {"collection": "Collections/MothersFacts"}},
            "Sisters": {"RectTransform": {}, "Button": {}, "ButtonBase": {},
                        "CollectionMode": {"collection": "Collections/SistersFacts"}}}}}})",
              "Tabs");
    Step(2);
    EXPECT_EQ(Find<CollectionVisual>("Tabs/View")->CurrentMode(), Find<CollectionMode>("Tabs/View/Sisters"));
    EXPECT_EQ(Newest(), "Diary_Sisters_1_1") << "the clue's own view marks it again";
}

TEST_F(MinigameClues, AClueNotYetCollectedIsNeverMarkedAndAGoneComponentTakesItsMarkAlong) {
    // Announced first, because the message is raised while OpenLevers runs.
    ExpectError("Gate_Well: Well: MinigameClue: Minigame started? but clue is not collected!");
    OpenLevers();
    EXPECT_FALSE(Profile::IsLocalVarExist("_New_Collected_Item_", "SistersFacts"));
    EXPECT_FALSE(Find<MinigameClue>("Gate_Well/Well")->bClueSelected);

    Start(/*relaunch=*/true);
    Clue()->SetCollected(true);
    OpenLevers();
    ASSERT_EQ(Newest(), "Diary_Sisters_1_1");
    DestroyNow(Find<MinigameClue>("Gate_Well/Well"));
    EXPECT_FALSE(Profile::IsLocalVarExist("_New_Collected_Item_", "SistersFacts"));
}

TEST_F(MinigameClues, MissingLinksAreReportedAndTheMinigameStillPlays) {
    ExpectError("Well: MinigameClue: Clue or Clue.Collection is not selected!");
    OpenLevers("");
    input.Click(kLeft);
    EXPECT_TRUE(well->bWin);
}

} // namespace
