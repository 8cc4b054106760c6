/*
 * Loads a panel by its scene name on the first frame and unloads it by the same name on
 * destruction, so the name must not change in between; without a scenes manager either step is
 * skipped.
 */
#include "_AddressableAssets/Common/Scripts/RunPerformanceTest.h"

#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

ENGINE_TYPE(QV2::RunPerformanceTest, Engine::Component, PerformanceTestSceneName);

namespace QV2 {

void RunPerformanceTest::OnFirstFrame() {
    if (const Engine::Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
        scenes->LoadPanel(PerformanceTestSceneName);
}

void RunPerformanceTest::OnDestroy() {
    if (const Engine::Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
        scenes->UnloadByName(PerformanceTestSceneName, /*force=*/true);
}

} // namespace QV2
