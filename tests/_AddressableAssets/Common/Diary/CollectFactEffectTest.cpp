#include "play/StoryTest.h"

#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/AdventureEngine/Interface/advDiaryButton.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/UIObjectZoom.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Text.h"
#include "_AddressableAssets/Common/Diary/CollectFactEffect.h"
#include "_AddressableAssets/Common/Diary/DiaryBtnSUI.h"
#include "_AddressableAssets/Common/Diary/TextPrintingEffect.h"

using namespace Engine;
using namespace VX;

namespace {

constexpr const char* kBook = "Diary_Sisters/Diary/Canvas/Book";
constexpr const char* kFacts = "Diary_Sisters/Diary/Canvas/Book/CaseFiles/Private/Facts";
constexpr const char* kWords = "Every sheet has a number stitched in red.";

/// The shipped diary and its button in the gameplay menu, over the test story's hall.
class EpisodeDiary : public StoryTest {
protected:
    static Ref<Collection> Facts(std::string_view name) {
        return Resources::Load<Collection>("Collections/" + std::string(name));
    }
    static Ref<RH1::DiaryBtnSUI> Button() {
        const auto buttons = FindComponents<RH1::DiaryBtnSUI>();
        return buttons.empty() ? nullptr : buttons.front();
    }
    static bool Shown(const Ref<SceneObject>& object) { return object && object->IsActiveInHierarchy(); }
    static bool CoverOpen() { return Shown(Button()->DiaryOpened) && !Shown(Button()->DiaryClosed); }
    static std::string Words() {
        return Find<UI::Text>(std::string(kFacts) + "/Fact1/Card/Background/Words")->GetText();
    }
    static Ref<RH1::CollectFactEffect> Effect() { return Find<RH1::CollectFactEffect>(kFacts); }

