/*
 * Each of the three steps of a press stands alone: one whose manager is absent is skipped, and the
 * rest still run.
 */
#include "AdvEngine/VXEngine/Debug/CheatAutoButton.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(VX::CheatAutoButton, Engine::Component, CheatName, OnPressCheatButton);

namespace VX {

void CheatAutoButton::OnPressCheatButton() {
    if (const Ref<CheatsManager> cheats = CheatsManager::Instance()) cheats->SetCheatOn(CheatName, true);
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    // Leaves alone an unload already under way, so a second press does not ask for another. The
    // scene is unloaded under its root object's name.
    if (root && scenes && !ScenesLoader::HasUnloadUnderWay(root))
        scenes->UnloadByName(root->Owner().Name(), /*force=*/true);
    if (const Ref<GameManager> game = GameManager::Instance()) game->StartGame();
}

} // namespace VX
