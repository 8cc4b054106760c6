#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace VX {
class RootObject;
}

namespace Adv {

class MenuComparer_v2;
class advInventoryManager;

/// Decides which gameplay menu (the HUD) each level shows, and in which mode.
class advGameplayMenuManager : public SingletonMB<advGameplayMenuManager> {
public:
    enum class MenuMode { Adventure = 1, Minigame = 2, HO = 3 };

    /// The menu a level showed last.
    struct LoadedMenus {
        std::string MenuName;
        Ref<advInventoryManager> Inventory;
        bool bHideInventory = false;
        MenuMode mode = MenuMode::Adventure;
    };

    static inline StaticEvent<> OnBeforeMenuUnload;
    static inline StaticEvent<> OnBeforeModeChange;
    static inline StaticEvent<bool> OnBeforeVisibleChanged;
    static inline StaticEvent<bool> OnMenuShowHandler;

    Ref<MenuComparer_v2> mMenuComparer;

    /// Null for a missing root or a level without a record.
    const LoadedMenus* GetLevelMenu(Ref<RootObject> level) const;
    /// Forgets the current menu, destroys the comparer's object and the menus kept per level.
    void ResetMenuComparer();
    void ShowGameplayMenu(const std::string& newMenuName, Ref<RootObject> level, bool forceReload, bool visible,
                          Ref<advInventoryManager> inventory, bool bHideInventory, MenuMode mode);

    /// Shows or hides the gameplay menu's root; nothing when it is already so.
    void SetMenuVisible(bool visible);

    /// The object under which the gameplay menu is shown: the comparer's; none before a comparer is set.
    Ref<SceneObject> GetMenuRoot() const;

    /// Null after a reset.
    const std::optional<std::string>& CurrentMenuName() const { return _currentMenuName; }

private:
    std::optional<std::string> _currentMenuName = std::string();
    std::map<Ref<RootObject>, LoadedMenus> LevelMenus;
};

} // namespace Adv
