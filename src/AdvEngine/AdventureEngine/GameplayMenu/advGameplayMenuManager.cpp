/*
 * Turns a request for a menu into a loaded panel, a visible HUD, an inventory and a mode, and
 * remembers the request per level. ShowGameplayMenu is the main path: it makes the comparer on
 * demand, has the panel loaded through GameScenesManager, and only then applies inventory and
 * mode, because both act on the panel the comparer holds at that moment. _currentMenuName decides
 * whether a panel must be loaded at all. The handlers subscribed in OnFirstFrame drop names and
 * records once their level, scene or profile is gone.
 */
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"

#include "AdvEngine/AdventureEngine/Actions/InventoryEffect.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/Interface/DockingPane/advDockingPane.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/Platforms/Android/Mobile/qvBackZoneDisabler.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Canvas.h"

ENGINE_ENUM(Adv::advGameplayMenuManager::MenuMode, Adventure, Minigame, HO);
ENGINE_TYPE(Adv::advGameplayMenuManager, Engine::Component);

namespace Adv {
namespace {

/// The developer cheat that hides the interface by scaling the HUD to nothing.
constexpr const char* kHideInterfaceCheat = "qxjzv";

/// Menus that share one panel with another name; a wide-screen variant shares the wide panel.
std::string PanelName(const std::string& menuName) {
    constexpr std::string_view kWide = "_Wide";
    if (menuName.ends_with(kWide) && menuName.size() > kWide.size()) {
        // The suffix is taken off, the rest mapped, and the suffix put back: "MinigameMenu_Wide"
        // becomes "MinigameMenu", then "AdventureMenu", then "AdventureMenu_Wide". The size check
        // leaves a bare "_Wide" as it is.
        return PanelName(menuName.substr(0, menuName.size() - kWide.size())) + std::string(kWide);
    }
    if (menuName == "MinigameMenu") return "AdventureMenu";
    if (menuName == "CompMGMenu") return "CompMenu";
    return menuName;
}

} // namespace

void advGameplayMenuManager::OnFirstFrame() {
    if (!mZoneController) mZoneController = Owner().GetOrAddComponent<qvBackZoneDisabler>();
    // Lets OnDestroy tell whether the handlers were ever added, since the object can be destroyed
    // before its first frame.
    subscribed_ = true;
    GameManager::OnLevelDeactivated.Add(this, &advGameplayMenuManager::HandleLevelDeactivated);
    GameManager::OnAllLevelsDeactivated.Add(this, &advGameplayMenuManager::HandleAllLevelsDeactivated);
    ScenesLoader::OnSceneUnload.Add(this, &advGameplayMenuManager::HandleSceneUnload);
    Profile::OnProfileDeleted.Add(this, &advGameplayMenuManager::HandleProfileDeleted);
    CheatsManager::OnCheat.Add(this, &advGameplayMenuManager::HandleCheat);
}

void advGameplayMenuManager::OnDestroy() {
    if (subscribed_) {
        GameManager::OnLevelDeactivated.Remove(this, &advGameplayMenuManager::HandleLevelDeactivated);
        GameManager::OnAllLevelsDeactivated.Remove(this, &advGameplayMenuManager::HandleAllLevelsDeactivated);
        ScenesLoader::OnSceneUnload.Remove(this, &advGameplayMenuManager::HandleSceneUnload);
        Profile::OnProfileDeleted.Remove(this, &advGameplayMenuManager::HandleProfileDeleted);
        CheatsManager::OnCheat.Remove(this, &advGameplayMenuManager::HandleCheat);
    }
    SingletonMB::OnDestroy();
}

void advGameplayMenuManager::ShowGameplayMenu(const std::string& newMenuName, Ref<RootObject> level, bool forceReload,
                                              bool visible, Ref<advInventoryManager> inventory, bool bHideInventory,
                                              MenuMode mode) {
    const std::string panelName = PanelName(newMenuName);
    // Panel names are compared, not menu names: going from "AdventureMenu" to "MinigameMenu" keeps
    // the panel and only switches its mode. After a reset the optional holds nothing, which
    // differs from any name, so the next call loads.
    const bool changed = forceReload || _currentMenuName != panelName;
    bool loaded = false;
    if (changed) {
        // The name is an empty string at the start and missing after a reset; in both cases there
        // is no menu to announce as leaving.
        if (_currentMenuName && !_currentMenuName->empty()) {
            OnBeforeMenuUnload.Raise();
            // With a comparer, its LoadPanel removes the old panel itself. Only without one is the
            // old menu unloaded as a scene by its name.
            if (!mMenuComparer) {
                if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
                    scenes->UnloadByName(*_currentMenuName, /*force=*/false);
                }
            }
        }
        // An empty name loads nothing and leaves _currentMenuName alone; visibility, inventory and
        // mode are still applied below to whatever panel is there.
        if (!panelName.empty()) {
            LoadComparerMenu();
            if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) scenes->LoadPanel(panelName);
            advInventoryManager::GetInstance();
            _currentMenuName = panelName;
            mPrevProfile = Profile::GetSelectedProfile();
            loaded = true;
        }
    }
    if (visible) {
        // The HUD is made visible before OnMenuShowHandler is raised, so its listeners find the
        // root active.
        SetMenuVisible(true);
        bool reloaded = loaded;
        const std::string profile = Profile::GetSelectedProfile();
        // A kept panel still counts as reloaded when the profile has changed, because what it
        // shows belongs to the old one. If the panel stays and the profile goes from "P1" to "P2",
        // `loaded` is false but listeners get true, provided there is a comparer. In temporary
        // profile mode this happens at every show, even under the same profile name.
        if (profile != mPrevProfile || (!loaded && Profile::TempProfileMode())) {
            mPrevProfile = profile;
            reloaded = loaded || mMenuComparer;
        }
        OnMenuShowHandler.Raise(reloaded);
    }
    SetInventory(inventory, !bHideInventory);
    // `changed` goes in as bReload, so a newly loaded panel gets its first mode without
    // OnBeforeModeChange being raised.
    switch (mode) {
    case MenuMode::HO: SetHOMode(changed); break;
    case MenuMode::Minigame: SetMinigameMode(changed); break;
    case MenuMode::Adventure: SetAdventureMode(changed); break;
    }
    if (!level) {
        if (const Ref<GameManager> game = GameManager::Instance()) level = game->GetCurrentLevel();
    }
    if (!level || !_currentMenuName || _currentMenuName->empty()) return;
    // The panel name is stored, not the name asked for: "MinigameMenu" is kept as "AdventureMenu",
    // and `mode` preserves the difference. The inventory is stored as it was passed, so a null one
    // still means the default when the record is used again. An earlier record of the level is
    // overwritten.
    LevelMenus[level] = {*_currentMenuName, inventory, bHideInventory, mode};
}

