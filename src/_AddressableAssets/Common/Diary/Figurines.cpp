/*
 * Decides on the first frame whether the figurine buttons can be pressed, and closes a figurine's
 * panel by playing its animation before unloading its scene.
 */
#include "_AddressableAssets/Common/Diary/Figurines.h"

#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Motion/Animator.h"

ENGINE_TYPE(QV1::ButtonFigurines, Engine::Component, Figurines);
ENGINE_TYPE(QV1::qvFigurineInfo, Engine::Component, animator, CloseClick, ClosePanel);

namespace QV1 {

void ButtonFigurines::OnFirstFrame() {
    // Without a collection the buttons keep the state they already had.
    if (!Figurines) {
        Log::Error("Figurines collection not selected!");
        return;
    }
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    // The cheat alone is enough, with nothing collected; without a cheats manager the finds alone
    // decide.
    const bool enabled =
        (cheats && cheats->GetCheatOn(CheatsManager::BonusCheat)) || !Figurines->GetAllCollectedItems().empty();
    for (const Ref<ButtonBase>& button : Owner().GetComponents<ButtonBase>()) button->SetButtonEnabled(enabled);
}

void qvFigurineInfo::CloseClick() {
    // With no animator there is nothing to wait for, so the panel goes at once.
    if (!animator) {
        ClosePanel();
        return;
    }
    animator->SetBool("Closing", true);
    StartRoutine(CloseAfterAnimation());
}

Routine qvFigurineInfo::CloseAfterAnimation() {
    // Keeps the panel loaded for 2 seconds while it closes; an animation longer than that would be
    // cut off.
    co_await RealSeconds(ClosingSeconds);
    ClosePanel();
}

void qvFigurineInfo::ClosePanel() {
    const Ref<GameScenesManager> scenes = GameScenesManager::Instance();
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    if (scenes && root) scenes->UnloadByRoot(root, false);
}

} // namespace QV1
