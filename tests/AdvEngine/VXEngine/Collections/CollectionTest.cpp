/*
 * Checks how a collection records what was found: which flags are saved, which broadcasts go out,
 * when the notification panel opens and in what order found things are listed. SetUp() starts a
 * run on the fixture's collection and then hooks two broadcasts that append item names to
 * `collected` and `uncollected`, so a test reads the sequence of announcements from those lists.
 * Flags and broadcasts are compared right after the call that causes them, while panels and
 * profile switches need frames and are awaited with StepUntil().
 */
#include "CollectionsFixture.h"

#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

using namespace VX;

namespace {

class Collections : public CollectionsFixture {
protected:
    void SetUp() override {
        Start();
        Collection::OnItemCollectedBroadcast.Add(Callback<Ref<Collection>, Ref<CollectionItem>>(
            [this](Ref<Collection>, Ref<CollectionItem> item) { collected.push_back(item->ItemName()); }));
        Collection::OnItemUncollectedBroadcast.Add(Callback<Ref<Collection>, Ref<CollectionItem>>(
            [this](Ref<Collection>, Ref<CollectionItem> item) { uncollected.push_back(item->ItemName()); }));
    }

    static bool NoteShown() { return ScenesLoader::IsSceneLoaded("NoteShown"); }

    // Holds one name per broadcast, repeats included, so a second "A" here means a second
    // announcement and not a stale entry.
    std::vector<std::string> collected;
    std::vector<std::string> uncollected;
};

TEST_F(Collections, AStateIsWrittenAndAnnouncedOnlyWhenItChanges) {
    const Ref<Collection> notes = Notes();
    notes->SetItemCollected("A", true, /*dontShowNotification=*/true);
    // The repeat changes nothing, so the list below must still hold a single "A".
    notes->SetItemCollected("A", true, true);
    EXPECT_THAT(collected, testing::ElementsAre("A"));
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("A_collected", "Notes"));
    EXPECT_EQ(notes->GetNewItemInCollection(/*bOnlyJustCollected=*/true), Item("A"));

    // Uncollecting as done keeps the done flag; collecting again clears it. Uncollecting twice says nothing.
    notes->SetItemCollected("A", false, true, /*isDone=*/true);
    notes->SetItemCollected("A", false, true, true);
    EXPECT_THAT(uncollected, testing::ElementsAre("A"));
    EXPECT_TRUE(Item("A")->Done());
    EXPECT_FALSE(Item("A")->Collected());
    notes->SetItemCollected("A", true, true);
    EXPECT_FALSE(Item("A")->Done());
    // An unknown name does nothing.
    notes->SetItemCollected("Nowhere", true);
    EXPECT_THAT(collected, testing::ElementsAre("A", "A"));
}

TEST_F(Collections, TheFirstPieceOfACompositeCollectsItAndShowsOneNotificationOfTheWhole) {
    int shown = 0;
    Collection::OnItemNotificationBroadcast.Add(Callback<Ref<CollectionItem>>([&](Ref<CollectionItem>) { ++shown; }));
    const Ref<CollectionItem> piece = Item("P2");
    ASSERT_TRUE(piece);
    Notes()->SetItemCollected(piece, true);
    // Only the piece is passed in, yet the whole is announced as well, and before the piece that
    // set it off.
    EXPECT_THAT(collected, testing::ElementsAre("Letter", "P2"));
    // Two things change state but one notification goes out, and the new marker and the selection
    // go to the whole.
    EXPECT_EQ(shown, 1);
    // A piece keeps its flags under its composite's name; without a collection of its own, in "Collection_".
    EXPECT_TRUE(Profile::LoadLocalVar<bool>("Letter_P2_collected", "Collection_"));
    EXPECT_EQ(Notes()->GetNewItemInCollection(false), Item("Letter"));
    EXPECT_EQ(Notes()->GetSelectedItemInCollection(), Item("Letter"));
    EXPECT_TRUE(StepUntil(NoteShown, 5));
    // Group members are found by name; a component only when asked for.
    EXPECT_EQ(Item("T2", false)->ItemName(), "T2");
    EXPECT_FALSE(Item("P1", false));
    EXPECT_EQ(Notes()->GetItemGroup(Item("T2")), Item("Tiers"));
}