void advGameplayMenuManager::LoadComparerMenu() {
    if (mMenuComparer) return;
    const Ref<SceneObject> prefab = Resources::Load<SceneObject>("MenuComparer");
    if (!prefab) {
        Log::Error("Cann't load MenuComparer form resource MenuComparer.prefab");
        return;
    }
    // The comparer lives under this object, and the HUD root that it creates lives under the
    // comparer, so destroying the comparer's object takes the whole HUD with it.
    const Ref<SceneObject> comparer = Instantiate(prefab, Placement{.parent = &Owner()});
    mMenuComparer = comparer ? comparer->GetComponent<MenuComparer_v2>() : nullptr;
}

void advGameplayMenuManager::ResetMenuComparer() {
    _currentMenuName.reset();
    if (mMenuComparer) Destroy(&mMenuComparer->Owner());
    // Cleared at once, so that the next LoadComparerMenu builds a new comparer without waiting for
    // the old object to go.
    mMenuComparer = nullptr;
    LevelMenus.clear();
}

void advGameplayMenuManager::SetMenuVisible(bool visible) {
    const Ref<SceneObject> root = GetGameplayMenuRoot();
    if (!root || root->IsActiveSelf() == visible) return;
    // Raised before the root is switched, so listeners can still work with the old state. The
    // early return above means they hear of real changes only.
    OnBeforeVisibleChanged.Raise(visible);
    InventoryEffect::SetEffectActive(visible);
    root->SetActive(visible);
}

