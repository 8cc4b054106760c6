/*
 * Drives the shipped diary through clicks on its own widgets and checks which page it opens on,
 * what it shows and what survives a relaunch. Tests change the game's state by marking items of a
 * collection as collected; the watcher scene loaded by Watch() listens for this and the
 * notification slip appears. OpenDiary() and CloseDiary() wait for the diary to report its state,
 * and the page shown next depends on what was collected or viewed before. Start() must be followed
 * by Watch() after a relaunch too.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"
#include "AdvEngine/AdventureEngine/Diary/Diary.h"
#include "AdvEngine/AdventureEngine/Diary/Diary_CaseFiles.h"
#include "AdvEngine/AdventureEngine/Diary/Diary_Journal.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "support/InputDriver.h"

using namespace VX;
using Adv::Diary;

namespace {

// Path of the book inside the diary scene; the helpers and tests add the page or widget to it.
constexpr const char* kBook = "Diary_Gate/Diary/Canvas/Book";

/// The shipped diary, facts and collect notifications, with the collect watchers of "CollectionsList" listening.
class DiaryTest : public GameManagerFixture {
protected:
    void SetUp() override {
        Start();
        Watch();
    }
    void Watch() { LoadScene(R"({"children": {"List": {"template": "CollectionsList"}}})", "Watchers"); }

    static Ref<Collection> Facts(std::string_view name) {
        return Resources::Load<Collection>("Collections/" + std::string(name));
    }
    /// The screen point at the middle of a widget.
    static Vec2 At(std::string_view path) { return Vec2(Find<UI::Graphic>(path)->WorldBounds().Center()); }
    static std::string TextOf(std::string_view path) { return Find<UI::Text>(path)->GetText(); }

    // A failed ASSERT in this helper leaves only the helper; the calling test goes on.
    void OpenDiary() {
        GameScenesManager::Instance()->LoadPanel("Diary_Gate");
        ASSERT_TRUE(StepUntil([] { return Diary::IsDiaryOpened(); }, 5));
        // A fact noted since the last opening flies in first.
        StepSeconds(2);
    }
    void CloseDiary() {
        input.Click(At(std::string(kBook) + "/Close"));
        ASSERT_TRUE(StepUntil([] { return !Diary::IsDiaryOpened(); }, 5));
    }
    // Asks for the state in the hierarchy, so a widget also counts as hidden when a page above it
    // is hidden.
    static bool Shown(std::string_view child) {
        return Find(std::string(kBook) + "/" + std::string(child))->IsActiveInHierarchy();
    }

    InputDriver input{[this] { Step(); }};
};

TEST_F(DiaryTest, AFreshProfileOpensOnTheJournalsTasks) {
    OpenDiary();
    EXPECT_TRUE(Shown("Journal/TODO"));
    EXPECT_FALSE(Shown("Journal/Journey"));
    EXPECT_FALSE(Shown("CaseFiles"));
    // Looks the cover up anew for each check, so the values are those of that moment.
    const auto cover = [] { return Find<UI::RectTransform>(std::string(kBook) + "/CaseClose"); };
    EXPECT_EQ(cover()->AnchoredPosition(), Vec2(320, 0));
    EXPECT_EQ(cover()->SizeDelta(), Vec2(640, 720));

    // The road page has nothing in it yet: it shows, but the next opening is on the tasks again.
    input.Click(At(std::string(kBook) + "/Journal/JourneyTab"));
    EXPECT_TRUE(Shown("Journal/Journey"));
    CloseDiary();
    // Viewing the empty road page is not remembered, so the diary must come up on the tasks again.
    OpenDiary();
    EXPECT_TRUE(Shown("Journal/TODO"));

    // The case-file folder slides aside to 720 high; back to the journal it jumps to 708 and grows again.
    input.Click(At(std::string(kBook) + "/ToCaseFiles"));
    // Half a second is enough for the folder's slide to finish, so the resting position and size
    // can be compared exactly.
    StepSeconds(0.5);
    EXPECT_TRUE(Shown("CaseFiles/List"));
    EXPECT_EQ(cover()->AnchoredPosition(), Vec2(280, 10));
    EXPECT_EQ(cover()->SizeDelta(), Vec2(640, 720));
    EXPECT_FALSE(Shown("CaseFiles/List/Sisters")) << "a case file shows with its first fact";
    input.Click(At(std::string(kBook) + "/ToJournal"));
    // Checked straight after the click, before more time passes, to catch the height of 708 from
    // which the cover grows back to 720.
    EXPECT_EQ(cover()->SizeDelta(), Vec2(640, 708));
    EXPECT_TRUE(Shown("Journal"));
    StepSeconds(0.5);
    EXPECT_EQ(cover()->SizeDelta(), Vec2(640, 720));
    EXPECT_EQ(Diary::LastMode(), Diary::DiaryModes::Journal);
}

// Follows one fact all the way: collecting it brings up the slip, a click dismisses the slip, the
// diary shows the fact and marks it as read, and both the mark and the page are there again after
// a relaunch.
TEST_F(DiaryTest, AFactFoundIsAnnouncedThenReadInItsCaseFileAcrossARelaunch) {
    Facts("SistersFacts")->SetItemCollected("Diary_Sisters_1_2", true);
    ASSERT_TRUE(StepUntil([] { return ScenesLoader::IsSceneLoaded("SistersFactsNotification"); }, 5));
    Step(2);
    const std::string slip = "SistersFactsNotification/Note/Canvas/Slip";
    EXPECT_EQ(TextOf(slip + "/Caption"), "The linen was counted twice a week");
    input.Click(At(slip));
    ASSERT_TRUE(StepUntil([] { return !ScenesLoader::IsSceneLoaded("SistersFactsNotification"); }, 5));

    const Ref<CollectionItem> fact = Facts("SistersFacts")->GetItem("Diary_Sisters_1_2");
    // Seeing the slip does not count as reading; the fact becomes read only when its case file is
    // shown in the diary.
    EXPECT_FALSE(fact->Read());
    OpenDiary();
    EXPECT_TRUE(Shown("CaseFiles/Private")) << "the diary opens on the case file just added to";
    EXPECT_EQ(TextOf(std::string(kBook) + "/CaseFiles/Private/Facts/Fact1/Card/Background/Caption"),
              "The linen was counted twice a week");
    // Only one fact has been found, so the second card has to stay blank.
    EXPECT_EQ(TextOf(std::string(kBook) + "/CaseFiles/Private/Facts/Fact2/Card/Background/Caption"), "");
    EXPECT_TRUE(fact->Read());
    EXPECT_FALSE(Facts("SistersFacts")->GetNewItemInCollection(false)) << "shown, it is no longer new";

    // Back to the list: the file shows with its count.
    input.Click(At(std::string(kBook) + "/CaseFiles/Private/Back"));
    // Collecting a first fact makes its case file appear in the list; "Mothers" has none and stays
    // hidden.
    EXPECT_TRUE(Shown("CaseFiles/List/Sisters"));
    EXPECT_FALSE(Shown("CaseFiles/List/Mothers"));
    // One fact of the four in the collection has been found.
    EXPECT_EQ(TextOf(std::string(kBook) + "/CaseFiles/List/Sisters/Found"), "1");
    EXPECT_EQ(TextOf(std::string(kBook) + "/CaseFiles/List/Sisters/All"), "4");
    input.Click(At(std::string(kBook) + "/CaseFiles/List/Sisters"));
    EXPECT_TRUE(Shown("CaseFiles/Private"));
    CloseDiary();

    Start(/*relaunch=*/true);
    Watch();
    // The item is fetched again instead of using "fact" from before the relaunch, so the mark
    // comes from what was kept across it.
    EXPECT_TRUE(Facts("SistersFacts")->GetItem("Diary_Sisters_1_2")->Read());
    OpenDiary();
    // Nothing new was collected since, yet the diary returns to the case file on which it was
    // closed.
    EXPECT_TRUE(Shown("CaseFiles/Private"));
    EXPECT_EQ(TextOf(std::string(kBook) + "/CaseFiles/Private/Facts/Fact1/Card/Background/Caption"),
              "The linen was counted twice a week");
}

