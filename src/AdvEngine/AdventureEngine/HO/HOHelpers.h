#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class RootObject;
}

namespace Adv {

class advActionMB;
class advHOObserver;
class advInventoryItem;

/// What the hidden-object controllers share: saved choice names, the HUD counters, the move lock and parenting of find
/// flights, the sorting of the objects to find, hint targets among zones.
namespace HOHelpers {

template <class T> void AddOnce(std::vector<T>& list, const T& entry) {
    if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
}

inline bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

/// The profile's local flag that says the stage's objects are chosen anew: missing or true.
std::string FirstLaunchVar(const std::string& controllerName, int stage);
bool IsCheatOn(const char* name);
/// The stage of the observer under the controller's root, found once and kept in `observer`; 0 without one.
int StageIndex(SceneObject& controllerObject, Ref<advHOObserver>& observer);
/// The HUD's counters of the stage's objects: all of them and those left.
void ShowItemsCount(int total, int left);
/// The HUD's counter of the objects left.
void ShowLeftCount(int left);

/// Sets the game manager's move lock; false without a game manager.
bool SetLockMove(bool locked);

/// A find flight takes the move lock and holds it in `holds` until its item lets go.
template <class Item> void TakeMoveLock(std::vector<Ref<Item>>& holds, Ref<Item> item) {
    if (SetLockMove(true)) holds.push_back(item);
}

/// Lets go of the lock `item` holds, once; nothing when it holds none.
template <class Item> void ReleaseMoveLock(std::vector<Ref<Item>>& holds, Ref<Item> item) {
    const auto held = std::ranges::find(holds, item);
    if (held == holds.end()) return;
    holds.erase(held);
    SetLockMove(false);
}

/// Lets go of every lock still held.
template <class Item> void ReleaseMoveLocks(std::vector<Ref<Item>>& holds) {
    for (const Ref<Item>& item : std::vector(holds)) ReleaseMoveLock(holds, item);
}

template <class Item> Ref<Item> FindByName(const std::vector<Ref<Item>>& items, const std::string& name) {
    for (const Ref<Item>& item : items) {
        if (item && item->Owner().Name() == name) return item;
    }
    return nullptr;
}

/// Clears and saves the state of every item.
template <class Item> void ResetStates(const std::vector<Ref<Item>>& items) {
    for (const Ref<Item>& item : items) {
        if (!item) continue;
        item->State = 0;
        item->SaveState();
    }
}

/// Gives the chosen entries the HUD's labels or slots in order: all go without one when there are none, and those
/// beyond the last wait for one to be freed.
template <class Entry, class Slot, class Activate>
void HandOutSlots(std::vector<Ref<Entry>> entries, const std::vector<Ref<Slot>>& slots, Activate activate) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (slots.empty()) {
            activate(entries[i], nullptr);
        } else if (i < slots.size()) {
            activate(entries[i], slots[i]);
        }
    }
}

/// Sorts an object still to find into those out of sight, those behind an action and those that can be taken now.
template <class Item>
void SortByReach(const Ref<Item>& item, std::vector<Ref<Item>>& available, std::vector<Ref<Item>>& locked,
                 std::vector<Ref<Item>>& offscreen) {
    if (!item || !item->IsToFind()) return;
    if (item->IsOffscreen()) {
        offscreen.push_back(item);
    } else if (item->IsLocked()) {
        locked.push_back(item);
    } else {
        available.push_back(item);
    }
}

/// The cheat's step on what is in sight: finds up to five objects that can be taken, else runs the actions of up to
/// five that wait on one. False when there are neither.
template <class ActionItem, class Item, class Find>
bool CheatOnReach(const std::vector<Ref<Item>>& available, const std::vector<Ref<Item>>& locked, Find find) {
    constexpr size_t kAtOnce = 5;
    if (!available.empty()) {
        for (size_t i = 0; i < available.size() && i < kAtOnce; ++i) find(available[i]);
        return true;
    }
    if (locked.empty()) return false;
    for (size_t i = 0; i < locked.size() && i < kAtOnce; ++i) {
        const Ref<ActionItem> actionItem = locked[i].template As<ActionItem>();
        if (actionItem && actionItem->ActionMB() && actionItem->ActionMB()->CanExecute()) {
            actionItem->ActionMB()->Execute();
        }
    }
    return true;
}

/// Keeps the world position, and with `keepScale` the object's own local scale.
void Reparent(SceneObject& object, SceneObject& parent, bool keepScale = true);
/// Switches off the emission of its particle systems and destroys it after the delay.
void StopAndDestroy(Ref<SceneObject> effect, float afterSeconds);

/// The object to drag for a hint: the held item's view in a strip, else (or, with `draggableOnlyWhenNotHeld`, only
/// when the item is not held) an active draggable named as the item.
Ref<SceneObject> GetUseItem(Ref<advInventoryItem> item, bool draggableOnlyWhenNotHeld = false);
/// The zone has an action that can run now and the zone runs neither at start-up, nor by itself, nor by code.
bool IsHintableZone(Ref<advActionMB> zone);
/// Every zone under the current level's root.
std::vector<Ref<advActionMB>> ZonesOfCurrentLevel();
/// The first zone of the current level whose important or low-important action can run now, run by the player.
Ref<advActionMB> FirstImportantZoneOfLevel();
/// The cheat's way towards out-of-sight objects: into the stage's scene, or into the close-up of `sceneName`.
void CheatMoveTowards(Ref<RootObject> stageRoot, const std::string& sceneName);

} // namespace HOHelpers

} // namespace Adv
