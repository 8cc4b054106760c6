/*
 * Checks how an item finds the object it is drawn with: one named directly in its data, or one
 * loaded later through an asset reference. The loaded one replaces the direct one as the result of
 * ItemPrefab, and the completion runs only after a successful load.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"

using namespace Adv;

namespace {

class advInventoryItemTest : public GameTest {
protected:
    void SetUp() override {
        // The two views differ in name, so the tests can tell which one ItemPrefab returns.
        WriteResource("Items/KeyView.json", R"({"children": {"Shine": {}}})");
        WriteResource("Items/KeyWorn.json", R"({})");
        WriteResource("Items.json",
                      R"({"$type": "advInventoryItem", "$name": "Key", "Name": "Key", "SaveName": "Key_Part2",
            "ItemPrefab": "@Items/KeyWorn", "ItemPrefabReference": {"AssetId": "Items/KeyView"}})");
        Launch();
        key = Resources::Load<advInventoryItem>("Items");
    }

    Ref<advInventoryItem> key;
    int loaded = 0;
};

TEST_F(advInventoryItemTest, AViewFromAPackIsCachedUnderTheUniqueNameAndTakesThePlaceOfTheAuthoredOne) {
    // The save name wins over the plain name, so two items that are both called Key can keep
    // separate views.
    EXPECT_EQ(key->UniqItemName(), "Key_Part2");
    EXPECT_EQ(key->ItemPrefab(), Resources::Load<SceneObject>("Items/KeyWorn"));
    key->LoadFromReference(Callback<>([loaded = &loaded] { ++*loaded; }));
    // The load is asynchronous: nothing has been called when LoadFromReference returns, and the
    // new view is there only after the callback.
    EXPECT_EQ(loaded, 0);
    StepUntil([this] { return loaded == 1; }, 2);
    EXPECT_EQ(key->ItemPrefab()->Name(), "KeyView");
}

TEST_F(advInventoryItemTest, AViewThatCannotLoadNeverCallsBack) {
    WriteResource("Lamp.json", R"({"$type": "advInventoryItem", "Name": "Lamp",
        "ItemPrefabReference": {"AssetId": "Items/NoSuchView"}})");
    const Ref<advInventoryItem> lamp = Resources::Load<advInventoryItem>("Lamp");
    // The failed load logs an error, which has to be allowed beforehand.
    AllowErrors("Error on asset");
    lamp->LoadFromReference(Callback<>([loaded = &loaded] { ++*loaded; }));
    StepSeconds(1);
    // A caller cannot take silence for progress: on failure the callback does not come, and with
    // no direct view either, ItemPrefab stays empty.
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(lamp->ItemPrefab());
}

} // namespace
