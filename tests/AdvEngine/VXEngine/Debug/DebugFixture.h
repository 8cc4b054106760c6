/*
 * Provides the small game that the overlay and developer panel tests run in: its actions,
 * collections and two levels, written as resources, plus helpers that change level, switch cheats
 * and click. The constructor writes the data and SetUp starts the game from it, so a derived
 * fixture changes the data in its own constructor. Tests act through the game's managers or
 * through real clicks and then read the state back.
 */
#pragma once

#include "AdvEngine/VXEngine/Application/GameManagerFixture.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Debug/DebugInfo.h"
#include "Engine/Input/InputInjection.h"
#include "support/InputDriver.h"

/// A run with the developer's overlay, a hall whose door waits for a key of the cellar and whose note collects a diary
/// fact, and the cellar itself.
class DebugFixture : public GameManagerFixture {
protected:
    DebugFixture() {
        WriteResource("References.json", R"({"$type": "Adv.References", "AdvActionsManager": "Actions",
                                             "AdvCursorsManager": "Input/Cursors"})");
        // Key runs Lamp as its follow-up, so executing Key marks both. Lamp is a switch that may
        // run more than once. Door waits for Key and Bell, of which only Key belongs to another
        // scene.
        WriteResource("Actions.json", R"({"$type": "Adv.advActionsManager", "SerializedActions": [
            {"$type": "Adv.advAction", "$name": "Bell", "_name": "Bell", "_sceneName": "Hall"},
            {"$type": "Adv.advAction", "$name": "Key", "_name": "Key", "_sceneName": "Cellar",
             "_executeActions": [{"Action": "#Lamp"}]},
            {"$type": "Adv.advAction", "$name": "Lamp", "_name": "Lamp", "_sceneName": "Cellar", "_bOnce": false,
             "_bSwitch": true},
            {"$type": "Adv.advAction", "$name": "Door", "_name": "Door", "_sceneName": "Hall",
             "_actionDependencies": [{"Action": "#Key"}, {"Action": "#Bell"}]},
            {"$type": "Adv.advAction", "$name": "Note", "_name": "Note", "_sceneName": "Hall"},
            {"$type": "Adv.advAction", "$name": "HOModeSelect", "_name": "HOModeSelect", "_sceneName": "Gate_Start"}]})");
        // Note collects from Facts_Hall and Bell from Letters, so the outline test can tell a
        // diary fact from an ordinary collected item.
        WriteResource("Facts_Hall.json", R"({"$type": "VX.Collection", "_name": "Facts_Hall", "Items": [
            {"$type": "VX.CollectionItem", "$name": "Note", "_name": "Note", "_collection": "Facts_Hall"}]})");
        WriteResource("Letters.json", R"({"$type": "VX.Collection", "_name": "Letters", "Items": [
            {"$type": "VX.CollectionItem", "$name": "Bell", "_name": "Bell", "_collection": "Letters"}]})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList",
            "Singletons": ["VX.GameManager", "Adv.ActionListManager", "VX.DebugInfo"]})");
        // Shadow has no zone; its sprite state waits for Lamp, which gives the hall a second
        // dependency on the cellar. The positions matter too, as the outline test expects
        // coordinates around Note's (600, 200).
        WriteScene("Hall", R"({"RootObject": {"sceneType": "GameLevel"}, "children": {
            "Camera": {"position": [640, 360, -10], "Camera": {}},
            "Bell": {"template": "Adventure/Zone", "position": [300, 400], "with": {"Action": "Actions#Bell"},
                     "advInteraction": {"Action": ".", "actions": [
                       {"$type": "Adv.advActionCollectItem", "collection": "Letters", "item": "Letters#Bell"}]}},
            "Door": {"template": "Adventure/Zone", "position": [900, 300], "with": {"Action": "Actions#Door"}},
            "Note": {"template": "Adventure/Zone", "position": [600, 200], "with": {"Action": "Actions#Note"},
                     "advInteraction": {"Action": ".", "actions": [
                       {"$type": "Adv.advActionCollectItem", "collection": "Facts_Hall", "item": "Facts_Hall#Note"}]}},
            "Shadow": {"advSpriteState": {"_actionDependencies": [{"Action": "Actions#Lamp"}]}}}})");
        WriteScene("Cellar", R"({"RootObject": {"sceneType": "GameLevel"}})");
    }

    // GoogleTest calls SetUp after all constructors have run, so a resource that a derived
    // constructor writes again replaces the one above before the game reads it.
    void SetUp() override { Start(); }

    bool IsCurrent(std::string_view name) { return game->GetCurrentLevelName() == name; }

    // Waits for the gameplay lock to go as well as for the level, since clicks made under the lock
    // can be ignored. The result of the wait is not returned, so callers check the state they rely
    // on.
    void GoTo(const std::string& level) {
        game->StartLevel(level, /*bFader=*/true, false, false, /*bUnloadAllPanels=*/true, false, false);
        StepUntil([&] { return IsCurrent(level) && !game->IsGameplayLocked(); });
    }

    void SetCheat(const char* name, bool on) { VX::CheatsManager::Instance()->SetCheatOn(name, on); }

    /// A click on an overlay widget, given as the overlay lays it out: from the screen's top left.
    void ClickOverlay(Engine::Rect rect) { hands.Click({rect.x + rect.width / 2, 720 - (rect.y + rect.height / 2)}); }

    /// Opens the developer panel and waits until it takes clicks.
    void OpenDebugPanel() {
        VX::GameScenesManager::Instance()->LoadPanel("Debug");
        // A loaded panel does not take clicks at once, hence the further half second.
        StepUntil([] { return VX::ScenesLoader::IsSceneLoaded("Debug"); });
        StepSeconds(0.5);
    }

    // The driver gets the game's own Step, so it can run frames while it clicks; the tests can
    // often check a result straight after the click.
    InputDriver hands{[this] { Step(); }};
};
