/*
 * Changes the gameplay menu as the observer on the same object reports its progress. OnCreate
 * subscribes to two of the observer's events: activation with a possible win brings the minigame's
 * menu, and the moment before the win brings the level's menu back. With no observer or an empty
 * MenuName the menus are left alone.
 */
#include "AdvEngine/Minigames/Base/MinigameMenuSelector.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advMenuSelector.h"
#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(Minigames::MinigameMenuSelector, Engine::Component, MenuName, Inventory, HideInventory, Mode);

namespace Minigames {

void MinigameMenuSelector::OnCreate() {
    MyObserver = Owner().GetComponent<MinigameObserver>();
    if (!MyObserver) return;
    MyObserver->OnMinigameActivatedAndCanWin.Add(this, &MinigameMenuSelector::MyObserver_OnMinigameActivatedAndCanWin);
    MyObserver->OnBeforeMinigameWin.Add(this, &MinigameMenuSelector::MyObserver_OnBeforeMinigameWin);
}

void MinigameMenuSelector::OnDestroy() {
    if (!MyObserver) return;
    MyObserver->OnMinigameActivatedAndCanWin.Remove(this,
                                                    &MinigameMenuSelector::MyObserver_OnMinigameActivatedAndCanWin);
    MyObserver->OnBeforeMinigameWin.Remove(this, &MinigameMenuSelector::MyObserver_OnBeforeMinigameWin);
}

std::string MinigameMenuSelector::GetMenuName() const {
    const Ref<advAdventureParams> params = vxApplication::AdventureParams();
    // For example, "AdventureMenu" becomes "AdventureMenu_Wide" when the parameter is set and the
    // screen is wide.
    if (params && params->UseWideScreenGamelayMenu && vxApplication::IsWideScreen()) return MenuName + "_Wide";
    return MenuName;
}

bool MinigameMenuSelector::IsAHO(Ref<MinigameObserver> observer) { return observer && observer->IsAHO(); }

void MinigameMenuSelector::MyObserver_OnMinigameActivatedAndCanWin(Ref<MinigameObserver> /*observer*/) {
    if (MenuName.empty()) return;
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    if (!menus) return;
    menus->ShowGameplayMenu(GetMenuName(), ScenesLoader::GetSceneRoot(&Owner()), /*forceReload=*/false,
                            /*visible=*/true, Inventory, HideInventory, Mode);
    OnMinigameSelected.Raise();
}

void MinigameMenuSelector::MyObserver_OnBeforeMinigameWin(Ref<MinigameObserver> /*observer*/) {
    if (MenuName.empty()) return;
    // The loop runs over a copy because the list is shared, and observers add and remove
    // themselves. This observer is left out of the test: the event comes before its MinigameAction
    // is executed, so it may still look playable itself.
    for (const Ref<MinigameObserver>& other : std::vector(MinigameObserver::GetObserversList())) {
        // A further minigame that can be played and won at once keeps the minigame menu.
        if (other && other != MyObserver && !IsAHO(other) && other->CanActivateMinigame() && other->CanWinMinigame()) {
            // OnMinigameUnselected is not raised on this way out, as the menu has not changed.
            return;
        }
    }
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&Owner());
    if (!root) {
        Log::Error(Owner().Name() + ": MinigameMenuSelector:: MyObserver_OnBeforeMinigameWin: root == null!", this);
        return;
    }
    // The menu's name and inventory come from the level's selector under the scene root, not from
    // this component's own fields.
    const Ref<advMenuSelector> level = root->Owner().GetComponentInChildren<advMenuSelector>();
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    if (!level || !menus) return;
    menus->ShowGameplayMenu(level->GetMenuName(), root, /*forceReload=*/false, /*visible=*/true, level->Inventory,
                            /*bHideInventory=*/false, advGameplayMenuManager::MenuMode::Adventure);
    OnMinigameUnselected.Raise();
}

} // namespace Minigames