TEST_F(Collections, UseStampsMakeTheLastUsedCollectionTheNewest) {
    WriteResource("Others.json", R"({"$type": "VX.Collection", "_name": "Others"})");
    const Ref<Collection> others = Resources::Load<Collection>("Others");
    Notes()->UpdateUseOrder();
    // Notes already carries the latest stamp, so this call leaves it at 1. If each call counted,
    // Others would get 3 below instead of 2.
    Notes()->UpdateUseOrder();
    EXPECT_EQ(Notes()->GetUseOrder(), 1);
    others->UpdateUseOrder();
    EXPECT_EQ(others->GetUseOrder(), 2);
    EXPECT_EQ(Profile::LoadGlobalVar<int>("_Collection_Use_Order_Counter_", false), 2);
}

TEST_F(Collections, ANotificationWaitsOutItsLockAndNeverShowsInAReplay) {
    // The lock does not swallow the notification: the panel still opens within the wait, and the
    // lock then ends by itself as time passes, with no unlocking call.
    Notes()->SetLockNotifications(true);
    Notes()->SetItemCollected("A", true);
    ASSERT_TRUE(StepUntil(NoteShown, 5));
    EXPECT_TRUE(Notes()->IsNotificationsLocked());
    StepSeconds(2.5);
    EXPECT_FALSE(Notes()->IsNotificationsLocked());

    game->SetIsSingleLevelMode(true);
    int shown = 0;
    // Hooked after "A" has been notified, so the counter can only move for "B".
    Collection::OnItemNotificationBroadcast.Add(Callback<Ref<CollectionItem>>([&](Ref<CollectionItem>) { ++shown; }));
    Notes()->SetItemCollected("B", true);
    EXPECT_EQ(shown, 0);
    game->SetIsSingleLevelMode(false);
}

TEST_F(Collections, OpenOrderIsThatOfTheCurrentProfile) {
    // In one profile C is found before D; in another, D before C. Each lists them in its own order, also after
    // switching back and forth within the run.
    Notes()->SetItemCollected("C", true, true);
    Notes()->SetItemCollected("D", true, true);
    const std::string first = Profile::GetSelectedProfile();
    CreateAndSelect("Second");
    // E is found in this profile alone, so its absence from the first profile's list shows that
    // the two do not mix.
    Notes()->SetItemCollected("E", true, true);
    Notes()->SetItemCollected("D", true, true);
    Notes()->SetItemCollected("C", true, true);

    const auto order = [] {
        std::vector<Ref<CollectionItem>> items = Notes()->GetAllCollectedItems();
        // GetAllCollectedItems() is not relied on for the order; the comparer alone decides it,
        // and a stable sort keeps ties as they came.
        std::ranges::stable_sort(items, OrderComparer{});
        std::vector<std::string> names;
        names.reserve(items.size());
        for (const Ref<CollectionItem>& item : items) names.push_back(item->ItemName());
        return names;
    };
    EXPECT_THAT(order(), testing::ElementsAre("E", "D", "C"));
    bool selected = false;
    Profile::SelectProfile(first, [&selected] { selected = true; });
    ASSERT_TRUE(StepUntil([&] { return selected; }, 5));
    EXPECT_THAT(order(), testing::ElementsAre("C", "D"));
}

TEST_F(Collections, TheNewMarkerSurvivesARelaunchButIsNoLongerJustCollected) {
    Notes()->SetItemCollected("F", true, true);
    // Only saved data can carry the marker over. The "just collected" half belongs to the run in
    // which F was found, so the stricter query comes back empty.
    Start(/*relaunch=*/true);
    EXPECT_EQ(Notes()->GetNewItemInCollection(false), Item("F"));
    EXPECT_FALSE(Notes()->GetNewItemInCollection(true));
    EXPECT_TRUE(Item("F")->Collected());
}

} // namespace
