/*
 * Writes a small set of JSON resources for the engine to load: an inventory, actions for four
 * scenes, six tutorials and the manager that lists them. The constructor only prepares these
 * texts; Start then brings the game up on them and keeps the tutorials manager, which Running and
 * Stage read. LoadRoom builds the room from the same action names the constructor used, so that
 * each zone finds its action by name. Run executes an action directly, which lets a test move the
 * intro on without a click. Running and Stage then tell where the tutorials stand.
 */
#pragma once

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

#include <fmt/format.h>

/// A run with the intro's and the gate's tutorials ("IntroRoom" of nine stages, "MoveLoc", "Mobile_LongTouch",
/// "IntroDoor" of two, "Diary" of two, "InventoryList"), the room's actions in "Intro_Room", a door action and its
/// lock in "Intro_Hall", a doll in "Gate_Doll", and the items "Intro_Light_Bulb", "Rope" and "Lamp".
class IntroFixture : public GameManagerFixture {
protected:
    // Both the constructor and LoadRoom walk this list, the first to write the actions and the
    // second to make a zone for each. A name changed here must also change in the default
    // component text of LoadRoom, which repeats the nine names.
    static constexpr const char* kRoomActions[] = {"TutorialSwitch", "LampFlash", "Box02Open",
                                                   "LampOut",        "LampMove",  "TakeLamp",
                                                   "LampIn",         "LampOn",    "LampOnTutorialOff"};

