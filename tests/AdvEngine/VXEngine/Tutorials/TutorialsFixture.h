#pragma once

#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/Tutorials/Tutorial.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialObject.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialStage.h"
#include "AdvEngine/VXEngine/Tutorials/TutorialsManager.h"

#include <fmt/format.h>

/// A run whose references name a tutorials manager with the tutorials "Lodging" (stages Lamp, Letter, Door, each with
/// Next, Close and Skip buttons), "Gate" (stage Diary) and "Yard" (stages that follow the action "Drawer" of the
/// location "Gate_Yard") and "Keys" (a stage for carrying the inventory item "Key", then another), on a profile that
/// is loaded.
class TutorialsFixture : public GameManagerFixture {
protected:
    TutorialsFixture() {
        WriteResource("References.json", R"({"$type": "References", "TutorialsManager": "Tutorials/Manager",
                                             "AdvActionsManager": "Actions", "AdvCursorsManager": "Input/Cursors",
                                             "AdvInventoryManager": "Inventory"})");
        WriteResource("Inventory.json", R"({"$type": "Adv.advInventoryManager", "SerializedItems": [
            {"$type": "Adv.advInventoryItem", "$name": "Key", "Name": "Key"}]})");
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Drawer", "_name": "Drawer", "_sceneName": "Gate_Yard"}]})");
        WriteResource("Tutorials/Manager.json", R"({"$type": "TutorialsManager",
            "Tutorials": ["Tutorials/Lodging", "Tutorials/Gate", "Tutorials/Yard", "Tutorials/Keys"]})");
        // Carry the key once it is yours; a drag of it closes the first stage.
        WriteResource("Tutorials/Keys.json", R"({"$type": "Tutorial", "_tutotialName": "Keys", "TutorialStages": [
            {"$type": "TutorialStage", "_stageName": "Keys_Carry", "_stagePrefab": "@Tutorials/Keys_Carry"},
            {"$type": "TutorialStage", "_stageName": "Keys_Door", "_stagePrefab": "@Tutorials/Stage"}]})");
        WriteResource("Tutorials/Keys_Carry.json",
                      R"({"template": "Tutorials/Stage", "TutorialObject": {"InventoryItemName": "Key"}})");
        // The yard's stages: open the drawer (until it is), then a word once it has opened.
        WriteResource("Tutorials/Yard.json", R"({"$type": "Tutorial", "_tutotialName": "Yard", "TutorialStages": [
            {"$type": "TutorialStage", "_stageName": "Yard_Open", "_stagePrefab": "@Tutorials/Yard_Open"},
            {"$type": "TutorialStage", "_stageName": "Yard_Opened", "_stagePrefab": "@Tutorials/Yard_Opened"}]})");
        WriteResource("Tutorials/Yard_Open.json", R"({"template": "Tutorials/Stage",
            "TutorialObject": {"UseAction": {"ActionName": "Drawer", "ActionState": "NotExecuted"}}})");
        WriteResource("Tutorials/Yard_Opened.json", R"({"template": "Tutorials/Stage",
            "TutorialObject": {"UseAction": {"ActionName": "Drawer", "ActionState": "OnActionFinish"}}})");
        WriteResource("Tutorials/Lodging.json", R"({"$type": "Tutorial", "_tutotialName": "Lodging", "TutorialStages": [
            {"$type": "TutorialStage", "$name": "Lamp", "_stageName": "Lodging_Lamp", "_stagePrefab": "@Tutorials/Stage"},
            {"$type": "TutorialStage", "$name": "Letter", "_stageName": "Lodging_Letter", "_stagePrefab": "@Tutorials/Stage"},
            {"$type": "TutorialStage", "$name": "Door", "_stageName": "Lodging_Door", "_stagePrefab": "@Tutorials/Stage"}]})");
        WriteResource("Tutorials/Gate.json", R"({"$type": "Tutorial", "_tutotialName": "Gate", "TutorialStages": [
            {"$type": "TutorialStage", "$name": "Diary", "_stageName": "Gate_Diary", "_stagePrefab": "@Tutorials/Stage"}]})");
        // Buttons at the lower right (Next), upper right (Close) and lower left (Skip) of the screen.
        WriteResource("Tutorials/Stage.json", R"({"TutorialObject": {}, "children": {"Canvas": {
            "Canvas": {"SortOrder": 50}, "children": {
            "Next": {"RectTransform": {"AnchoredPosition": [400, -280], "SizeDelta": [160, 60]}, "Image": {},
                     "Button": {}, "ButtonBase": {}, "Tutorial_ButtonNext": {}},
            "Close": {"RectTransform": {"AnchoredPosition": [540, 300], "SizeDelta": [80, 80]}, "Image": {},
                      "Button": {}, "ButtonBase": {}, "Tutorial_ButtonClose": {}},
            "Skip": {"RectTransform": {"AnchoredPosition": [-500, -280], "SizeDelta": [160, 60]}, "Image": {},
                     "Button": {}, "ButtonBase": {}, "Tutorial_ButtonSkip": {}}}}}})");
    }

    void Start(bool relaunch = false) {
        GameManagerFixture::Start(relaunch);
        manager = VX::TutorialsManager::GetInstance();
    }

    static Engine::Ref<VX::Tutorial> Named(const std::string& name) { return VX::TutorialsManager::GetTutorial(name); }
    static Engine::Ref<VX::TutorialStage> StageOf(const std::string& tutorial, int index) {
        return Named(tutorial)->GetStage(index);
    }
    static bool Flag(const std::string& name) { return VX::Profile::LoadGlobalVar<bool>(name, false); }

    /// The stage objects that exist, hidden ones too.
    static int StageObjects() {
        return static_cast<int>(Engine::FindComponents<VX::TutorialObject>(Engine::Inactive::Include).size());
    }
    /// The name of the running tutorial's shown stage, or "-".
    std::string Shown() const {
        const Engine::Ref<VX::TutorialStage> stage = manager->GetCurrentStage();
        return stage ? stage->StageName() : "-";
    }

    Engine::Ref<VX::TutorialsManager> manager;
};