    /// A fact noted silently; the achievement the first one earns is announced, and let go.
    void Note(const std::string& fact) {
        Facts("SistersFacts")->SetItemCollected(fact, true, /*dontShowNotification=*/true);
        for (int frame = 0; frame < 60 && !ScenesLoader::IsSceneLoaded("AchievementNotification"); ++frame) Step();
        StepUntil([] { return !ScenesLoader::IsSceneLoaded("AchievementNotification"); }, 15);
        Settle();
    }
    void OpenByTap() {
        TapComponent<Adv::advDiaryButton>();
        ASSERT_TRUE(StepUntil([] { return Adv::Diary::IsDiaryOpened(); }, 5));
        Step(2);
    }
};

TEST_F(EpisodeDiary, ANewFactOpensTheCoverThenFliesIntoItsChaptersTabAndIsWrittenOut) {
    Enter("Sisters_Hall");
    ASSERT_TRUE(Button());
    EXPECT_FALSE(CoverOpen());

    Note("Diary_Sisters_1_2");
    EXPECT_TRUE(CoverOpen()) << "something of the chapter is new";
    EXPECT_TRUE(Profile::LoadGlobalVar<bool>(RH1::DiaryBtnSUI::OpenedVar, false));

    // The card leaves the page for the middle of the screen while the book is away, and everything is held.
    OpenByTap();
    const Ref<SceneObject> card = Effect()->itemObject;
    ASSERT_TRUE(card);
    EXPECT_TRUE(UIObjectZoom::ZoomLocked());
    EXPECT_FALSE(Shown(Find(kBook)));
    EXPECT_EQ(card->Parent()->Name(), "Canvas");
    StepSeconds(1.2);
    EXPECT_TRUE(Shown(Find(kBook)));
    // Once the card is back, its words are written out; a tap shows the rest at once.
    ASSERT_TRUE(StepUntil([] { return Effect()->TextEffect->isPrint; }, 2));
    EXPECT_NE(Words(), kWords);
    Tap(std::string(kBook) + "/LeftPage");
    EXPECT_EQ(Words(), kWords);
    StepSeconds(0.2);
    EXPECT_EQ(card->Parent(), Find(std::string(kFacts) + "/Fact1/Card"));
    EXPECT_EQ(card->LocalPosition(), Effect()->prevPos);
    EXPECT_EQ(Words(), kWords);
    EXPECT_FALSE(UIObjectZoom::ZoomLocked());

    // The chapter's tab is the one open, and raised; a chapter with nothing found has no tab.
    EXPECT_TRUE(Shown(Find(std::string(kFacts) + "/Tabs/Sisters")));
    EXPECT_FALSE(Find<ButtonBase>(std::string(kFacts) + "/Tabs/Sisters")->IsButtonEnabled());
    EXPECT_FALSE(Shown(Find(std::string(kFacts) + "/Tabs/Mothers")));

    // Read, nothing is left new: closing the diary shuts the clasp.
    Tap(std::string(kBook) + "/Close");
    ASSERT_TRUE(StepUntil([] { return !Adv::Diary::IsDiaryOpened(); }, 5));
    EXPECT_FALSE(CoverOpen());
    RelaunchAndContinue();
    ASSERT_TRUE(Button());
    EXPECT_FALSE(CoverOpen());
}

TEST_F(EpisodeDiary, NothingStaysLockedWhenTheDiaryClosesMidFlightOrOpensInAReplay) {
    Enter("Sisters_Hall");
    Note("Diary_Sisters_1_2");
    OpenByTap();
    ASSERT_TRUE(UIObjectZoom::ZoomLocked());
    GameScenesManager::Instance()->UnloadByName("Diary_Sisters", /*force=*/true);
    ASSERT_TRUE(StepUntil([] { return !Adv::Diary::IsDiaryOpened(); }, 5));
    EXPECT_FALSE(UIObjectZoom::ZoomLocked()) << "closed mid-flight";

    // A replay shows the newest fact in place, with its words, and takes no lock.
    GameManager::Instance()->SetIsSingleLevelMode(true);
    Note("Diary_Sisters_1_3");
    GameScenesManager::Instance()->LoadPanel("Diary_Sisters");
    ASSERT_TRUE(StepUntil([] { return Adv::Diary::IsDiaryOpened(); }, 5));
    Step(3);
    EXPECT_FALSE(UIObjectZoom::ZoomLocked());
    EXPECT_TRUE(Shown(Find(kBook)));
    EXPECT_FALSE(Effect()->IsPlaying());
    GameManager::Instance()->SetIsSingleLevelMode(false);
}

TEST_F(EpisodeDiary, OnlyTheChaptersFactsAndCluesTouchTheCover) {
    Enter("Sisters_Hall");
    Resources::Load<Collection>("Collections/Figurines")->SetItemCollected("Figurine_Lamb", true, true);
    Step();
    EXPECT_FALSE(CoverOpen()) << "a figurine is not diary news";
    Facts("MothersFacts")->SetItemCollected("Diary_Mothers_1_1", true, true);
    Step();
    EXPECT_TRUE(CoverOpen()) << "a fact is news wherever it is filed";
    // Reloaded, the cover asks what is unread of this chapter: nothing of the sisters is.
    const Ref<SceneObject> button = &Button()->Owner();
    button->SetActive(false);
    button->SetActive(true);
    EXPECT_FALSE(CoverOpen());
}

TEST_F(EpisodeDiary, AFigurineFoundIsAnnouncedAndItsSealPutsTheNoteAway) {
    Enter("Sisters_Hall");
    Resources::Load<Collection>("Collections/Figurines")->SetItemCollected("Figurine_Lamb", true);
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("Notification_Figures"); }, 5));
    // The first find also earns an achievement, whose strip stands over the note for a while.
    StepUntil([] { return !ScenesLoader::IsSceneLoaded("AchievementNotification"); }, 15);
    Step(3);
    ASSERT_TRUE(ScenesLoader::IsSceneLoaded("Notification_Figures"));
    Tap("Notification_Figures/Note/Canvas/Slip/btn_CloseUp");
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("Notification_Figures"); }, 3));
}

} // namespace
