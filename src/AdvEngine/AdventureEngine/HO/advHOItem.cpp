/*
 * Works out on each refresh whether an object is shown, locked or out of sight, and turns that
 * into the caption and colour of its label. The findings are bits of one integer that is written
 * to the profile whenever a bit is set or cleared. An action item first settles its lock, then
 * runs the plain item's update and adjusts the result. A group updates its members before it reads
 * their bits for the shared label.
 */
#include "AdvEngine/AdventureEngine/HO/advHOItem.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/HO/advHOController.h"
#include "AdvEngine/AdventureEngine/HO/advHOLabel.h"
#include "AdvEngine/AdventureEngine/HO/advHOZoom.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

ENGINE_TYPE(Adv::advHOItemBase, Engine::Component);
ENGINE_TYPE(Adv::advHOItem, Adv::advHOItemBase, Preselect);
ENGINE_TYPE(Adv::advHOItemAction, Adv::advHOItem, actionMB, avtoFind, hideInitially);
ENGINE_TYPE(Adv::advHOItemGroup, Adv::advHOItemBase);

namespace Adv {
namespace {

/// The label's colour for an item or group: out of sight, behind an action, or ready.
Rgba LabelColor(const advHOController& controller, bool offscreen, bool locked) {
    // Out of sight outranks locked. On Expert the label keeps the active colour, so the list does
    // not reveal that the object is elsewhere.
    if (offscreen) {
        const Ref<GameManager> manager = GameManager::Instance();
        const bool expert = manager && manager->GetDifficulty() == GameManager::GameDifficulty::Expert;
        return expert ? controller.LabelColorActive : controller.LabelColorOffscreen;
    }
    return locked ? controller.LabelColorLocked : controller.LabelColorActive;
}

} // namespace

void advHOItem::OnCreate() { items_->push_back(this); }

void advHOItem::OnDestroy() { std::erase(*items_, Ref<advHOItem>(this)); }

const std::string& advHOItem::SceneName() const {
    // The name is kept once found, so the zoom has to be set before the state is first loaded or
    // saved; a later SetZoom would not change where it is stored.
    if (_SceneName.empty()) _SceneName = _zoom ? _zoom->Owner().Name() : ScenesLoader::GetSceneName(&Owner());
    return _SceneName;
}

// Two items of one name in the same place share one saved state.
std::string advHOItem::VarName() const { return "_HOItemState_" + Owner().Name(); }

void advHOItem::LoadState() {
    State = Profile::IsLocalVarExist(VarName(), SceneName()) ? Profile::LoadLocalVar<int>(VarName(), SceneName()) : 0;
}

void advHOItem::SaveState() { Profile::SaveLocalVar(VarName(), static_cast<int>(State), SceneName()); }

void advHOItem::SetBit(int32_t bit, bool on) {
    // With State 3 (in game and found), setting Offscreen gives 3 | 8 = 11, and clearing it gives
    // 3 again.
    State = on ? (State | bit) : (State & ~bit);
    SaveState();
}

void advHOItem::UpdateState(Ref<advHOController> controller, Ref<advHOZoom> openedZoom) {
    // A found object stays visible while its effect is running.
    Owner().SetActive(!IsFinded() || _isEffect);
    if (!_isToFind) return;
    // An item in a zoom is in sight only while that zoom is open; one outside is out of sight
    // while any zoom is open.
    SetOffscreen(_zoom ? !_zoom->Owner().IsActiveSelf() : bool(openedZoom));
    if (!label || !controller) return;
    label->SetCaption(controller->PrefixItemsNamesID + Owner().Name());
    label->SetColor(LabelColor(*controller, IsOffscreen(), IsLocked()));
}

void advHOItemAction::UpdateState(Ref<advHOController> controller, Ref<advHOZoom> openedZoom) {
    if (!actionMB || !actionMB->Action()) return;
    const bool executed = actionMB->Action()->IsExecuted();
    // Set before the base update, which picks the label's colour from this bit.
    SetLocked(!executed);
    advHOItem::UpdateState(controller, openedZoom);
    // Overrides the visibility set by the base update, to keep the object hidden until its action
    // has run.
    Owner().SetActive((!IsFinded() || _isEffect) && !(hideInitially && !executed));
    // Comes last, when bits and label are up to date: the object is found without a tap once its
    // action has run.
    if (controller && _isToFind && !IsFinded() && !IsLocked() && avtoFind) controller->HOItemFind(this);
}

void advHOItemGroup::AddHOItem(Ref<advHOItem> item) {
    if (std::ranges::find(items, item) == items.end()) items.push_back(item);
}

void advHOItemGroup::RemoveHOItem(Ref<advHOItem> item) { std::erase(items, item); }

void advHOItemGroup::UpdateState(Ref<advHOController> controller, Ref<advHOZoom> openedZoom) {
    if (!_isActive) return;
    // A copy, since an automatic find during a member's update may change the group's list.
    const std::vector<Ref<advHOItem>> members = items;
    for (const Ref<advHOItem>& item : members) {
        if (item) item->UpdateState(controller, openedZoom);
    }
    if (!label || !controller) return;
    std::string term = controller->PrefixItemsNamesID + Owner().Name();
    // Three items under "Key" give the term ending "Key_3"; a single one gives plain "Key".
    if (items.size() >= 2) term += "_" + std::to_string(items.size());
    label->SetCaption(term);
    const auto any = [&](auto test) {
        return std::ranges::any_of(items, [&](const Ref<advHOItem>& i) { return i && test(*i); });
    };
    // Active while one of the items can be found now; otherwise locked ones colour it before offscreen ones.
    const bool locked = any([](const advHOItem& i) { return i.IsLocked() && !i.IsOffscreen(); });
    // An item both locked and offscreen counts here only.
    const bool offscreen = any([](const advHOItem& i) { return i.IsOffscreen(); });
    // The last test gives an empty group the active colour.
    if (any([](const advHOItem& i) { return !i.IsOffscreen() && !i.IsLocked(); }) || (!locked && !offscreen)) {
        label->SetColor(controller->LabelColorActive);
    } else if (locked) {
        label->SetColor(controller->LabelColorLocked);
    } else {
        label->SetColor(LabelColor(*controller, /*offscreen=*/true, /*locked=*/false));
    }
}

} // namespace Adv
