/*
 * Builds the HUD root from a resource prefab and swaps menu panels under that root's canvas.
 * OnCreate makes the root and records the canvas object; LoadPanel relies on that record, and on
 * menuList to turn a name into a template. The canvas object and the shown panel sit in static
 * state, so the static getters work without an instance. The panel's advGameplayMenu and the
 * gathered inventory strips belong to the instance, and LoadPanel renews them along with the
 * panel.
 */
#include "AdvEngine/AdventureEngine/GameplayMenu/MenuComparer_v2.h"

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"

ENGINE_TYPE(Adv::MenuComparer_v2, Engine::Component, rootSceneName, menuList);

namespace Adv {
namespace {

/// The canvas the panels go under, and the panel shown; they outlive a destroyed comparer as dead links.
struct Shown {
    Ref<SceneObject> mParentOfMenu;
    Ref<SceneObject> mCurrentMenu;
};
RunStatic<Shown> shown;

/// The first active component of that kind on the object or below it.
template <class T> Ref<T> FirstActive(const Ref<SceneObject>& root) {
    for (const Ref<T>& found : root->GetComponentsInChildren<T>()) {
        if (found->IsActiveAndEnabled()) return found;
    }
    return nullptr;
}

void CopyRect(const Ref<SceneObject>& copy, const Ref<SceneObject>& prefab) {
    const Ref<UI::RectTransform> rect = copy->GetComponent<UI::RectTransform>();
    if (!rect) return;
    const Ref<UI::RectTransform> source = prefab->GetComponent<UI::RectTransform>();
    // A template without a rect of its own gives a copy stretched over its whole parent: anchors
    // (0, 0) to (1, 1) with zero offsets.
    rect->SetAnchorMin(source ? source->AnchorMin() : Vec2(0, 0));
    rect->SetAnchorMax(source ? source->AnchorMax() : Vec2(1, 1));
    rect->SetAnchoredPosition(source ? source->AnchoredPosition() : Vec2(0, 0));
    rect->SetOffsetMax(source ? source->OffsetMax() : Vec2(0, 0));
    rect->SetOffsetMin(source ? source->OffsetMin() : Vec2(0, 0));
}

} // namespace

Ref<SceneObject> MenuComparer_v2::CurrentMenu() { return shown->mCurrentMenu; }

Ref<SceneObject> MenuComparer_v2::ParentOfMenu() { return shown->mParentOfMenu; }

void MenuComparer_v2::OnCreate() {
    if (rootSceneName.empty()) {
        Log::Error("rootSceneName is not selected!", this);
        return;
    }
    const Ref<SceneObject> prefab = Resources::Load<SceneObject>("Interface/Nativeui/" + rootSceneName);
    if (!prefab) {
        Log::Error("MenuComparer_v2: fail to load root scene! Check prefab Interface/Nativeui/" + rootSceneName, this);
        return;
    }
    mMenuBaseRoot = Instantiate(prefab, Placement{.parent = &Owner()});
    if (mMenuBaseRoot) mMenuBaseRoot->SetName(rootSceneName);
    const Ref<UI::Canvas> canvas = mMenuBaseRoot ? FirstActive<UI::Canvas>(mMenuBaseRoot) : nullptr;
    if (!canvas) {
        Log::Error("MenuComparer error get anchor", this);
        return;
    }
    shown->mParentOfMenu = &canvas->Owner();
}

Ref<SceneObject> MenuComparer_v2::GetMenuByName(const std::string& name) const {
    // Empty entries in menuList are skipped, and of two templates with the same name the first one
    // wins.
    const auto found =
        std::ranges::find_if(menuList, [&](const Ref<SceneObject>& menu) { return menu && menu->Name() == name; });
    return found == menuList.end() ? nullptr : *found;
}

void MenuComparer_v2::LoadPanel(const std::string& name) {
    const Ref<SceneObject> prefab = GetMenuByName(name);
    if (!prefab) {
        Log::Error("MenuComparer LoadPanel cant find menu " + name, this);
        return;
    }
    // The old panel goes at once, not at a later point, so it is no longer under the canvas when
    // the new one is made. The links to it are cleared before the parent check, so a failure there
    // leaves no panel rather than a stale one.
    if (shown->mCurrentMenu) DestroyNow(shown->mCurrentMenu);
    shown->mCurrentMenu = nullptr;
    _currentGameplayMenu = nullptr;
    // Set after the template check but before the parent check: an unknown name leaves the old
    // value, while a missing canvas still records the new one.
    mLastLoadedMenuName = name;
    if (!shown->mParentOfMenu) {
        Log::Error("MenuComparer mParentOfMenu == null!", this);
        return;
    }
    const Ref<UI::EventSystem> events = mMenuBaseRoot ? FirstActive<UI::EventSystem>(mMenuBaseRoot) : nullptr;
    const Ref<SceneObject> panel = AddChild(shown->mParentOfMenu, prefab);
    shown->mCurrentMenu = panel;
    if (panel) {
        _currentGameplayMenu = panel->GetComponent<advGameplayMenu>();
        CopyRect(panel, prefab);
    }
    // Switching the event system's object off and on makes it start afresh with the new panel
    // already in place.
    if (events) {
        events->Owner().SetActive(false);
        events->Owner().SetActive(true);
    }
    // An empty list is the sign for GetInventorys to gather again. Clearing it last also drops a
    // list filled while the steps above ran.
    mInventoryList.clear();
}

Ref<SceneObject> MenuComparer_v2::AddChild(Ref<SceneObject> parent, Ref<SceneObject> prefab) {
    if (!prefab) {
        Log::Error("MenuComparer:: AddChild: prefab == null!");
        return nullptr;
    }
    // Made under the parent straight away, so that its components wake on the canvas.
    const Ref<SceneObject> copy = Instantiate(prefab, Placement{.parent = parent});
    // Without a parent there is no layer to take over, so the copy is returned just as it was
    // instantiated.
    if (!copy || !parent) return copy;
    copy->SetLocalPosition({0, 0, 0});
    copy->SetLocalEulerAngles({0, 0, 0});
    copy->SetLocalScale({1, 1, 1});
    JoinLayer(*copy, parent->Layer());
    return copy;
}

void MenuComparer_v2::JoinLayer(SceneObject& object, int layer) {
    // Parts left on the default layer go with the panel, so that only the menu's camera draws them above the level;
    // a part authored on a layer of its own keeps it.
    object.SetLayer(layer);
    // The walk stops at a child with its own layer. With `layer` 5, a child on 0 becomes 5 and is
    // searched further; a child on 8 stays on 8, and so does everything below it, even parts on 0.
    for (int index = 0; index < object.ChildCount(); ++index) {
        const Ref<SceneObject> child = object.Child(index);
        if (child->Layer() == 0) JoinLayer(*child, layer);
    }
}

const std::vector<Ref<advInventoryVisual_Base>>& MenuComparer_v2::GetInventorys() {
    // Empty stands for "not gathered yet", so a panel without strips is searched again on each
    // call. The reference returned is to the member itself, whose contents change with the next
    // panel.
    if (mInventoryList.empty() && shown->mCurrentMenu) {
        mInventoryList = shown->mCurrentMenu->GetComponentsInChildren<advInventoryVisual_Base>(Inactive::Include);
    }
    return mInventoryList;
}

} // namespace Adv
