/*
 * Takes the game's own achievement collection through earning, progress and display, reading
 * results from the running total, the notification scene and a small test shelf. The fixture
 * starts the game before a test body runs, so the helpers find the collection singleton already
 * there. The total is the progress value of the item that counts the others, which exposes double
 * counting or a missing decrement directly. One test loads a separate collection holding an item
 * for another platform.
 */
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/Achievements/AchievementPlace.h"
#include "AdvEngine/VXEngine/Achievements/AchievementVisuals.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "AdvEngine/VXEngine/SystemNotification/NotificationManager.h"
#include "Engine/Content/Resources.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

using namespace VX;

namespace {

/// The shipped achievements, announced by the shipped notification panel.
class AchievementsTest : public GameManagerFixture {
protected:
    void SetUp() override { Start(); }

    static Ref<Achievements> All() { return Achievements::GetInstance(); }
    static Ref<Achievement> Get(std::string_view name) { return All()->GetItem(std::string(name)).As<Achievement>(); }
    static int Total() { return Get(Achievements::ALL_ACHIEVEMENTS)->ProgressValue(); }
    // The panel is a scene of its own, so an announcement is on screen exactly while that scene is
    // loaded.
    static bool Announced() { return ScenesLoader::IsSceneLoaded("AchievementNotification"); }
};

TEST_F(AchievementsTest, AnEarnedAchievementCountsTowardsAllOfThemAndIsAnnouncedForSevenSeconds) {
    ASSERT_TRUE(All());
    All()->SetItemCollected("Fact", true);
    // Collecting an item that is already collected must not count again: the total stays at 1.
    All()->SetItemCollected("Fact", true);
    EXPECT_EQ(Total(), 1);
    ASSERT_TRUE(StepUntil(Announced, 5));
    Step(2);
    const std::string strip = "AchievementNotification/Canvas/Strip";
    EXPECT_EQ(Find<UI::Text>(strip + "/Name")->GetText(), "The first note");
    EXPECT_EQ(Find<UI::Text>(strip + "/Why")->GetText(), "A fact written into the case file.");
    EXPECT_FALSE(Find(strip + "/Stars/Star1")->IsActiveSelf()) << "no tiers";
    // Six seconds on the panel is still up, and it must go within three more, which brackets the
    // seven seconds from both sides without tying the test to an exact frame.
    StepSeconds(6);
    EXPECT_TRUE(Announced());
    EXPECT_TRUE(StepUntil([] { return !Announced(); }, 3));

    // Losing the item takes it out of the total again, from 1 back to 0.
    All()->SetItemCollected("Fact", false);
    EXPECT_EQ(Total(), 0);
    // Never marked done, even when asked.
    All()->SetItemCollected("Fact", true, /*dontShowNotification=*/true, /*isDone=*/true);
    EXPECT_FALSE(Get("Fact")->Done());
}

TEST_F(AchievementsTest, ProgressEarnsAtItsConditionAndNeverTakesItBack) {
    std::vector<std::string> below;
    Achievement::OnItemValueChange.Add(
        Callback<Ref<Achievement>>([&below](Ref<Achievement> a) { below.push_back(a->ItemName()); }));
    // A step short of the condition raises the value event once and earns nothing.
    All()->AddItemProgressValue("HalfTheCollectibles", 1);
    EXPECT_FALSE(Get("HalfTheCollectibles")->Collected());
    EXPECT_THAT(below, testing::ElementsAre("HalfTheCollectibles"));
    All()->AddItemProgressValue("HalfTheCollectibles", 1);
    EXPECT_TRUE(Get("HalfTheCollectibles")->Collected());
    // Dropping the value to 0 after the item was earned leaves it collected, and the total stays
    // at 1.
    All()->SetItemProgressValue("HalfTheCollectibles", 0);
    EXPECT_TRUE(Get("HalfTheCollectibles")->Collected());
    EXPECT_EQ(Total(), 1);
    // No expectation follows: the call itself must get through with a name the collection does not
    // hold.
    All()->AddItemProgressValue("NoSuchAchievement", 1);
}

TEST_F(AchievementsTest, AnAchievementOfAnotherPlatformCanBeNeitherEarnedNorLost) {
    // The counting item has a condition of 1, so one counted achievement would earn it. Its
    // staying uncollected shows that the refused item did not reach the total either.
    WriteResource("Elsewhere.json", R"({"$type": "VX.Achievements", "_name": "Elsewhere", "Items": [
        {"$type": "VX.Achievement", "$name": "Console", "_name": "Console", "_collection": "Elsewhere",
         "_platforms": "Console"},
        {"$type": "VX.Achievement", "$name": "AllAchievements", "_name": "AllAchievements",
         "_collection": "Elsewhere", "_isProgress": true, "_conditionValue": 1}]})");
    const Ref<Achievements> elsewhere = Resources::Load<Achievements>("Elsewhere");
    elsewhere->SetItemCollected("Console", true);
    EXPECT_FALSE(elsewhere->IsItemCollected("Console"));
    EXPECT_FALSE(elsewhere->IsItemCollected("AllAchievements"));
}

TEST_F(AchievementsTest, AGroupShowsItsFirstTierNotEarnedWithItsStars) {
    // Two tiers are earned without an announcement and the third only gets one step, so the shelf
    // must pass over the first two and show the third.
    All()->SetItemCollected("OneCollectible", true, true);
    All()->SetItemCollected("HalfTheCollectibles", true, true);
    All()->AddItemProgressValue("AllCollectibles", 1);
    LoadScene(R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
        "Grid": {"AchievementsVisual": {"collection": "Achievements/Achievements", "CustomItemPlace": true},
                 "children": {"Shelf": {"AchievementPlace": {"CustomItem": "Achievements/Achievements#Collectibles_Tiers",
                                         "ItemCaption": "Name", "ItemProgress": "Bar", "ItemStars": ["S1", "S2", "S3"]},
                                        "Image": {},
                                        "children": {"Name": {"Text": {}},
                                                     "Bar": {"Image": {"Type": "Filled"}},
                                                     "S1": {"children": {"Lit": {}}}, "S2": {"children": {"Lit": {}}},
                                                     "S3": {"children": {"Lit": {}}}}}}}}})",
              "Medals");
    Step(3);
    EXPECT_EQ(Find<UI::Text>("Medals/Grid/Shelf/Name")->GetText(), "The whole set");
    EXPECT_TRUE(Find("Medals/Grid/Shelf/S3")->IsActiveSelf());
    EXPECT_TRUE(Find("Medals/Grid/Shelf/S2/Lit")->IsActiveSelf());
    // A star stands for a tier and its Lit child for an earned one: S3 is shown but dark, while S2
    // is lit.
    EXPECT_FALSE(Find("Medals/Grid/Shelf/S3/Lit")->IsActiveSelf());
    EXPECT_TRUE(Find("Medals/Grid/Shelf/Bar")->IsActiveSelf());
    // The bar shows the third tier's own progress, 1 step of 3, or about 0.333; the tolerance
    // allows for float rounding.
    EXPECT_NEAR(Find<UI::Image>("Medals/Grid/Shelf/Bar")->FillAmount(), 1.0f / 3.0f, 1e-5);
    EXPECT_EQ(Find<UI::Image>("Medals/Grid/Shelf")->Color(), Rgba(1, 1, 1, 1)) << "its first tier is earned";
}

} // namespace