void advGameplayMenuManager::SetMenuVisible2(bool visible) {
    const Ref<SceneObject> root = GetGameplayMenuRoot();
    if (!root) return;
    OnBeforeVisibleChanged.Raise(visible);
    InventoryEffect::SetEffectActive(visible);
    const Ref<Camera> camera = root->GetComponentInChildren<Camera>();
    if (!camera) return;
    camera->SetEnabled(visible);
    // A canvas whose camera is off would fall back to drawing over the screen; it goes with its camera.
    for (const Ref<UI::Canvas>& canvas : root->GetComponentsInChildren<UI::Canvas>(Inactive::Include)) {
        // Only canvases drawn by this camera follow it; the others in the HUD keep their own
        // enabled state.
        if (canvas->WorldCamera == camera) canvas->SetEnabled(visible);
    }
}

void advGameplayMenuManager::SetInventory(Ref<advInventoryManager> inventory, bool visible) {
    if (!inventory) inventory = advInventoryManager::GetInstance();
    if (inventory) {
        // The loop walks a copy of the shared list, so strips that join or leave the list during
        // these calls cannot upset the iteration.
        for (const Ref<advInventoryVisual_Base>& strip :
             std::vector(advInventoryVisual_Base::mAdvInventoryVisualList())) {
            if (!strip) continue;
            strip->SetNewInventory(inventory);
            // The object around the strip is switched, not the strip itself. The panel's own
            // Inventory part follows separately in SetInventoryVisible.
            if (const Ref<SceneObject> parent = strip->Owner().Parent()) parent->SetActive(visible);
        }
    }
    SetInventoryVisible(visible);
}

// The wish is not stored anywhere: without a comparer or a panel it is logged and lost.
// ShowGameplayMenu therefore applies it after the panel has been loaded.
void advGameplayMenuManager::SetInventoryVisible(bool visible) {
    if (!mMenuComparer) {
        Log::Error("advGameplayMenuManager:: SetInventoryVisible: mMenuComparer == null!", &Owner());
        return;
    }
    const Ref<advGameplayMenu> menu = mMenuComparer->CurrentGameplayMenu();
    if (!menu) {
        Log::Error("advGameplayMenuManager:: SetInventoryVisible: CurrentGameplayMenu == null!", &Owner());
        return;
    }
    menu->SetInventoryVisible(visible);
}

void advGameplayMenuManager::SetAdventureMode(bool bReload) { SetMode(Switch::Adventure, bReload, "SetAdventureMode"); }

void advGameplayMenuManager::SetMinigameMode(bool bReload) { SetMode(Switch::Minigame, bReload, "SetMinigameMode"); }

void advGameplayMenuManager::SetHOMode(bool bReload) { SetMode(Switch::HO, bReload, "SetHOMode"); }

void advGameplayMenuManager::SetMode(Switch target, bool bReload, const char* operation) {
    if (!mMenuComparer) {
        Log::Error(fmt::format("advGameplayMenuManager:: {}: mMenuComparer == null!", operation), &Owner());
        return;
    }
    const Ref<advGameplayMenu> menu = mMenuComparer->CurrentGameplayMenu();
    if (!menu) {
        Log::Error(fmt::format("advGameplayMenuManager:: {}: CurrentGameplayMenu == null!", operation), &Owner());
        return;
    }
    using Modes = advGameplayMenu::Modes;
    const Modes mode = target == Switch::Adventure  ? Modes::Adventure
                       : target == Switch::Minigame ? Modes::Minigames
                                                    : Modes::HO;
    // Raised while CurrentMode still holds the old mode, so a listener can read what is being
    // left. A fresh panel is in mode None and would differ from any target, which is why a reload
    // is kept out of this test.
    if (!bReload && menu->CurrentMode != mode) OnBeforeModeChange.Raise();
    // Runs even when the mode stays the same, so that the parts are set again; in minigame mode
    // this also re-reads the number of difficulties.
    switch (target) {
    case Switch::Adventure: menu->SetAdventureMode(); break;
    case Switch::Minigame: menu->SetMinigameMode(); break;
    case Switch::HO: menu->SetHOMode(); break;
    }
}

