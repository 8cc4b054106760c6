/*
 * Works out the menu name of a level and asks advGameplayMenuManager to show it on the first
 * frame. The minigame events are subscribed in OnCreate, so a selection made before that frame is
 * already known when OnFirstFrame reads the flag. Nothing here reads the flag again, so a later
 * change of it neither shows nor hides a menu by itself.
 */
#include "AdvEngine/AdventureEngine/GameplayMenu/advMenuSelector.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/Minigames/Base/MinigameMenuSelector.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(Adv::advMenuSelector, Engine::Component, MenuName, Inventory);

namespace Adv {

std::string advMenuSelector::GetMenuName() const {
    const Ref<advAdventureParams> params = vxApplication::AdventureParams();
    // Both the game's setting and the screen must agree: "AdventureMenu" then becomes
    // "AdventureMenu_Wide". Without parameters the plain name is used.
    if (params && params->UseWideScreenGamelayMenu && vxApplication::IsWideScreen()) return MenuName + "_Wide";
    return MenuName;
}

void advMenuSelector::OnMinigameMenuSelected() { bMinigameMenuSelected = true; }

void advMenuSelector::OnMinigameMenuUnselected() { bMinigameMenuSelected = false; }

void advMenuSelector::OnCreate() {
    Minigames::MinigameMenuSelector::OnMinigameSelected.Add(this, &advMenuSelector::OnMinigameMenuSelected);
    Minigames::MinigameMenuSelector::OnMinigameUnselected.Add(this, &advMenuSelector::OnMinigameMenuUnselected);
}

void advMenuSelector::OnDestroy() {
    Minigames::MinigameMenuSelector::OnMinigameSelected.Remove(this, &advMenuSelector::OnMinigameMenuSelected);
    Minigames::MinigameMenuSelector::OnMinigameUnselected.Remove(this, &advMenuSelector::OnMinigameMenuUnselected);
}

void advMenuSelector::OnFirstFrame() {
    if (bMinigameMenuSelected || MenuName.empty()) return;
    // The default is written back to the field, so it stays set after this call.
    if (!Inventory) Inventory = advInventoryManager::GetInstance();
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    if (!menus) return;
    // Without a forced reload, a level that uses the panel already shown keeps it.
    menus->ShowGameplayMenu(GetMenuName(), ScenesLoader::GetSceneRoot(&Owner()), /*forceReload=*/false,
                            /*visible=*/true, Inventory, /*bHideInventory=*/false,
                            advGameplayMenuManager::MenuMode::Adventure);
}

} // namespace Adv
