/*
 * Closes or hides the zoom whose scene bears the name of the button's topmost object, in place of
 * raising OnButtonClick as the base does.
 */
#include "AdvEngine/VXEngine/Interface/Button_CloseZoom.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(VX::Button_CloseZoom, VX::ButtonClickable, Hide);

namespace VX {

void Button_CloseZoom::OnClick() {
    if (PlayerCursor::IsHided()) return;
    const std::string scene = Owner().Root()->Name();
    // A click on a zoom that is not loaded does nothing.
    if (!ScenesLoader::IsSceneLoaded(scene)) return;
    const Ref<GameManager> game = GameManager::Instance();
    if (Hide) {
        game->SetZoomVisible(scene, false);
    } else {
        game->CloseZoom(scene, /*instant=*/true);
    }
}

} // namespace VX
