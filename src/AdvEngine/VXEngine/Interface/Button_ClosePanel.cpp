/*
 * Unloads, by name, the scene that holds the button, after a wait until the end of the frame.
 */
#include "AdvEngine/VXEngine/Interface/Button_ClosePanel.h"

#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(VX::Button_ClosePanel, VX::ButtonHandler);

namespace VX {

void Button_ClosePanel::OnButtonClick() {
    if (PlayerCursor::IsHided()) return;
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    // A repeated click on a panel that is already closing starts no second unload. A button
    // without a scene root passes this check.
    if (root && root->bClosing) return;
    StartRoutine(StartUnload());
}

Routine Button_ClosePanel::StartUnload() {
    // The click's other handlers still see the panel.
    co_await EndOfFrame();
    GameScenesManager::Instance()->UnloadByName(ScenesLoader::GetSceneName(&Owner()), /*force=*/false);
}

} // namespace VX