void advGameplayMenuManager::OpenDockingPane(float standTime) {
    const Ref<SceneObject> root = GetGameplayMenuRoot();
    if (!root) return;
    // Inactive panes are included, so a pane hidden along with its part of the HUD is opened as
    // well.
    for (const Ref<advDockingPane>& pane : root->GetComponentsInChildren<advDockingPane>(Inactive::Include)) {
        pane->SetOpened(true, standTime);
    }
}

void advGameplayMenuManager::CloseDockingPane() {
    const Ref<SceneObject> root = GetGameplayMenuRoot();
    if (!root) return;
    for (const Ref<advDockingPane>& pane : root->GetComponentsInChildren<advDockingPane>(Inactive::Include)) {
        // The open time is reset for locked panes too; the lock only prevents the closing.
        pane->ResetOpenTime();
        if (!pane->Locked()) pane->SetOpened(false, 0);
    }
}

Ref<SceneObject> advGameplayMenuManager::GetGameplayMenuRoot() const {
    // A comparer without a root name never creates a root, so it counts here as having no HUD.
    if (!mMenuComparer || mMenuComparer->rootSceneName.empty()) return nullptr;
    return mMenuComparer->GetMenuBaseRoot();
}

const advGameplayMenuManager::LoadedMenus* advGameplayMenuManager::GetLevelMenu(Ref<RootObject> level) const {
    if (!level) return nullptr;
    const auto found = LevelMenus.find(level);
    // The pointer leads into LevelMenus. It is valid until the record is erased by a level's
    // deactivation or by ResetMenuComparer, and a later ShowGameplayMenu for the same level
    // rewrites the record in place.
    return found == LevelMenus.end() ? nullptr : &found->second;
}

Ref<advGameplayMenu> advGameplayMenuManager::CurrentMenu() const {
    if (!mMenuComparer) {
        Log::Error("advGameplayMenuManager:: GetCurrentGameplayMenu: mMenuComparer == null!", &Owner());
        return nullptr;
    }
    return mMenuComparer->CurrentGameplayMenu();
}

// A level that never had a record, or a null one, simply erases nothing.
void advGameplayMenuManager::HandleLevelDeactivated(Ref<RootObject> level, bool /*bZoom*/) { LevelMenus.erase(level); }

void advGameplayMenuManager::HandleAllLevelsDeactivated() { LevelMenus.clear(); }

void advGameplayMenuManager::HandleSceneUnload(Ref<RootObject> root) {
    if (!root) return;
    if (!mMenuComparer) {
        // Without a comparer a menu is a scene of its own, so its root bears the menu's name. A
        // missing _currentMenuName equals no string and stays missing.
        if (_currentMenuName == root->Name()) _currentMenuName.reset();
        return;
    }
    // With a comparer only the unloading of the HUD root itself matters. LevelMenus is kept here,
    // unlike in ResetMenuComparer, so the levels still open can bring their menus back.
    if (root->Name() != mMenuComparer->rootSceneName) return;
    _currentMenuName.reset();
    Destroy(&mMenuComparer->Owner());
    mMenuComparer = nullptr;
}

void advGameplayMenuManager::HandleProfileDeleted(std::string profile) {
    // Forgetting the name lets a new profile of the same name count as a change at the next show.
    // Otherwise "P1" deleted and made again would look like the same profile.
    if (profile == mPrevProfile) mPrevProfile.clear();
}

void advGameplayMenuManager::HandleCheat(std::string name, bool bOn) {
    if (name != kHideInterfaceCheat) return;
    const Ref<SceneObject> root = GetGameplayMenuRoot();
    if (!root) return;
    // Scaling leaves the root active, so the cheat neither raises OnBeforeVisibleChanged nor
    // disturbs the check in SetMenuVisible. On gives 0, off gives back 1.
    const float scale = bOn ? 0.0f : 1.0f;
    root->SetLocalScale({scale, scale, scale});
}

} // namespace Adv
