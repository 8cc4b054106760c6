#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <map>
#include <optional>
#include <string>

namespace VX {
class RootObject;
class qvBackZoneDisabler;
} // namespace VX

namespace Adv {

class MenuComparer_v2;
class advGameplayMenu;
class advInventoryManager;

/// Decides which gameplay menu (the HUD) is shown, in which mode, with which inventory, whether the HUD is visible,
/// and which menu each open level had, so that going back to a level brings its menu back. The menu panels themselves
/// are put on screen by the comparer, loaded from the resource "MenuComparer".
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

    /// Before the current menu is replaced.
    static inline StaticEvent<> OnBeforeMenuUnload;
    /// Before the menu switches to another mode.
    static inline StaticEvent<> OnBeforeModeChange;
    /// Before the HUD is shown or hidden, with the new visibility.
    static inline StaticEvent<bool> OnBeforeVisibleChanged;
    /// A shown HUD was (re)loaded (true) or must be refreshed (false).
    static inline StaticEvent<bool> OnMenuShowHandler;

    Ref<MenuComparer_v2> mMenuComparer;
    /// The controller of the levels' own back zones, where the front end provides one.
    Ref<qvBackZoneDisabler> mZoneController;

    /// Shows the named menu for a level (the current level when none) in a mode; see the class comment.
    void ShowGameplayMenu(const std::string& newMenuName, Ref<RootObject> level, bool forceReload, bool visible,
                          Ref<advInventoryManager> inventory, bool bHideInventory, MenuMode mode);
    /// Creates the comparer from its resource when there is none.
    void LoadComparerMenu();
    /// Forgets the current menu, destroys the comparer's object and the menus kept per level.
    void ResetMenuComparer();

    /// Shows or hides the HUD root; nothing when it is already so.
    void SetMenuVisible(bool visible);
    /// Shows or hides the HUD by its camera, keeping the root active; always announces the change.
    void SetMenuVisible2(bool visible);
    /// Hands the inventory (the default one when none) to every strip and shows or hides the strips.
    void SetInventory(Ref<advInventoryManager> inventory, bool visible);
    void SetInventoryVisible(bool visible);
    void SetAdventureMode(bool bReload);
    void SetMinigameMode(bool bReload);
    void SetHOMode(bool bReload);

    /// Opens every docking pane of the HUD for that many seconds.
    void OpenDockingPane(float standTime);
    /// Closes every docking pane that the player has not locked open.
    void CloseDockingPane();

    /// The HUD root object: the comparer's root, or none.
    Ref<SceneObject> GetGameplayMenuRoot() const;
    /// The same as GetGameplayMenuRoot.
    Ref<SceneObject> GetMenuRoot() const { return GetGameplayMenuRoot(); }
    /// Null for a missing level or a level without a record.
    const LoadedMenus* GetLevelMenu(Ref<RootObject> level) const;

    /// Null after a reset.
    const std::optional<std::string>& CurrentMenuName() const { return _currentMenuName; }
    /// The menu panel now shown; logs an error without a comparer.
    Ref<advGameplayMenu> CurrentMenu() const;
    Ref<MenuComparer_v2> GetMenuComparer() const { return mMenuComparer; }
    Ref<qvBackZoneDisabler> GetZoneController() const { return mZoneController; }

private:
    enum class Switch { Adventure, Minigame, HO };

    void OnFirstFrame() override;
    void OnDestroy() override;
    void SetMode(Switch target, bool bReload, const char* operation);
    void HandleLevelDeactivated(Ref<RootObject> level, bool bZoom);
    void HandleAllLevelsDeactivated();
    void HandleSceneUnload(Ref<RootObject> root);
    void HandleProfileDeleted(std::string profile);
    void HandleCheat(std::string name, bool bOn);

    std::optional<std::string> _currentMenuName = std::string();
    std::map<Ref<RootObject>, LoadedMenus> LevelMenus;
    std::string mPrevProfile;
    bool subscribed_ = false;
};

} // namespace Adv
