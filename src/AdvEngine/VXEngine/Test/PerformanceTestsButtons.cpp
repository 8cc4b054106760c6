/*
 * Starts and stops test runs from three developer buttons. Two of them work on the shared
 * TestsManager, which knows whether a run is in progress, so one button can serve as both start
 * and stop. The third leaves that manager alone: it makes an instance of a launcher prefab, gives
 * it scene names parsed from a text resource, and starts it.
 */
#include "AdvEngine/VXEngine/Test/PerformanceTestsButtons.h"

#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Test/TestsLauncher.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scenes/Scenes.h"

ENGINE_TYPE(VX::StartPerformanceTestsButton, Engine::Component, OnStartPerformanceTests);
ENGINE_TYPE(VX::StopPerformanceTestsButton, Engine::Component, OnPressStopPerformanceTestsButton);
ENGINE_TYPE(VX::StartPerformanceTestsFpsButton, Engine::Component, ScennesNameListAsset, OnStartPerformanceFpsTests);

namespace VX {

void StartPerformanceTestsButton::OnStartPerformanceTests() {
    const Ref<TestsManager> manager = TestsManager::Instance();
    if (!manager) return;
    if (manager->IsTestsStarted()) {
        // A press during a run is a stop: auto-play is switched off before the run ends, and the
        // panel stays open.
        if (const Ref<CheatsManager> cheats = CheatsManager::Instance())
            cheats->SetCheatOn(CheatsManager::AutoPlayCheat, false);
        manager->EndTests(true);
        return;
    }
    manager->StartPerformanceTests();
    const Ref<RootObject> panel = ScenesLoader::GetSceneRoot(&Owner());
    // A panel that is already closing is not asked to unload a second time.
    if (!panel || panel->bClosing) return;
    if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance())
        scenes->UnloadByName(ScenesLoader::GetSceneName(&Owner()), /*force=*/false);
}

void StopPerformanceTestsButton::OnPressStopPerformanceTestsButton() {
    const Ref<TestsManager> manager = TestsManager::Instance();
    if (manager && manager->IsTestsStarted()) manager->EndTests(true);
}

std::vector<std::string> StartPerformanceTestsFpsButton::SceneNames(std::string_view text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start < text.size()) {
        // With no newline left, `find` gives npos, which `min` cuts to the text's size. So the
        // last line needs no newline after it, and `start` then lies past the end and stops the
        // loop.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line(text.substr(start, end - start));
        start = end + 1;
        if (line.empty()) continue;
        // "Cave 01\tnotes" gives "Cave01"; a line without a tab is kept whole, less its spaces.
        line = line.substr(0, line.find('\t'));
        std::erase(line, ' ');
        names.push_back(std::move(line));
    }
    return names;
}

void StartPerformanceTestsFpsButton::OnStartPerformanceFpsTests() {
    const Ref<SceneObject> prefab = Resources::Load<SceneObject>("PerformanceTestsFps");
    if (!prefab) {
        Log::Error("StartPerformanceTestsFpsButton: tests template \"PerformanceTestsFps\" not found");
        return;
    }
    const Ref<SceneObject> instance = Instantiate(prefab);
    const Ref<TestsLauncher> launcher = instance ? instance->GetComponent<TestsLauncher>() : Ref<TestsLauncher>();
    if (!launcher) return;
    launcher->AutoWalkthrough = false;
    // The list is filled before `Initialize` and `StartTests`, so both find it in place; an
    // unreadable resource gives an empty list.
    launcher->SceneList = SceneNames(Resources::LoadText(ScennesNameListAsset).value_or(""));
    launcher->Initialize();
    launcher->StartTests();
    // The launcher has to outlive the scene it was started from, since its run loads other scenes.
    Scenes::KeepAcrossLoads(*instance);
}

} // namespace VX
