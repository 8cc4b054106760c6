#pragma once

#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "support/GameTest.h"

/// A run that starts on an interface scene "Boot", with small level, zoom and panel scenes to move between, and a
/// log of the scene events in the order they came.
class SceneTest : public GameTest {
protected:
    using SceneType = VX::RootObject::SceneType;

    SceneTest();

    /// A scene whose top object carries a RootObject with these fields, and these children.
    void WriteRootScene(std::string_view name, std::string_view rootFields = "{}", std::string_view children = "{}");
    /// Launches on "Boot" and waits until the scene framework has settled.
    void Start();
    /// Records every scene event from now on, as "Event Scene".
    void RecordEvents();
    /// Loads through the game scenes manager and steps until the root has registered.
    Engine::Ref<VX::RootObject> LoadAndWait(const std::string& name, SceneType type = SceneType::GameLevel);
    static Engine::Ref<VX::RootObject> Root(std::string_view name) { return VX::ScenesLoader::GetLoadedScene(name); }
    static Engine::Ref<VX::GameScenesManager> Manager() { return VX::GameScenesManager::Instance(); }
    static Engine::Ref<VX::ScenesLoader> Loader() { return VX::ScenesLoader::Instance(); }

    std::vector<std::string> events;
};
