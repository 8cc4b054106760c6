/*
 * Sets up an item catalogue, the actions that give and use those items, a yard with zones for them
 * and an interface scene with the inventory strip. SetUp() writes the resources; a test then calls
 * Start() and loads the yard and the strip, or the strip alone. Zones refer to actions and actions
 * to items by name, so a renamed entry has to be changed in the resources, the scene and the
 * lookups together. Item() and Action() fetch the live objects from their managers, and `hand`
 * performs the pointer input.
 */
#pragma once

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "support/GameTest.h"
#include "support/InputDriver.h"

#include <fmt/format.h>

/// A small story: a catalogue of items with shipped-style views, actions that give and use them in the yard, and a
/// strip of seven slots along the bottom of an interface scene.
class InventoryFixture : public GameTest {
protected:
    /// The gamepad's strip of seven slots in an interface scene of its own, with the slot that marks the chosen item.
    static constexpr const char* kGamepadStrip =
        R"({"RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
        "Dock": {"RectTransform": {"AnchorMin": [0.5, 0], "AnchorMax": [0.5, 0], "AnchoredPosition": [0, 70],
                                   "SizeDelta": [980, 120]},
                 "advInventoryVisual_Gamepad": {"Inventory": "Inventory", "ScrollParent": "Window",
                     "FirstItemPosition": [-330, 0], "ItemSize": [100, 100], "DistanceBetweenItems": 10,
                     "NumberOfVisibleItems": 7, "ZoneSelectedItem": "Slot"},
                 "children": {
                   "Window": {"RectTransform": {"SizeDelta": [770, 112]}, "RectMask": {}},
                   "Slot": {"BoxCollider2D": {"Size": [100, 100]}}}}}})";

    void SetUp() override {
        WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
        // Ties the managers to the resource files written below; the names must match those files.
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
            "AdvInventoryManager": "Inventory", "AdvCursorsManager": "Input/Cursors"})");
        // The game manager is needed by Start(), which waits on it.
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": [
            "VX.GameManager", "Adv.advInventoryVisualActionManager"]})");
        std::string items;
        // Ten plain items, and with the key and the map twelve in the catalogue: more than the
        // seven visible slots, so the strip can be made to scroll. Doubled braces are literal ones
        // for fmt, and every entry ends in a comma because the key follows in the list.
        for (int i = 0; i < 10; ++i) {
            items += fmt::format(R"({{"$type": "Adv.advInventoryItem", "$name": "Item{0}", "Name": "Item{0}",
                "DisplayNameID": "Items/Item{0}", "ItemPrefab": "@Adventure/Item"}},)",
                                 i);
        }
        // The map differs from the key in its `totalCount` of 2, which goes with the chest below
        // that can give it repeatedly.
        WriteResource("Inventory.json", fmt::format(R"({{"$type": "Adv.advInventoryManager", "SerializedItems": [{}
            {{"$type": "Adv.advInventoryItem", "$name": "Key", "Name": "Key", "DisplayNameID": "Items/Key",
             "ItemPrefab": "@Adventure/Item"}},
            {{"$type": "Adv.advInventoryItem", "$name": "Map", "Name": "Map", "DisplayNameID": "Items/Map",
             "ItemPrefab": "@Adventure/Item", "totalCount": 2}}]}})",
                                                    items));
        // An item that no catalogue lists.
        WriteResource("Stray.json",
                      R"({"$type": "Adv.advInventoryItem", "Name": "Stray", "ItemPrefab": "@Adventure/Item"})");
        // Just the key and the map have a text here; Item0 to Item9 have identifiers without a
        // translation.
        WriteResource("Localization/English.json", R"({"Items/Key": "Iron key", "Items/Map": "Torn map"})");
        // The key comes from the drawer and is used at the door; the map comes from the chest and
        // is used at the well. The chest sets `_bOnce` to false, so it can be executed again. The
        // shelf gives the item outside the catalogue.
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Drawer", "_name": "Drawer", "_sceneName": "Gate_Yard",
             "_recieveItem": "Inventory#Key"},
            {"$type": "Adv.advAction", "$name": "Chest", "_name": "Chest", "_sceneName": "Gate_Yard",
             "_recieveItem": "Inventory#Map", "_bOnce": false},
            {"$type": "Adv.advAction", "$name": "Door", "_name": "Door", "_sceneName": "Gate_Yard",
             "_useItem": "Inventory#Key", "_bImportant": true},
            {"$type": "Adv.advAction", "$name": "Shelf", "_name": "Shelf", "_sceneName": "Gate_Yard",
             "_recieveItem": "Stray"},
            {"$type": "Adv.advAction", "$name": "Well", "_name": "Well", "_sceneName": "Gate_Yard",
             "_useItem": "Inventory#Map", "_bImportant": true}]})");
    }

    /// The yard with its zones and the strip's interface scene over it.
    void LoadYardAndStrip(const std::string& stripLayer = "Default", bool flyIn = true) {
        // The camera draws the Default layer alone, which is what makes `stripLayer` matter. The
        // door and the well, whose actions use an item, carry a DropZone; the zones that give
        // items don't.
        LoadScene(R"({"RootObject": {}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {"CullingMask": ["Default"]}},
            "Drawer": {"position": [300, 500], "advActionMB": {"Action": "Actions#Drawer"}, "ClickableObject": {},
                       "BoxCollider2D": {"Size": [120, 80]}},
            "Chest": {"position": [900, 500], "advActionMB": {"Action": "Actions#Chest"}, "ClickableObject": {},
                      "BoxCollider2D": {"Size": [120, 80]}},
            "Door": {"position": [640, 450], "advActionMB": {"Action": "Actions#Door"}, "ClickableObject": {},
                     "DropZone": {}, "BoxCollider2D": {"Size": [160, 240]}},
            "Shelf": {"position": [640, 650], "advActionMB": {"Action": "Actions#Shelf"}, "ClickableObject": {},
                      "BoxCollider2D": {"Size": [120, 60]}},
            "Well": {"position": [1000, 300], "advActionMB": {"Action": "Actions#Well"}, "ClickableObject": {},
                     "DropZone": {}, "BoxCollider2D": {"Size": [160, 160]}}}})",
                  "Gate_Yard");
        // Loaded second, so that the strip lies over the yard.
        LoadStrip(stripLayer, flyIn);
    }

    /// On another layer than the yard's, no camera draws the strip: only its overlay canvas shows it. Without `flyIn`
    /// a received item lands in its slot without a flight.
    void LoadStrip(const std::string& layer = "Default", bool flyIn = true) {
        // Slot centres are 100 + 10 = 110 units apart: from -330 by way of 0 to 330 for the seven
        // slots, which fill the 770-unit window exactly. The arrow buttons at -442 and 442 are 72
        // wide and begin at 406, outside the window's edge at 385. Change these numbers together,
        // and in the gamepad's strip too, which uses the same layout.
        std::string json = R"({"layer": "LAYER", "RootObject": {"sceneType": "Interface"}, "Canvas": {}, "children": {
            "Events": {"EventSystem": {}, "PointerInputModule": {}},
            "Feedback": {"template": "Input/TouchScreen_ClickClickEffect"},
            "Dock": {"RectTransform": {"AnchorMin": [0.5, 0], "AnchorMax": [0.5, 0], "AnchoredPosition": [0, 70],
                                       "SizeDelta": [980, 120]},
                     "MouseWheelScrollObject": {}, "BoxCollider2D": {"Size": [980, 120]},
                     "advInventoryVisual": {"Inventory": "Inventory", "ScrollParent": "Window",
                         "FirstItemPosition": [-330, 0], "ItemSize": [100, 100], "DistanceBetweenItems": 10,
                         "NumberOfVisibleItems": 7, "ItemAddEffect": "@InventoryItems/ItemAdd",
                         "WheelScrollObject": ".", "PrevBtn": "Prev", "NextBtn": "Next"},
                     "children": {
                       "Window": {"RectTransform": {"SizeDelta": [770, 112]}, "RectMask": {}},
                       "Prev": {"RectTransform": {"AnchoredPosition": [-442, 0], "SizeDelta": [72, 72]},
                                "Image": {}, "Button": {}, "ButtonBase": {}, "advInventoryPrevButton": {}},
                       "Next": {"RectTransform": {"AnchoredPosition": [442, 0], "SizeDelta": [72, 72]},
                                "Image": {}, "Button": {}, "ButtonBase": {}, "advInventoryNextButton": {}}}}}})";
        // Replaces the five letters of the placeholder. The search is case-sensitive, so the key
        // "layer" before it isn't hit.
        json.replace(json.find("LAYER"), 5, layer);
        if (!flyIn) {
            // Must repeat the text in the JSON exactly, comma included: if it isn't found, erase()
            // throws std::out_of_range, and without the comma the JSON left behind would be
            // malformed.
            const std::string effect = R"("ItemAddEffect": "@InventoryItems/ItemAdd",)";
            json.erase(json.find(effect), effect.size());
        }
        LoadScene(json, "Hud");
    }

    Engine::Ref<Adv::advInventoryItem> Item(const std::string& name) {
        return Adv::advInventoryManager::GetInstance()->GetItem(name, false);
    }
    // Looks in the yard's scene name alone, the one that the actions above are registered under.
    Engine::Ref<Adv::advAction> Action(const std::string& name) {
        return Adv::advActionsManager::GetInstance()->GetAction("Gate_Yard", name);
    }

    /// Launches, and steps until the profile is there to hold the items.
    void Start(bool relaunch = false) {
        // A first start enters by the Boot scene; a relaunch goes through the base class's own
        // path.
        relaunch ? Relaunch() : Launch("Boot");
        // Giving an item before this point would find no profile ready to hold it.
        StepUntil([] { return VX::GameManager::Instance()->AchievementsWorker() != nullptr; });
    }

    // Steps the game through the callback during a gesture, so a click or drag spans real frames.
    InputDriver hand{[this] { Step(); }};
};
