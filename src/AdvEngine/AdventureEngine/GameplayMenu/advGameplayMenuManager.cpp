#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"

ENGINE_ENUM(Adv::advGameplayMenuManager::MenuMode, Adventure, Minigame, HO);
ENGINE_TYPE(Adv::advGameplayMenuManager, Engine::Component, mMenuComparer);

namespace Adv {

const advGameplayMenuManager::LoadedMenus* advGameplayMenuManager::GetLevelMenu(Ref<RootObject> level) const {
    if (!level) return nullptr;
    const auto found = LevelMenus.find(level);
    return found == LevelMenus.end() ? nullptr : &found->second;
}

void advGameplayMenuManager::ResetMenuComparer() {
    _currentMenuName.reset();
    if (mMenuComparer) Destroy(&mMenuComparer->Owner());
    mMenuComparer = nullptr;
    LevelMenus.clear();
}

Ref<SceneObject> advGameplayMenuManager::GetMenuRoot() const {
    return mMenuComparer ? Ref<SceneObject>(&mMenuComparer->Owner()) : nullptr;
}

void advGameplayMenuManager::ShowGameplayMenu(const std::string& newMenuName, Ref<RootObject> level, bool forceReload,
                                              bool visible, Ref<advInventoryManager> inventory, bool bHideInventory,
                                              MenuMode mode) {
    if (level) LevelMenus[level] = {newMenuName, inventory, bHideInventory, mode};
    const bool reload = forceReload || _currentMenuName != newMenuName;
    if (mMenuComparer && reload) {
        OnBeforeMenuUnload.Raise();
        mMenuComparer->LoadPanel(newMenuName);
        _currentMenuName = newMenuName;
    }
    SetMenuVisible(visible);
    OnMenuShowHandler.Raise(reload);
}

void advGameplayMenuManager::SetMenuVisible(bool visible) {
    const Ref<SceneObject> root = GetMenuRoot();
    if (!root || root->IsActiveSelf() == visible) return;
    OnBeforeVisibleChanged.Raise(visible);
    root->SetActive(visible);
}

} // namespace Adv
