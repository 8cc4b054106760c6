/*
 * Sets up a game whose references, inventory, start location and action catalogue are JSON
 * resources written by the constructor. Start then runs the game on them, and the static lookups
 * turn scene, action and item names into the managers' objects, through which tests change or
 * check progress. Zone supplies the scene side: JSON for objects that are bound to the same
 * catalogue entries by name.
 */
#pragma once

#include "../../VXEngine/Application/GameManagerFixture.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"

#include <string>

/// A small story for the map: a hall with a drawer (a zoom window) that holds a key, and a yard whose gate the key
/// opens. Its catalogue can be replaced before Start.
class MapFixture : public GameManagerFixture {
protected:
    // Three entries are tasks and form a chain: TakeCoin unlocks TakeKey through a dependency, and
    // the key found there is what OpenGate uses. The coin itself is used by no action. The four
    // moves are marked unimportant and repeatable, so they can be walked again and are not counted
    // as progress.
    static constexpr std::string_view SmallStory = R"([
        {"$type": "Adv.advAction", "$name": "TakeCoin", "_name": "TakeCoin", "_sceneName": "Hall",
         "_recieveItem": "Inventory#Coin"},
        {"$type": "Adv.advAction", "$name": "OpenDrawer", "_name": "OpenDrawer", "_sceneName": "Hall",
         "_moveToSceneName": "Hall_Drawer", "_moveZoom": true, "_ZoomWindow": true, "_bImportant": false,
         "_bOnce": false},
        {"$type": "Adv.advAction", "$name": "ToYard", "_name": "ToYard", "_sceneName": "Hall",
         "_moveToSceneName": "Yard", "_bImportant": false, "_bOnce": false},
        {"$type": "Adv.advAction", "$name": "TakeKey", "_name": "TakeKey", "_sceneName": "Hall_Drawer",
         "_recieveItem": "Inventory#Key", "_actionDependencies": [{"Action": "#TakeCoin"}]},
        {"$type": "Adv.advAction", "$name": "CloseDrawer", "_name": "CloseDrawer", "_sceneName": "Hall_Drawer",
         "_moveToSceneName": "Hall", "_bImportant": false, "_bOnce": false},
        {"$type": "Adv.advAction", "$name": "OpenGate", "_name": "OpenGate", "_sceneName": "Yard",
         "_useItem": "Inventory#Key"},
        {"$type": "Adv.advAction", "$name": "ToHall", "_name": "ToHall", "_sceneName": "Yard",
         "_moveToSceneName": "Hall", "_bImportant": false, "_bOnce": false}])";

    MapFixture() {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvInventoryManager": "Inventory",
                                             "AdvCursorsManager": "Input/Cursors"})");
        // Map is made of three parts, which lets tests tell a part held from the whole item; the
        // other items have no count of their own.
        WriteResource("Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Key", "Name": "Key"},
            {"$type": "Adv.advInventoryItem", "$name": "Coin", "Name": "Coin"},
            {"$type": "Adv.advInventoryItem", "$name": "Note", "Name": "Note"},
            {"$type": "Adv.advInventoryItem", "$name": "Map", "Name": "Map", "totalCount": 3}]})");
        WriteResource("Application.json", R"({"vxApplicationParams": {},
            "advAdventureParams": {"InitialLocations": ["Hall"]}})");
        SetCatalogue(SmallStory);
    }

    // The text must be a complete JSON array with its brackets, since it is pasted in as the value
    // of SerializedActions. A later call writes the same resource again, which is how a test or a
    // derived constructor replaces the default story.
    void SetCatalogue(std::string_view actions) const {
        WriteResource("Actions.json", std::string(R"({"$type": "Adv.advActionsManager", "SerializedActions": )") +
                                          std::string(actions) + "}");
    }

    /// A tappable zone of the action, named as it; one that takes an item also takes drops.
    static std::string Zone(std::string_view action, bool takesItem = false) {
        // Doubled braces are fmt escapes for single ones. Zone("ToHall") gives "ToHall":
        // {"BoxCollider2D": {}, "ClickableObject": {}, "advActionMB": {"Action":
        // "Actions#ToHall"}}, a bare member with no comma after it, so callers join several with
        // commas inside a children object.
        return fmt::format(
            R"("{0}": {{"BoxCollider2D": {{}}, "ClickableObject": {{}},{1} "advActionMB": {{"Action": "Actions#{0}"}}}})",
            action, takesItem ? R"( "DropZone": {},)" : "");
    }

    static Engine::Ref<Adv::advAction> Action(const std::string& scene, const std::string& name) {
        return Adv::advActionsManager::GetInstance()->GetAction(scene, name);
    }
    static Engine::Ref<Adv::advInventoryItem> Item(const std::string& name) {
        return Adv::advInventoryManager::GetInstance()->GetItem(name, false);
    }
    // A part is not the item: with two of the Map's three parts this is expected to be false.
    static bool Holds(const std::string& item) { return Adv::advInventoryManager::LoadPlayerHaveItem(Item(item)); }
};
