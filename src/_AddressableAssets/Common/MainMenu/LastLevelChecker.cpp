#include "_AddressableAssets/Common/MainMenu/LastLevelChecker.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(QV1::LastLevelChecker, Engine::Component);

namespace QV1 {
namespace {

// A way out of the close-up to a location of its own.
bool LeadsOut(const Ref<Adv::advActionMB>& zone, const std::string& zoomName) {
    const Ref<Adv::advAction> action = zone->Action();
    return action && action->bMove() && !action->bMoveZoom() && action->CanExecute() &&
           action->MoveToSceneName() != zoomName;
}

} // namespace

// From its creation, so that a close-up that loads in the same frame is heard.
void LastLevelChecker::OnCreate() { VX::GameManager::OnZoomLoaded.Add(this, &LastLevelChecker::HandleZoomLoaded); }

void LastLevelChecker::OnDestroy() { VX::GameManager::OnZoomLoaded.Remove(this, &LastLevelChecker::HandleZoomLoaded); }

// The session announces the zoom window; the close-up is the scene it belongs to.
void LastLevelChecker::HandleZoomLoaded(Ref<SceneObject> zoomWindow) {
    const Ref<VX::RootObject> root = VX::ScenesLoader::GetSceneRoot(zoomWindow);
    if (!root) return;
    const Ref<SceneObject> zoomRoot = &root->Owner();
    if (!IsMainLocation(zoomRoot)) RepairMainLocation(zoomRoot);
}

bool LastLevelChecker::IsMainLocation(Ref<SceneObject> zoomRoot) {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    if (!game) return true;
    return std::ranges::any_of(game->GameLevels(), [&](const Ref<VX::RootObject>& level) {
        return !level || Ref<SceneObject>(&level->Owner()) != zoomRoot;
    });
}

void LastLevelChecker::RepairMainLocation(Ref<SceneObject> zoomRoot) {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    if (!game || game->IsSingleLevelMode() || !zoomRoot) return;
    const std::string zoomName = zoomRoot->Name();
    for (const Ref<Adv::advActionMB>& zone : zoomRoot->GetComponentsInChildren<Adv::advActionMB>()) {
        if (!LeadsOut(zone, zoomName)) continue;
        // The first way out only: one level change, not one per exit.
        const std::string level = zone->Action()->MoveToSceneName();
        game->SetLastLevelName(level);
        if (const Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
            scenes->UnloadAllScenes(/*isUnloadMenu=*/true);
        game->StartLevel(level, /*bFader=*/false, /*bWindowZoom=*/false, /*bZoom=*/false, /*bUnloadAllPanels=*/true,
                         /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
        return;
    }
}

} // namespace QV1
