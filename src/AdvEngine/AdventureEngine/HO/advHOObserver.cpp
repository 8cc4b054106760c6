#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(Adv::advHOObserver, Engine::Component, game, HOAction, UsedInReplay);

namespace Adv {

const std::string& advHOObserver::SceneName() const {
    if (_SceneName.empty()) _SceneName = ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

std::string advHOObserver::GetMenuName() const {
    const Ref<advAdventureParams> params = vxApplication::AdventureParams();
    if (params && params->UseWideScreenGamelayMenu && vxApplication::IsWideScreen()) return "AdventureMenu_Wide";
    return "AdventureMenu";
}

Routine advHOObserver::ShowHOMenu() {
    co_await NextFrame();
    if (const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance()) {
        menus->ShowGameplayMenu(GetMenuName(), ScenesLoader::GetSceneRoot(&Owner()), /*forceReload=*/false,
                                /*visible=*/true, nullptr, /*bHideInventory=*/true,
                                advGameplayMenuManager::MenuMode::HO);
    }
}

void advHOObserver::ShowAdventureMenu() {
    if (const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance()) {
        menus->ShowGameplayMenu(GetMenuName(), ScenesLoader::GetSceneRoot(&Owner()), /*forceReload=*/false,
                                /*visible=*/true, nullptr, /*bHideInventory=*/false,
                                advGameplayMenuManager::MenuMode::Adventure);
    }
}

} // namespace Adv
