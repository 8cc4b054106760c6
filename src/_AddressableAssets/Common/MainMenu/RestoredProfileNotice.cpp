/*
 * At its first frame, asks the profile savers which files were restored and opens the notice panel
 * if there are any; an empty answer leaves the menu as it is.
 */
#include "_AddressableAssets/Common/MainMenu/RestoredProfileNotice.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"

ENGINE_TYPE(QV1::RestoredProfileNotice, Engine::Component);

namespace QV1 {

void RestoredProfileNotice::OnFirstFrame() {
    if (VX::ProfileSavers_Base::TakeRestoredFiles().empty()) return;
    if (const Ref<VX::GameScenesManager> scenes = VX::GameScenesManager::Instance())
        scenes->LoadPanel("ProfileRestored", /*manualRunOperation=*/false);
}

} // namespace QV1
