/*
 * Follows a pool of view templates through the life of the groups that feed it. A scene object
 * with an AddressableCollectionPoolInitializer adds a group for its collection, the group's
 * templates load some time later, and a take is answered from the first group in the list. Each
 * test therefore loads a scene and waits until a take succeeds before it relies on the pool. The
 * second test enters through CollectionItem::LoadFromReference, which gets the same template and
 * makes it available by item name in AddressablesManager.
 */
#include "support/GameTest.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesManager.h"
#include "AdvEngine/VXEngine/ObjectsPool/AddressableCollectionPoolInitializer.h"
#include "AdvEngine/VXEngine/ObjectsPool/PoolManager.h"

using namespace VX;

namespace {

/// Two collections whose items' views are keyed templates, each pooled by an initializer of its own.
class PoolManagerTest : public GameTest {
protected:
    PoolManagerTest() {
        WriteResource("Views/Key.json", R"({"children": {"Shine": {}}})");
        WriteResource("Views/Coin.json", R"({})");
        WriteResource("Views/Ring.json", R"({})");
        WriteResource("Views/KeyFull.json", R"({})");
        // Mixes the entries GetAllItems has to sort out: Plain has no view, one entry is null and
        // Phone is restricted to Mobile. Of the five, only Key, Plain and Coin remain.
        WriteResource("Clues.json", R"({"$type": "Collection", "_name": "Clues", "Items": [
            {"$name": "Key", "$type": "CollectionItem", "_name": "Key",
             "_itemPrefabReference": {"AssetId": "Views/Key"}, "_itemFullPrefabReference": {"AssetId": "Views/KeyFull"}},
            {"$name": "Plain", "$type": "CollectionItem", "_name": "Plain"},
            {"$name": "Coin", "$type": "CollectionItem", "_name": "Coin", "_itemPrefabReference": {"AssetId": "Views/Coin"}},
            null,
            {"$name": "Phone", "$type": "CollectionItem", "_name": "Phone",
             "_itemPrefabReference": {"AssetId": "Views/Ring"}, "_restrictForPlatforms": {"Platforms": "Mobile"}}
        ]})");
        WriteResource("Rings.json", R"({"$type": "Collection", "_name": "Rings", "Items": [
            {"$name": "Ring", "$type": "CollectionItem", "_name": "Ring", "_itemPrefabReference": {"AssetId": "Views/Ring"}}
        ]})");
        Launch();
    }
};

TEST_F(PoolManagerTest, TheFirstPoolAnswersOnceItsTemplatesHaveLoaded) {
    std::vector<std::string> items;
    for (const Ref<CollectionItem>& item : Resources::Load<Collection>("Clues")->GetAllItems()) {
        items.push_back(item->ItemName());
    }
    EXPECT_THAT(items, testing::ElementsAre("Key", "Plain", "Coin")) << "set, and meant for this platform";

    const Ref<PoolManager> pools = PoolManager::Instance();
    EXPECT_FALSE(pools->Take<SceneObject>("Views/Key")) << "no group yet";

    LoadScene(R"({"children": {
        "Clues": {"AddressableCollectionPoolInitializer": {"Collection": "Clues"}},
        "Rings": {"AddressableCollectionPoolInitializer": {"Collection": "Rings"}}}})");
    // One step registers both groups but loads no template yet, so the empty take below comes from
    // a group that exists and is not ready.
    Step();
    ASSERT_EQ(pools->Groups.size(), 2u);
    EXPECT_FALSE(pools->Take<SceneObject>("Views/Key")) << "asked before the template has loaded";

    ASSERT_TRUE(WaitUntil([&] { return bool(pools->Take<SceneObject>("Views/Key")); }));
    const Ref<SceneObject> key = pools->Take<SceneObject>("Views/Key");
    // The pool hands out the loaded template itself, not an instance of it.
    EXPECT_EQ(key, Resources::Load<SceneObject>("Views/Key"));
    EXPECT_EQ(pools->Take<SceneObject>("Views/Key"), key) << "every take gives the same template";
    EXPECT_EQ(pools->Take<SceneObject>("Views/Coin"), Resources::Load<SceneObject>("Views/Coin"));
    // Views/Ring belongs to the second group. Phone in the first group names it too, but was
    // filtered out for this platform.
    EXPECT_FALSE(pools->Take<SceneObject>("Views/Ring")) << "only the first group is asked";
    EXPECT_FALSE(pools->Take<SceneObject>("")) << "items without a keyed view share no template";

    // Takes are not counted: the template was taken at least three times by now, yet one Free
    // returns it and the next one throws.
    pools->Free(key);
    const auto freeAgain = [&] { pools->Free(key); };
    EXPECT_THROW(freeAgain(), std::out_of_range);
    try {
        pools->Free(Resources::Load<SceneObject>("Views/Ring"));
        ADD_FAILURE() << "an object that was never taken";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Item has't been taken in current pool.\r\n"
                                   "Or you are trying to free item after it's group was disposed.");
    }

    // Holding the group here keeps it alive after the pool drops it, so its items can still be
    // inspected.
    const std::shared_ptr<ObjectsPoolGroup> clues = pools->Groups.front();
    Destroy(Find("Test/Clues"));
    Step();
    ASSERT_EQ(pools->Groups.size(), 1u);
    EXPECT_TRUE(clues->ObjectItems.empty()) << "a removed group is disposed";
    // With Clues gone, Rings has moved to the front, and the view refused earlier can now be
    // taken.
    ASSERT_TRUE(WaitUntil([&] { return bool(pools->Take<SceneObject>("Views/Ring")); }));
}

TEST_F(PoolManagerTest, ACollectionItemTakesItsViewFromThePoolAndCallsBackOnce) {
    LoadScene(R"({"children": {"Clues": {"AddressableCollectionPoolInitializer": {"Collection": "Clues"}}}})");
    const Ref<PoolManager> pools = PoolManager::Instance();
    ASSERT_TRUE(WaitUntil([&] { return bool(pools->Take<SceneObject>("Views/Key")); }));

    const Ref<CollectionItem> key = Resources::Load<CollectionItem>("Clues#Key");
    int called = 0;
    key->LoadFromReference([&] { ++called; });
    // The callback runs inside LoadFromReference because the wait above made sure the template was
    // loaded.
    EXPECT_EQ(called, 1) << "the pooled view is there at once";
    EXPECT_EQ(AddressablesManager::GetItemPrefabByName("Key"), Resources::Load<SceneObject>("Views/Key"));
    // The full view is a separate load, found under the item's name with _Full appended.
    ASSERT_TRUE(WaitUntil([&] { return bool(AddressablesManager::GetItemPrefabByName("Key_Full")); }));
    EXPECT_EQ(called, 1) << "the full view does not call back again";

    const Ref<CollectionItem> plain = Resources::Load<CollectionItem>("Clues#Plain");
    plain->LoadFromReference([&] { ++called; });
    // Leaves time for a late callback to show up before the count is checked.
    StepSeconds(0.2);
    EXPECT_EQ(called, 1) << "an item without references never calls back";
}

} // namespace
