/*
 * Runs a hidden-object scene from the choice of objects to the last find. Start-up waits for the
 * gameplay menu, gathers items and labels, then chooses or restores the selection and hands out
 * the labels. A click goes through HOItemFind and, where there is a label and an effect, a flight
 * to that label; OnHOItemFindEffectEnd then drops the entry, passes its label on and checks for
 * the end. SelectedItems holds the entries still to find, a group being one entry, and the scene
 * finishes when it is empty.
 */
#include "AdvEngine/AdventureEngine/HO/advHOController.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenu.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/HO/HOHelpers.h"
#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/AdventureEngine/HO/advHOItem.h"
#include "AdvEngine/AdventureEngine/HO/advHOLabel.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/AdventureEngine/HO/advHOZoom.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/ClickableObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"

ENGINE_TYPE(Adv::advHOController, Adv::advHOControllerBase, NumItemsToSelect, PreSelectItems, DontSelectItems,
            PrefixItemsNamesID, LabelsPrefab, WideScreenLabelsPrefab, LabelColorActive, LabelColorLocked,
            LabelColorOffscreen);

namespace Adv {

void advHOController::OnCreate() {
    advHOControllerBase::OnCreate();
    // Subscribed at creation, so a menu shown before StartUp begins is remembered in bMenuLoaded
    // and the wait there ends at once.
    advGameplayMenuManager::OnMenuShowHandler.Add(this, &advHOController::HandleMenuShown);
}

void advHOController::OnDestroy() {
    advGameplayMenuManager::OnMenuShowHandler.Remove(this, &advHOController::HandleMenuShown);
    // A flight cut short by the scene's end still lets go of the move lock it took, once.
    HOHelpers::ReleaseMoveLocks(moveLockHolds_);
    if (mCurrentLabelsPrefab) Destroy(mCurrentLabelsPrefab);
    advHOControllerBase::OnDestroy();
}

void advHOController::OnEnable() {
    advHOControllerBase::OnEnable();
    // AddOnce keeps a single entry in the shared list; a second one would pass the same click to
    // this controller twice.
    HOHelpers::AddOnce(ClickableObject::OnClickedBroadcast(), Ref<IClickableObjectClickHandler>(this));
}

void advHOController::OnDisable() {
    advHOControllerBase::OnDisable();
    std::erase(ClickableObject::OnClickedBroadcast(), Ref<IClickableObjectClickHandler>(this));
    // Deactivation ends the flights' routines; their holds end with them.
    if (!Owner().IsActiveInHierarchy()) {
        HOHelpers::ReleaseMoveLocks(moveLockHolds_);
    }
}

void advHOController::HandleMenuShown(bool /*reloaded*/) { bMenuLoaded = true; }

void advHOController::OnStartHO() { StartRoutine(StartUp()); }

// The order of steps matters: CollectItems loads the saved item states that RandomizeHO and LoadHO
// read, and the labels must exist before BeginHO hands them out.
Routine advHOController::StartUp() {
    while (!bMenuLoaded) co_await NextFrame();
    CollectItems();
    InitializeLabels();
    CloseAllZooms();
    const int stage = StageIndex();
    const std::string choiceVar = HOHelpers::FirstLaunchVar(Owner().Name(), stage);
    const bool choose =
        !Profile::IsLocalVarExist(choiceVar, SceneName()) || Profile::LoadLocalVar<bool>(choiceVar, SceneName());
    if (HOHelpers::IsCheatOn(CheatsManager::HOTestCheat)) {
        bCheatOn = true;
        // The cheat puts every collected item in play: bCheatOn makes RandomizeHO accept found
        // items and excluded names too.
        NumItemsToSelect = static_cast<int>(AllItems.size());
        RandomizeHO(NumItemsToSelect);
    } else if (choose) {
        // Zero or less stands for all items: with 12 collected and NumItemsToSelect at 0, the
        // count is 12.
        RandomizeHO(NumItemsToSelect > 0 ? NumItemsToSelect : static_cast<int>(AllItems.size()));
    } else {
        LoadHO();
    }
    // Saved once the selection exists, so the next start restores it through LoadHO as long as the
    // flag stays false and the cheat is off.
    Profile::SaveLocalVar(choiceVar, false, SceneName());
    const int total = NumItemsToSelect > 0 ? NumItemsToSelect : static_cast<int>(AllItems.size());
    // Both counters start at the total; BeginHO then corrects the second. A restored scene with 4
    // of 12 objects left gets 12 and 12 here, then 4 left.
    HOHelpers::ShowItemsCount(total, total);
    BeginHO();
}

int advHOController::StageIndex() { return HOHelpers::StageIndex(Owner(), mObserver); }

void advHOController::CollectItems() {
    AllItems.clear();
    for (const Ref<advHOItem>& item : advHOItem::mHOItems()) {
        if (item && item->IsActiveAndEnabled()) AllItems.push_back(item);
    }
    // Links items to their zooms before the selection is made, because AddHiddenObject,
    // ClickedHandler and Hint read the zoom from the item.
    for (const Ref<advHOZoom>& zoom : AllZooms) {
        if (!zoom) continue;
        for (const Ref<advHOItem>& item : zoom->Items) {
            if (item) item->SetZoom(zoom);
        }
    }
    for (const Ref<advHOItem>& item : AllItems) item->LoadState();
}

void advHOController::InitializeLabels() {
    _allLabels.clear();
    // Without a template the label list stays empty, and HandOutSlots then activates all entries
    // at once without labels.
    if (!LabelsPrefab) return;
    const Ref<advAdventureParams> params = vxApplication::AdventureParams();
    const bool wide =
        WideScreenLabelsPrefab && params && params->UseWideScreenGamelayMenu && vxApplication::IsWideScreen();
    const Ref<advGameplayMenuManager> menus = advGameplayMenuManager::Instance();
    const Ref<advGameplayMenu> menu = menus ? menus->CurrentMenu() : nullptr;
    const Ref<SceneObject> parent = menu ? menu->HOLabelsParent : nullptr;
    try {
        mCurrentLabelsPrefab = Instantiate(wide ? WideScreenLabelsPrefab : LabelsPrefab, parent);
    } catch (const MissingReference&) {
        mCurrentLabelsPrefab = nullptr;
    }
    if (!mCurrentLabelsPrefab) {
        Log::Error("advHOController:: InitializeLabels: Can't create labels for HO from LabelsPrefab!", this);
        return;
    }
    if (!parent) Log::Error("advHOController:: InitializeLabels: labelsParent == null", this);
    // The lines are drawn with the menu's paper, by the camera of its layer.
    if (parent) mCurrentLabelsPrefab->SetLayerInChildren(parent->Layer());
    _allLabels = mCurrentLabelsPrefab->GetComponentsInChildren<advHOLabel>(Inactive::Include);
    // The list is filled from its end: the last label of the template is the first given out.
    std::ranges::reverse(_allLabels);
    // Labels stay hidden until ActivateEntry gives them an entry.
    for (const Ref<advHOLabel>& label : _allLabels) label->Owner().SetActive(false);
}

bool advHOController::IsSelectedName(const std::vector<std::string>& names, const std::string& name) const {
    return HOHelpers::Contains(names, name);
}

// Takes all preselected items first, even when they exceed the count, then draws the rest at
// random. With a count of 10 and 3 preselected items, 7 more are drawn if there are enough
// candidates.
void advHOController::RandomizeHO(int count) {
    if (count <= 0) return;
    if (count > static_cast<int>(AllItems.size())) {
        Log::Error("RandomizeHO: AllItems.Count < hoItemsCount", this);
        count = static_cast<int>(AllItems.size());
    }
    std::vector<Ref<advHOItem>> candidates;
    int eligible = 0;
    for (const Ref<advHOItem>& item : AllItems) {
        if (!bCheatOn && (item->IsFinded() || IsSelectedName(DontSelectItems, item->Owner().Name()))) continue;
        ++eligible;
        if (item->Preselect || IsSelectedName(PreSelectItems, item->Owner().Name())) {
            AddHiddenObject(item);
        } else {
            candidates.push_back(item);
        }
    }
    // Lowers the target to what can be chosen: 12 wanted with 9 eligible becomes 9.
    if (eligible < count) {
        Log::Error(Owner().Name() + "RandomizeHO: NumItemsToSelect > all items count!", this);
        count = eligible;
    }
    // Counts objects, not entries: a group with 3 chosen items and two single items make 5.
    const auto selected = [this] {
        int n = 0;
        for (const Ref<advHOItemBase>& entry : SelectedItems) {
            const Ref<advHOItemGroup> group = entry.As<advHOItemGroup>();
            n += group ? group->GetItemsCount() : 1;
        }
        return n;
    };
    while (!candidates.empty() && selected() < count) {
        const int pick = Random::Range(0, static_cast<int>(candidates.size()));
        AddHiddenObject(candidates[pick]);
        // A drawn item leaves the candidates, so it cannot be drawn again and the loop ends even
        // when the count is not reached.
        candidates.erase(candidates.begin() + pick);
    }
}

void advHOController::AddHiddenObject(Ref<advHOItem> item) {
    Ref<advHOItemGroup> group;
    if (const Ref<SceneObject> parent = item->Owner().Parent()) group = parent->GetComponent<advHOItemGroup>();
    if (group) {
        // Groups of one name in different zooms share one entry and one label.
        for (const Ref<advHOItemBase>& entry : SelectedItems) {
            if (entry.As<advHOItemGroup>() && entry->Owner().Name() == group->Owner().Name()) {
                group = entry.As<advHOItemGroup>();
                break;
            }
        }
        HOHelpers::AddOnce(SelectedItems, Ref<advHOItemBase>(group));
        group->AddHOItem(item);
        // After the search above this may be a group other than the item's own parent. The find
        // code goes through this link, so the item flies to the shared label and is taken out of
        // the shared entry.
        item->SetGroup(group);
    } else {
        HOHelpers::AddOnce(SelectedItems, Ref<advHOItemBase>(item));
    }
    item->SetInGame(true);
    const Ref<ClickableObject> clickable = item->Owner().GetOrAddComponent<ClickableObject>();
    // Written both ways: true for an item with a zoom, false for one without, also on a component
    // that was already there.
    clickable->SetWorkOnPause(bool(item->Zoom()));
}

// Two passes put the preselected items first, as RandomizeHO does, so they get labels first. The
// others follow in the order of AllItems, not in the order they were once drawn.
void advHOController::LoadHO() {
    for (const bool preselected : {true, false}) {
        for (const Ref<advHOItem>& item : AllItems) {
            const bool isPre = item->Preselect || IsSelectedName(PreSelectItems, item->Owner().Name());
            if (isPre == preselected && item->IsActiveInGame()) AddHiddenObject(item);
        }
    }
}

void advHOController::BeginHO() {
    // With 8 labels and 12 entries the first 8 become active and 4 wait for FreeLabel.
    HOHelpers::HandOutSlots(SelectedItems, _allLabels,
                            [this](Ref<advHOItemBase> entry, Ref<advHOLabel> slot) { ActivateEntry(entry, slot); });
    UpdateHOItems();
    // With the state already Started and nothing left to find, the scene finishes here, before
    // OnHOBegin is raised.
    UpdateHOState();
    ShowLeftCount();
    OnHOBegin.Raise();
}

void advHOController::ActivateEntry(Ref<advHOItemBase> entry, Ref<advHOLabel> label) {
    if (!entry) return;
    if (const Ref<advHOItemGroup> group = entry.As<advHOItemGroup>()) {
        // Members are activated without a label of their own, since the group's label stands for
        // them all. The copy keeps the loop valid if a handler of OnItemActivated changes the
        // group.
        for (const Ref<advHOItem>& item : std::vector(group->GetHOItems())) ActivateEntry(item, nullptr);
        if (label) {
            label->SetItem(group);
            group->SetLabel(label);
            label->Owner().SetActive(true);
        }
        group->SetIsActive(true);
        return;
    }
    const Ref<advHOItem> item = entry.As<advHOItem>();
    if (!item) return;
    // HOItemFind refuses an item until this is set, so an entry waiting for a label cannot be
    // found by a click.
    item->SetToFind(true);
    if (const Ref<ClickableObject> clickable = item->Owner().GetComponent<ClickableObject>())
        clickable->SetEnabled(true);
    if (label) {
        label->SetItem(item);
        item->SetLabel(label);
        label->Owner().SetActive(true);
    }
    OnItemActivated.Raise(item);
}

bool advHOController::ClickedHandler(Ref<ClickableObject> obj) {
    if (!obj) return false;
    const Ref<advHOItem> item = obj->Owner().GetComponent<advHOItem>();
    if (!item) return false;
    // While a zoom is open, objects of the main scene do not answer clicks.
    if (!item->Zoom() && IsOpenedZoom()) return false;
    return HOItemFind(item);
}

bool advHOController::HOItemFind(Ref<advHOItem> item) {
    if (!item || !item->IsToFind() || item->IsFinded() || item->IsLocked() || item->IsOffscreen()) return false;
    // Marked before the flight starts, so a second click on the flying item is refused by the test
    // above.
    item->SetFinded(true);
    OnHOItemFind.Raise(item);
    HOItemFindEffect(item);
    return true;
}

void advHOController::HOItemFindEffect(Ref<advHOItem> item) {
    item->Owner().SetActive(true);
    item->SetIsEffect(true);
    // A grouped item flies to the group's label, a single one to its own.
    const Ref<advHOLabel> label = item->Group() ? item->Group()->Label() : item->Label();
    // Without a label or an effect there is no flight: the find is completed at once.
    if (!label || !ItemFindEffectPrefab) return OnHOItemFindEffectEnd(item, nullptr);
    SceneObject& target = label->Owner();
    const Ref<Camera> main = Camera::Main();
    const Ref<Camera> labelCamera = CameraUtilities::FindObjectCamera(&target);
    Vec3 point = item->Owner().Position();
    // Converts the place through screen coordinates, so the item seen by the main camera appears
    // at the same spot for the label's camera. If either camera is missing, the world position is
    // kept.
    if (main && labelCamera) point = labelCamera->ScreenToWorld(main->WorldToScreen(point));
    point.z = 0;
    Ref<vxEffect> effect;
    try {
        effect =
            Instantiate(ItemFindEffectPrefab, Placement{.parent = &target, .position = point, .eulerAngles = Vec3(0)});
    } catch (const MissingReference&) {
        effect = nullptr;
    }
    if (!effect) return OnHOItemFindEffectEnd(item, nullptr);
    SceneObject& flight = effect->Owner();
    flight.SetLayer(target.Layer());
    // The item becomes a child of the effect and travels with its animation. It also takes the
    // label's layer, as do its direct children, to be drawn with the label.
    HOHelpers::Reparent(item->Owner(), flight);
    item->Owner().SetPosition(point);
    item->Owner().SetLayer(target.Layer());
    for (const Ref<SceneObject>& child : item->Owner().Children()) child->SetLayer(target.Layer());
    if (const Ref<Renderer> renderer = item->Owner().GetComponent<Renderer>()) {
        renderer->SetSortingOrder(1000);
        renderer->SetSortingLayerId(ItemSortingLayerIDDuringEffect);
    }
    // Taken after the early exits, so a find without a flight holds no lock and its release does
    // nothing.
    HOHelpers::TakeMoveLock(moveLockHolds_, item);
    StartRoutine(FindEffectRoutine(item, &flight));
}

// If this routine is cut off during the wait, the end step does not run; OnDisable or OnDestroy
// then gives back the lock.
Routine advHOController::FindEffectRoutine(Ref<advHOItem> item, Ref<SceneObject> effect) {
    if (const Ref<vxEffect> animation = effect->GetComponent<vxEffect>()) co_await animation->WaitForAnimation();
    OnHOItemFindEffectEnd(item, effect);
}

void advHOController::ReleaseMoveLock(Ref<advHOItem> item) { HOHelpers::ReleaseMoveLock(moveLockHolds_, item); }

void advHOController::OnHOItemFindEffectEnd(Ref<advHOItem> item, Ref<SceneObject> effect) {
    // Comes before the null test, so a hold is given back even when its item is gone.
    ReleaseMoveLock(item);
    if (!item) return;
    item->SetIsEffect(false);
    const Ref<advHOLabel> ownLabel = item->Label();
    // The item must leave the flight before the flight is destroyed, or it would be destroyed with
    // its parent. Grouped items have no label of their own from ActivateEntry and go under the
    // controller.
    HOHelpers::Reparent(item->Owner(), ownLabel ? ownLabel->Owner() : Owner(), /*keepScale=*/false);
    if (effect) HOHelpers::StopAndDestroy(effect, 0);
    if (const Ref<advHOItemGroup> group = item->Group()) {
        group->RemoveHOItem(item);
        // The entry and its label stay until the last member is found: in a group of 3, the first
        // two finds just shorten the list and the third frees the label.
        if (group->GetItemsCount() == 0) {
            std::erase(SelectedItems, Ref<advHOItemBase>(group));
            if (group->Label()) FreeLabel(group);
            group->SetIsActive(false);
        }
    } else {
        // Erased before UpdateHOState looks at the list, otherwise the last find would not finish
        // the scene.
        std::erase(SelectedItems, Ref<advHOItemBase>(item));
        if (item->Label()) FreeLabel(item);
    }
    item->SetToFind(false);
    item->SetFinded(true);
    OnHOItemFindFinish.Raise(item);
    // Refreshes LeftItemsCount, which ShowLeftCount below passes to the HUD.
    UpdateHOItems();
    UpdateHOState();
    ShowLeftCount();
}

// Hides and empties the owner's label, then gives it to the first entry without one; ActivateEntry
// shows it again. The owner must have a label, which both callers check. With 8 labels and 12
// entries, the first label freed goes to the ninth entry.
void advHOController::FreeLabel(Ref<advHOItemBase> owner) {
    const Ref<advHOLabel> label = owner->Label();
    label->Owner().SetActive(false);
    label->SetItem(nullptr);
    for (const Ref<advHOItemBase>& entry : std::vector(SelectedItems)) {
        if (entry && !entry->Label()) {
            ActivateEntry(entry, label);
            // One label serves one entry; the others wait for the next find.
            break;
        }
    }
    owner->SetLabel(nullptr);
}

void advHOController::UpdateHOState() {
    // The state test keeps a scene that has not started, or has already finished, from finishing
    // on an empty selection.
    if (state != HOState::Started || !SelectedItems.empty()) return;
    CloseAllZooms();
    ChangeState(HOState::Finished);
}

void advHOController::ShowLeftCount() const { HOHelpers::ShowLeftCount(LeftItemsCount); }

// Counts items, not entries, so a group with 3 objects left adds 3. Items and groups are updated
// against the zoom open at this moment; a group is updated once for each of its members, before
// that member.
void advHOController::UpdateHOItems() {
    LeftItemsCount = 0;
    const Ref<advHOZoom> opened = GetOpenedZoom();
    for (const Ref<advHOItem>& item : std::vector(AllItems)) {
        if (!item) continue;
        if (item->Group()) item->Group()->UpdateState(this, opened);
        item->UpdateState(this, opened);
        if (item->IsActiveInGame()) ++LeftItemsCount;
    }
}

Ref<advHOItem> advHOController::GetHOItem(const std::string& objectName) const {
    return HOHelpers::FindByName(AllItems, objectName);
}

// Splits the objects that are to be found now into the three lists. Entries still waiting for a
// label are skipped by SortByReach, so hints and cheats do not reach them.
void advHOController::GetActiveItems(std::vector<Ref<advHOItem>>& available, std::vector<Ref<advHOItem>>& locked,
                                     std::vector<Ref<advHOItem>>& offscreen) const {
    for (const Ref<advHOItemBase>& entry : SelectedItems) {
        if (const Ref<advHOItemGroup> group = entry.As<advHOItemGroup>()) {
            for (const Ref<advHOItem>& item : group->GetHOItems())
                HOHelpers::SortByReach(item, available, locked, offscreen);
        } else {
            HOHelpers::SortByReach(entry.As<advHOItem>(), available, locked, offscreen);
        }
    }
}

Ref<SceneObject> advHOController::GetUseItem(Ref<advInventoryItem> item) { return HOHelpers::GetUseItem(item); }

// Tries targets from nearest to farthest and stops at the first: a random object that can be
// taken, a locked one whose action can run, the close button of the open zoom, a zone that opens
// the zoom of an out-of-sight object, and last an important zone of the level. Returns false when
// the scene is not running or none is found.
bool advHOController::Hint() {
    if (state != HOState::Started) return false;
    std::vector<Ref<advHOItem>> available, locked, offscreen;
    GetActiveItems(available, locked, offscreen);
    Ref<SceneObject> target;
    Ref<SceneObject> drag;
    if (!available.empty()) target = &available[Random::Range(0, static_cast<int>(available.size()))]->Owner();
    for (size_t i = 0; !target && i < locked.size(); ++i) {
        const Ref<advHOItemAction> actionItem = locked[i].As<advHOItemAction>();
        if (!actionItem || !actionItem->ActionMB()) continue;
        const Ref<advAction> action = actionItem->ActionMB()->Action();
        if (!action || !action->CanExecute()) continue;
        if (action->UseItem()) {
            drag = GetUseItem(action->UseItem());
            // An action that needs an item is worth a hint only when that item can be dragged now;
            // otherwise the next locked object is tried.
            if (!drag) continue;
        }
        target = &actionItem->Owner();
    }
    if (!target && !offscreen.empty()) {
        // What is left lies out of sight, so with a zoom open the player is first shown the way
        // out of it.
        if (const Ref<advHOZoom> opened = GetOpenedZoom()) {
            if (const Ref<advButtonCloseHOZoom> close =
                    opened->Owner().GetComponentInChildren<advButtonCloseHOZoom>(Inactive::Include)) {
                target = &close->Owner();
            }
        }
    }
    for (size_t i = 0; !target && i < offscreen.size(); ++i) {
        const Ref<advHOZoom> zoom = offscreen[i]->Zoom();
        if (!zoom || !zoom->advActionToOpen) continue;
        const Ref<advActionMB> zone = zoom->advActionToOpen;
        if (!HOHelpers::IsHintableZone(zone)) continue;
        target = &zone->Owner();
        // Unlike for locked objects above, the zone stays the target even when there is nothing to
        // drag.
        drag = zone->Action()->UseItem() ? GetUseItem(zone->Action()->UseItem()) : nullptr;
    }
    if (!target) {
        if (const Ref<advActionMB> zone = HOHelpers::FirstImportantZoneOfLevel()) {
            target = &zone->Owner();
            drag = zone->Action()->UseItem() ? GetUseItem(zone->Action()->UseItem()) : nullptr;
        }
    }
    if (!target) return false;
    HintEvent(target, drag, false);
    return true;
}

void advHOController::CheatUse() {
    std::vector<Ref<advHOItem>> available, locked, offscreen;
    GetActiveItems(available, locked, offscreen);
    const auto find = [this](Ref<advHOItem> item) { HOItemFind(item); };
    // Acts on objects in sight first and moves on when there are none. The test for an empty list
    // also guards the front() below.
    if (HOHelpers::CheatOnReach<advHOItemAction>(available, locked, find) || offscreen.empty()) return;
    HOHelpers::CheatMoveTowards(CurrentRoot(), offscreen.front()->SceneName());
}

// Clears and saves the items' states alone; the current selection and the first-launch flag stay
// as they are.
void advHOController::ResetHO() { HOHelpers::ResetStates(AllItems); }

} // namespace Adv
