/*
 * Writes a small set of scene files in the constructor, launches the engine on one of them, and
 * offers helpers that load further scenes and log loader events as text. The files exist before
 * Start launches on "Boot", so tests find them in place. RecordEvents appends to the shared events
 * list from callbacks that hold this fixture, so a test calls it before the action whose order it
 * wants to check.
 */
#include "SceneTest.h"

#include "AdvEngine/VXEngine/SceneManager/LevelLoader.h"
#include "AdvEngine/VXEngine/SceneManager/Operations/SceneOperation.h"

using namespace Engine;
using namespace VX;

SceneTest::SceneTest() {
    WriteRootScene("Boot", R"({"sceneType": "Interface"})");
    for (const char* level : {"Hall", "Library", "MainMenu"}) WriteRootScene(level);
    WriteRootScene("Hall_Desk", R"({"IsZoomWindow": true})");
    WriteRootScene("Pause", R"({"sceneType": "Interface"})");
    WriteRootScene("Notice", R"({"sceneType": "Interface", "BackgroundNotification": true})");
    WriteResource("CameraFadeSimple.json", R"({"FadeSimple": {}})");
    WriteResource("SingletonsList.json", R"({"$type": "SingletonsList", "Singletons": []})");
}

void SceneTest::WriteRootScene(std::string_view name, std::string_view rootFields, std::string_view children) {
    // The doubled braces are fmt's escape for literal ones, so WriteRootScene("Hall") with its
    // defaults writes {"RootObject": {}, "children": {}}.
    WriteScene(name, fmt::format(R"({{"RootObject": {}, "children": {}}})", rootFields, children));
}

void SceneTest::Start() {
    Launch("Boot");
    Manager();
    Step(2);
}

void SceneTest::RecordEvents() {
    const auto record = [this](std::string event) {
        // The handler copies event because it runs after record has returned and its parameter is
        // gone; a reference here would dangle.
        return [this, event](Ref<RootObject> root) { events.push_back(event + " " + root->Name()); };
    };
    const auto recordOperation = [this](std::string event) {
        return [this, event](std::shared_ptr<SceneOperationBase> operation) {
            events.push_back(event + " " + operation->SceneName);
        };
    };
    const auto recordName = [this](std::string event) {
        return [this, event](std::string name) { events.push_back(event + " " + name); };
    };
    ScenesLoader::OnSceneStartUnload.Add(record("StartUnload"));
    ScenesLoader::OnUnloadOperationCreated.Add(
        [this](Ref<RootObject> root, std::shared_ptr<SceneOperation>) { events.push_back("Created " + root->Name()); });
    ScenesLoader::OnLevelLoadStart.Add(
        [this](std::string name, SceneType, bool) { events.push_back("LevelLoadStart " + name); });
    ScenesLoader::OnSceneLoadStart.Add(recordOperation("LoadStart"));
    ScenesLoader::OnSceneLoad.Add(record("Load"));
    ScenesLoader::OnGameLevelSceneLoad.Add(record("LevelLoad"));
    ScenesLoader::OnScenePostLoad.Add(record("PostLoad"));
    ScenesLoader::OnSceneLoadEnd.Add(recordOperation("LoadEnd"));
    ScenesLoader::OnSceneUnload.Add(record("Unload"));
    ScenesLoader::OnGameLevelSceneUnload.Add(record("LevelUnload"));
    ScenesLoader::OnScenePostUnload.Add(record("PostUnload"));
    LevelLoader::OnWaitBegin.Add([this](std::string name, bool) { events.push_back("WaitBegin " + name); });
    LevelLoader::OnEndFadeLoad.Add(recordName("EndFadeLoad"));
    LevelLoader::OnWaitEnd.Add(recordName("WaitEnd"));
}

Ref<RootObject> SceneTest::LoadAndWait(const std::string& name, SceneType type) {
    Manager()->Load(name, /*isAdditive=*/true, /*manualRun=*/false, type, /*sync=*/false);
    // The load is asynchronous, so frames have to pass before the root registers. The outcome of
    // the wait is not checked here: if the root does not come in time, the caller gets whatever
    // Root finds.
    StepUntil([&] { return bool(Root(name)); });
    return Root(name);
}
