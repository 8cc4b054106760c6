/*
 * Walks the graph of locations depth first along their transits, either to record what can be
 * reached and done, to mark whatever is connected, or to find the next step for a hint. These
 * walks share one list of locations already entered, which is what ends cycles. It has to be empty
 * when a walk starts: Update, Check and GetHint clear it, and the recursive methods rely on that.
 * The order of Transits, sorted by visit stamps, decides which way out is tried first.
 */
#include "AdvEngine/AdventureEngine/Map/advLocation.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

namespace Adv {
namespace {

RunStatic<std::vector<advLocation*>> checkedLocations;

/// A zone that runs by itself (or only from code) is not something to point the player at.
bool ZoneRunsByItself(const Ref<advActionMB>& zone) {
    return zone->ManualExecute || zone->ExecuteAtStartup || zone->AutoExecute;
}

bool IsHintworthy(const Ref<advAction>& action) { return action->IsImportant() || action->IsLowImportant(); }

// Records the location before its transits are followed, so in a loop A to B to A the second call
// for A returns false and the walk turns back.
bool BeginPass(advLocation* location) {
    std::vector<advLocation*>& checked = *checkedLocations;
    if (std::ranges::find(checked, location) != checked.end()) return false;
    checked.push_back(location);
    return true;
}

} // namespace

// A target that no longer exists counts as stamp 0, the same as one never entered.
bool advLocation::VisitedComparer::operator()(const advTransit& a, const advTransit& b) const {
    const std::shared_ptr<advLocation> to = a.LocationTo.lock();
    const std::shared_ptr<advLocation> otherTo = b.LocationTo.lock();
    return (to ? to->Visited() : 0) < (otherTo ? otherTo->Visited() : 0);
}

std::vector<advLocation*>& advLocation::CheckedLocations() { return *checkedLocations; }

// Sorts this location's own ways out by the stamps of their targets. The new stamp itself matters
// to the neighbours, whose lists take it into account when they are next sorted.
void advLocation::SetVisited(int stamp) {
    _visited = stamp;
    SortTransitsByVisited();
}

// Being stable, the sort keeps the zoom-first order only among equal stamps: targets stamped 3, 0,
// 0 become 0, 0, 3.
void advLocation::SortTransitsByVisited() { std::ranges::stable_sort(Transits, VisitedComparer()); }

void advLocation::Update() {
    checkedLocations->clear();
    _Update();
}

void advLocation::Check() {
    checkedLocations->clear();
    _Check();
}

bool advLocation::IsItemAtHand(Ref<advAction> action) const {
    const Ref<advInventoryItem> item = action->UseItem();
    return !item || advInventoryManager::IsPlayerHaveItem(item) || IsItemInLocation(item->ItemName());
}

void advLocation::_Update() {
    if (!BeginPass(this)) return;
    IsVisited = true;
    ReadyActions.clear();
    ReadyLowActions.clear();
    for (const Ref<advAction>& action : Actions) {
        if (!action || action->NotUsed() || !IsHintworthy(action) || !action->CanExecute() || !IsItemAtHand(action))
            continue;
        (action->IsImportant() ? ReadyActions : ReadyLowActions).push_back(action);
    }
    for (const advTransit& transit : std::vector(Transits)) {
        const std::shared_ptr<advLocation> to = transit.LocationTo.lock();
        if (!transit.Action || !to) continue;
        const Ref<advInventoryItem> item = transit.Action->UseItem();
        // Passing through needs the item in the inventory; an item lying in the scene satisfies
        // the ready lists above but does not open the way.
        if (transit.Action->CanExecute() && (!item || advInventoryManager::IsPlayerHaveItem(item))) to->_Update();
        // This point is reached even if the zoom was not entered just now, so its lists are read
        // as they stand. advMap::UpdateLocations empties them for every location beforehand, which
        // keeps a closed zoom from reporting an earlier walk's results.
        if (!transit.Action->bMoveZoom()) continue;
        // A zoom counts as something to do in its parent.
        if (!to->ReadyActions.empty()) ReadyActions.push_back(transit.Action);
        if (!to->ReadyLowActions.empty()) ReadyLowActions.push_back(transit.Action);
    }
}

void advLocation::_Check() {
    if (!BeginPass(this)) return;
    IsVisited = true;
    for (const advTransit& transit : std::vector(Transits)) {
        const std::shared_ptr<advLocation> to = transit.LocationTo.lock();
        if (!transit.Action || !to) continue;
        if (transit.Action->bMoveZoom()) to->IsSelectedAsZoom = true;
        to->_Check();
    }
}

Ref<advAction> advLocation::GetHint() {
    checkedLocations->clear();
    if (Ref<advAction> action = GetAvailableImportantAction()) return action;
    // The first search left this location in the list, so without a second clear the low-important
    // search would return null at once.
    checkedLocations->clear();
    return GetAvailableLowImportantAction();
}

Ref<advAction> advLocation::GetAvailableImportantAction() { return GetAvailableAction(false); }

Ref<advAction> advLocation::GetAvailableLowImportantAction() { return GetAvailableAction(true); }

// Returns the first step, not the final action: if only C has work and the way is A, B, C, then B
// returns its move to C and A returns its move to B. The search is depth first, so the result need
// not be the nearest one.
Ref<advAction> advLocation::GetAvailableAction(bool selectLowImportant) {
    if (!BeginPass(this)) return nullptr;
    for (const Ref<advAction>& action : Actions) {
        if (!action || (selectLowImportant ? action->IsImportant() : action->IsLowImportant())) continue;
        if (CanExecute(action)) return action;
    }
    for (const advTransit& transit : std::vector(Transits)) {
        const std::shared_ptr<advLocation> to = transit.LocationTo.lock();
        if (!transit.Action || !to || !CanExecute(transit.Action)) continue;
        if (to->GetAvailableAction(selectLowImportant)) return transit.Action;
    }
    return nullptr;
}

bool advLocation::CanExecute(Ref<advAction> action) const {
    if (!action) return false;
    const Ref<advActionMB> zone = advActionsManager::GetActionMB(action, /*bIncludeDisabled=*/false);
    // Only an active zone can rule the action out here; without a zone the decision rests on the
    // action and its item.
    if (zone && zone->IsActiveAndEnabled() && ZoneRunsByItself(zone)) return false;
    if (!action->CanExecute()) return false;
    return IsItemAtHand(action);
}

bool advLocation::IsItemInLocation(const std::string& itemName) const {
    for (const Ref<DragableObject>& dragable : DragableObject::mDragableList()) {
        if (!dragable || !dragable->IsActiveAndEnabled() || dragable->Owner().Name() != itemName) continue;
        if (dragable->Owner().Root()->Name() == Name) return true;
    }
    return false;
}

} // namespace Adv
