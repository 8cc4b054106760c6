/*
 * Marks the application as loaded at creation and raises OnMainMenuStart on the first frame.
 */
#include "_AddressableAssets/Common/MainMenu.h"

#include "AdvEngine/VXEngine/Application/vxApplication.h"

ENGINE_TYPE(QV1::MainMenu, Engine::Component);

namespace QV1 {

void MainMenu::OnCreate() { vxApplication::SetIsAppLoaded(true); }

void MainMenu::OnFirstFrame() { OnMainMenuStart.Raise(); }

} // namespace QV1
