#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Adv {

class advGameplayMenu;
class advInventoryVisual_Base;

/// Owns the HUD root (made once from "Interface/Nativeui/" + rootSceneName) and shows one menu panel inside the
/// root's canvas, chosen by name from its templates; a new panel replaces the old one.
class MenuComparer_v2 : public Component {
public:
    std::string rootSceneName;
    std::vector<Ref<SceneObject>> menuList;
    /// The name last asked of LoadPanel; panes of the HUD save their state under it.
    std::string mLastLoadedMenuName;

    Ref<SceneObject> GetMenuBaseRoot() const { return mMenuBaseRoot; }
    Ref<advGameplayMenu> CurrentGameplayMenu() const { return _currentGameplayMenu; }
    const std::string& GetLoadMenuName() const { return mLastLoadedMenuName; }
    /// The panel now shown, or none.
    static Ref<SceneObject> CurrentMenu();
    /// The canvas object the panels go under.
    static Ref<SceneObject> ParentOfMenu();

    /// The template of that name, or none.
    Ref<SceneObject> GetMenuByName(const std::string& name) const;
    /// Replaces the shown panel by a fresh copy of the template of that name; an unknown name keeps the shown one.
    void LoadPanel(const std::string& name);
    /// A copy of the template under the parent, at its origin, unscaled, on the parent's layer.
    static Ref<SceneObject> AddChild(Ref<SceneObject> parent, Ref<SceneObject> prefab);
    /// The object and its parts on the default layer, put on `layer`.
    static void JoinLayer(SceneObject& object, int layer);
    /// The inventory strips of the shown panel, inactive ones included; gathered once per panel.
    const std::vector<Ref<advInventoryVisual_Base>>& GetInventorys();

private:
    void OnCreate() override;

    Ref<SceneObject> mMenuBaseRoot;
    Ref<advGameplayMenu> _currentGameplayMenu;
    std::vector<Ref<advInventoryVisual_Base>> mInventoryList;
};

} // namespace Adv
