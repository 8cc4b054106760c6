#pragma once

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "support/GameTest.h"

/// A run on a small interface scene "Boot" whose session has loaded its profiles.
class GameManagerFixture : public GameTest {
protected:
    GameManagerFixture() {
        WriteScene("Boot", R"({"RootObject": {"sceneType": "Interface"}})");
        WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": ["VX.GameManager"]})");
        WriteResource("CameraFadeSimple.json", R"({"FadeSimple": {"FadeInTime": 0.2, "FadeOutTime": 0.2}})");
    }

    /// Launches (or relaunches on the same data), and steps until the profile system has reported that it is ready.
    void Start(bool relaunch = false) {
        relaunch ? Relaunch() : Launch("Boot");
        game = VX::GameManager::Instance();
        StepUntil([this] { return game->AchievementsWorker() != nullptr; });
    }

    /// Loads the panel scene and steps until it is in.
    void OpenPanel(const char* scene) {
        VX::GameScenesManager::Instance()->LoadPanel(scene);
        ASSERT_TRUE(StepUntil([scene] { return VX::ScenesLoader::IsSceneLoaded(scene); }, 5)) << scene;
    }
    void ClosePanel(const char* scene) {
        VX::GameScenesManager::Instance()->UnloadByName(scene, false);
        ASSERT_TRUE(StepUntil([scene] { return !VX::ScenesLoader::IsSceneLoaded(scene); }, 5)) << scene;
    }

    /// A scene with a root of these fields, loaded inside the call.
    Engine::Ref<VX::RootObject> LoadRoot(std::string_view name, std::string_view rootFields = "{}") {
        return LoadScene(fmt::format(R"({{"RootObject": {}}})", rootFields), name)->GetComponent<VX::RootObject>();
    }

    /// The names of the active levels, oldest first.
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const Engine::Ref<VX::RootObject>& level : game->GameLevels()) {
            names.push_back(level ? level->Name() : "(gone)");
        }
        return names;
    }

    Engine::Ref<VX::GameManager> game;
};
