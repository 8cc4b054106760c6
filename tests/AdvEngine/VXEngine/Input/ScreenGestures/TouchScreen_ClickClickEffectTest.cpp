/*
 * Checks the feedback shown when an object or an inventory item is taken: a glow on the object,
 * and for a slot a highlight, a rising item and its name. The tests call the effect's drag start
 * and drag end directly, with no touch input, and then step frames for the animation and for
 * removed objects to vanish. The effect comes from a template in the scene, so it is fetched after
 * loading.
 */
#include "support/GameTest.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/ScreenGestures/TouchScreen_ClickClickEffect.h"
#include "Engine/UI/WorldText.h"

using namespace VX;

namespace {

class TouchScreen_ClickClickEffectTest : public GameTest {
protected:
    void SetUp() override {
        // The item and its text are written before the scene loads, as the scene refers to the
        // item by Items#Key and the label shows its localised name.
        WriteResource("Items.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Key", "Name": "Key", "DisplayNameID": "Items/Key"}]})");
        WriteResource("Localization/English.json", R"({"Items/Key": "Iron key"})");
        LoadScene(R"({"children": {
            "Feedback": {"template": "Input/TouchScreen_ClickClickEffect"},
            "Candle": {"position": [300, 300], "BoxCollider2D": {}, "DragableObject": {}},
            "Strip": {"children": {"Slot": {"advInventoryItemPlace": {
                "DisplayName": "Label", "StartYPosDisplayName": -40, "InventoryItemVisual": "Item:advInventoryItemVisual"},
                "children": {
                    "Item": {"BoxCollider2D": {}, "advInventoryItemVisual": {"InventoryItem": "Items#Key"}, "DragableObject": {}},
                    "Label": {"active": false, "position": [0, -40], "WorldText": {}}}}}}}})");
        effect = TouchScreen_ClickClickEffect::Get();
        place = Find<Adv::advInventoryItemPlace>("Test/Strip/Slot");
    }

    Ref<TouchScreen_ClickClickEffect> effect;
    Ref<Adv::advInventoryItemPlace> place;
};

TEST_F(TouchScreen_ClickClickEffectTest, ATakenObjectGlowsUntilItIsLetGo) {
    ASSERT_TRUE(effect);
    const Ref<DragableObject> candle = Find<DragableObject>("Test/Candle");
    effect->EffectAtDragStart(candle);
    const Ref<SceneObject> glow = effect->ItemHighlight();
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->Parent(), Ref<SceneObject>(&candle->Owner()));
    EXPECT_TRUE(glow->IsActiveInHierarchy());
    effect->EffectAtDragStart(candle);
    Step();
    EXPECT_FALSE(glow) << "a second take replaces the glow";
    effect->EffectAtDragEnd(candle);
    Step();
    EXPECT_FALSE(effect->ItemHighlight());
    // Two takes and one release leave no child behind, so the replaced glow is gone as well.
    EXPECT_EQ(Find("Test/Candle")->ChildCount(), 0);
}

TEST_F(TouchScreen_ClickClickEffectTest, ATakenItemRisesAndItsSlotNamesIt) {
    effect->EffectAtDragStart(Find<DragableObject>("Test/Strip/Slot/Item"));
    // The first call takes the draggable item, this one its slot; the highlight and the name are
    // checked on the slot.
    effect->EffectAtDragStart(place);
    EXPECT_TRUE(effect->PlaceHighlight());
    StepSeconds(0.6);
    EXPECT_TRUE(place->IsNameShown());
    EXPECT_EQ(Find<UI::WorldText>("Test/Strip/Slot/Label")->GetText(), "Iron key");
    // Item and label both rise by 50: the item from 0 to 50, the label from -40 to 10.
    EXPECT_NEAR(Find("Test/Strip/Slot/Item")->LocalPosition().y, 50, 1e-3);
    EXPECT_NEAR(Find("Test/Strip/Slot/Label")->LocalPosition().y, 10, 1e-3);
    // Together with the 0.6 s above this makes 2.6 s, just past the time the name stays.
    StepSeconds(2);
    EXPECT_FALSE(place->IsNameShown()) << "shown for 2.5 s";

    effect->EffectAtDragStart(place);
    effect->EffectAtDragEnd(place);
    Step();
    EXPECT_FALSE(effect->PlaceHighlight());
    EXPECT_FALSE(place->IsNameShown());
    // Letting go puts the label back at its StartYPosDisplayName, so the next rise does not start
    // from a raised position.
    EXPECT_FLOAT_EQ(Find("Test/Strip/Slot/Label")->LocalPosition().y, -40);
}

} // namespace