    // The resources must be written before Start, since the managers named in References.json are
    // loaded from them.
    IntroFixture() {
        WriteResource("References.json", R"({"$type": "References", "TutorialsManager": "Tutorials/Manager",
                                             "AdvActionsManager": "Actions", "AdvCursorsManager": "Input/Cursors",
                                             "AdvInventoryManager": "Inventory"})");
        WriteResource("Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Intro_Light_Bulb", "Name": "Intro_Light_Bulb"},
            {"$type": "Adv.advInventoryItem", "$name": "Rope", "Name": "Rope"},
            {"$type": "Adv.advInventoryItem", "$name": "Lamp", "Name": "Lamp"}]})");
        std::string actions;
        for (const char* name : kRoomActions) {
            // The name is a plain character pointer, so it is wrapped in a string_view to compare
            // the text and not the address. TutorialSwitch alone becomes a switch that may run
            // again; the other eight run once.
            const bool isSwitch = std::string_view(name) == "TutorialSwitch";
            actions += fmt::format(R"({{"$type": "Adv.advAction", "$name": "{0}", "_name": "{0}",
                                       "_sceneName": "Intro_Room", "_bOnce": {1}, "_bSwitch": {2}}},)",
                                   name, isSwitch ? "false" : "true", isSwitch ? "true" : "false");
        }
        // Each entry from the loop ends in a comma, so Knob can follow the last of them directly
        // and the list stays valid JSON.
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [)" + actions + R"(
            {"$type": "Adv.advAction", "$name": "Knob", "_name": "Knob", "_sceneName": "Intro_Hall"},
            {"$type": "Adv.advAction", "$name": "DoorOpen", "_name": "DoorOpen", "_sceneName": "Intro_Hall"},
            {"$type": "Adv.advAction", "$name": "TakeDoll", "_name": "TakeDoll", "_sceneName": "Gate_Doll"},
            {"$type": "Adv.advAction", "$name": "Act", "_name": "Act", "_sceneName": "Gate_Start"}]})");
        WriteTutorial("IntroRoom", {"Cursor", "Switch", "Box", "LampDown", "DeadBulb", "Spare", "Drag", "Drop", "On"});
        WriteTutorial("MoveLoc", {"Door"});
        WriteTutorial("Mobile_LongTouch", {"Hold"});
        WriteTutorial("IntroDoor", {"Peephole", "Landing"});
        WriteTutorial("Diary", {"Button", "Tabs"});
        WriteTutorial("InventoryList", {"Scroll"});
        WriteResource("Tutorials/Manager.json", R"({"$type": "TutorialsManager", "Tutorials": ["Tutorials/IntroRoom",
            "Tutorials/MoveLoc", "Tutorials/Mobile_LongTouch", "Tutorials/IntroDoor", "Tutorials/Diary",
            "Tutorials/InventoryList"]})");
        // One stage prefab serves all the stages, since the tests tell stages apart by name or
        // index and not by what they show.
        WriteResource("Tutorials/Stage.json", R"({"TutorialObject": {}})");
    }

    // Hides the base's Start in order to fetch the manager once the game is up. Running and Stage
    // go through that reference, so call them only after this.
    void Start() {
        GameManagerFixture::Start();
        manager = VX::TutorialsManager::GetInstance();
    }

    /// A zone for each of the room's actions, named like it, under `component` on the room's root.
    Engine::Ref<Engine::SceneObject> LoadRoom(std::string_view component = R"("IntroRoom": {
        "TutorialSwitchAction": "TutorialSwitch", "LampFlashAction": "LampFlash", "Box02OpenAction": "Box02Open",
        "LampOutAction": "LampOut", "LampMoveAction": "LampMove", "TakeLampAction": "TakeLamp",
        "LampInAction": "LampIn", "LampOnAction": "LampOn", "LampOnActionTutorialOff": "LampOnTutorialOff"})") {
        std::string zones;
        for (const char* name : kRoomActions) zones += (zones.empty() ? "" : ",") + Zone(name, name);
        // The component text goes in before a comma, so it must be a complete "name": {...} pair
        // and not empty. fmt does not look for braces in its arguments, so component and zones
        // carry single braces while the pattern around them doubles its own.
        return LoadScene(
            fmt::format(R"({{"RootObject": {{"sceneType": "GameLevel"}}, {}, "children": {{{}}}}})", component, zones),
            "Intro_Room");
    }

    static std::string Zone(std::string_view name, std::string_view action) {
        return fmt::format(R"("{}": {{"advActionMB": {{"Action": "Actions#{}"}}, "ClickableObject": {{}},
                              "BoxCollider2D": {{"Size": [40, 40]}}}})",
                           name, action);
    }

    // Looks the action up by name without a scene, which is clear only while names differ between
    // the scenes, as they do in Actions.json above.
    static Engine::Ref<Adv::advAction> Action(std::string_view name) {
        return Adv::advActionsManager::GetInstance()->GetAction(std::string(name));
    }
    // Goes past the zone and its collider, so it works for actions of scenes that are not loaded,
    // such as TakeDoll.
    static void Run(std::string_view name) { Action(name)->OnExecuted(); }

    static void Give(std::string_view item) {
        Adv::advInventoryManager::AddPlayerItem(
            Adv::advInventoryManager::GetInstance()->GetItem(std::string(item), /*alsoInAdditionalInventories=*/true));
    }
    static size_t Held() { return Adv::advInventoryManager::GetInstance()->GetAllPlayerItems().size(); }

    static void SetHelp(bool help) { VX::Profile::SaveGlobalVar("InteractiveHelp", help, false); }

    // Gives "-" while no tutorial is started, so a test can compare one string in both cases.
    std::string Running() const { return manager->StartedTutorial ? manager->StartedTutorial->TutorialName() : "-"; }
    int Stage() const { return manager->TutorialCurrentStage(); }

    Engine::Ref<VX::TutorialsManager> manager;

private:
    // Stage names carry the tutorial's name in front: IntroDoor with Peephole and Landing gives
    // IntroDoor_Peephole and IntroDoor_Landing. The comma is put before every stage but the first,
    // found by the list still being empty.
    void WriteTutorial(const std::string& name, std::initializer_list<const char*> stages) const {
        std::string list;
        for (const char* stage : stages) {
            list += fmt::format(
                R"({}{{"$type": "TutorialStage", "_stageName": "{}_{}", "_stagePrefab": "@Tutorials/Stage"}})",
                list.empty() ? "" : ",", name, stage);
        }
        WriteResource(
            "Tutorials/" + name + ".json",
            fmt::format(R"({{"$type": "Tutorial", "_tutotialName": "{}", "TutorialStages": [{}]}})", name, list));
    }
};