TEST_F(DiaryTest, AJourneyEntryPointsTheNextOpeningAtTheRoad) {
    // Collecting an entry of the journey, unlike viewing the empty page, does move the next
    // opening to the road.
    Resources::Load<Collection>("Collections/Journal_Journey")->SetItemCollected("Journey_Letter", true);
    OpenDiary();
    EXPECT_TRUE(Shown("Journal/Journey"));
    EXPECT_EQ(TextOf(std::string(kBook) + "/Journal/Journey/Line1/Line"),
              "A letter under my door, unsigned: the register is not lost.");
    // The single entry fills the first line, and the following one stays empty.
    EXPECT_EQ(TextOf(std::string(kBook) + "/Journal/Journey/Line2/Line"), "");
}

TEST_F(DiaryTest, AFactsRecordingPlaysInTheCaseFileAndIsMarkedOnceListenedTo) {
    // The recording lasts 20 s, so it counts as listened to from 10 s on.
    WriteResource("Facts/Linen.json", R"({"$type": "TimelineAsset", "Duration": 20})");
    WriteResource("Facts/Linen_Recording.json",
                  R"({"Timeline": {"Asset": "Facts/Linen", "PlayOnAwake": false, "Wrap": "Hold"}})");
    // Collected without a notification, so no slip appears and the diary can be opened at once.
    Facts("SistersFacts")->SetItemCollected("Diary_Sisters_1_2", true, /*dontShowNotification=*/true);
    OpenDiary();
    ASSERT_TRUE(Shown("CaseFiles/Private"));
    EXPECT_FALSE(Shown("CaseFiles/Private/PlayerContainer"));
    // The button is a scene of its own over the open diary. It names the recording written above
    // as its content and its child "Mark" as the sign for a finished listening.
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {"SortOrder": 60}, "children": {
        "Listen": {"RectTransform": {"AnchoredPosition": [-500, 300], "SizeDelta": [80, 80]}, "Image": {},
                   "Button": {}, "ButtonBase": {},
                   "Diary_CaseFiles_Private_ButtonPlayFact": {"audio": "sounds/Tap",
                       "contentPlayer": "@Facts/Linen_Recording", "AudioCompletedMark": "Mark"},
                   "children": {"Mark": {"Image": {"SpriteImage": "art/ui/Diary#Listened"}}}}}})",
              "FactButton");
    Step(2);
    // The scene does not set the mark inactive, so it is the button that hides it while the
    // recording has not been heard.
    EXPECT_FALSE(Find("FactButton/Listen/Mark")->IsActiveSelf());
    input.Click(At("FactButton/Listen"));
    EXPECT_TRUE(Adv::AudioPlayer::IsPlayerOpened());
    EXPECT_TRUE(Shown("CaseFiles/Private/PlayerContainer"));
    // 11 s is past the half-way mark of 10 s, so stopping now closes the player but the listening
    // still counts and the mark appears.
    StepSeconds(11);
    input.Click(At(std::string(kBook) + "/CaseFiles/Private/PlayerContainer/Stop"));
    EXPECT_FALSE(Adv::AudioPlayer::IsPlayerOpened());
    EXPECT_TRUE(Find("FactButton/Listen/Mark")->IsActiveSelf());
}

} // namespace
