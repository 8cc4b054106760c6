/*
 * Runs a silhouette stage from its loading to its finish. OnStartHO starts StartUp, which brings
 * in the close-ups, waits for the menu, picks or restores the objects to find and lets BeginHO
 * hand them slots. A tap then goes from ClickedHandler through HOItemFind to a flight, and
 * OnHOItemFindEffectEnd passes the freed slot to a waiting object. SelectedItems is the shared
 * record of what is still to be found: an object stays in it until its flight has ended, and the
 * stage finishes when it is empty.
 */
#include "AdvEngine/AdventureEngine/HO/advShapeHOController.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/HO/HOHelpers.h"
#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/AdventureEngine/HO/advShapeHOItem.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/StaticEvents.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Motion/Tween.h"

ENGINE_TYPE(Adv::advShapeHOController, Adv::advHOControllerBase, AllItems, NumItemsToSelect, PreSelectItems,
            DontSelectItems, AllPlaces, WideScreenAllPlaces);

namespace Adv {
namespace {

// Length of the plain slide into the slot, used when no effect prefab is set; with a prefab the
// flight lasts as long as its animation.
constexpr float kSlideSeconds = 0.5f;
/// A finished flight's effect stays so its particles can fade, then goes with the object it carries.
constexpr float kEffectLingerSeconds = 10.0f;

} // namespace

// These two subscriptions last from creation to destruction and not just while enabled, because
// StartUp waits on bMenuLoaded and the menu may be shown at another time.
void advShapeHOController::OnCreate() {
    advHOControllerBase::OnCreate();
    advGameplayMenuManager::OnMenuShowHandler.Add(this, &advShapeHOController::HandleMenuShown);
    StaticEvents::OnSceneLoaded.Add(this, &advShapeHOController::HandleSceneLoaded);
}

void advShapeHOController::OnDestroy() {
    advGameplayMenuManager::OnMenuShowHandler.Remove(this, &advShapeHOController::HandleMenuShown);
    StaticEvents::OnSceneLoaded.Remove(this, &advShapeHOController::HandleSceneLoaded);
    // A flight cut short by the scene's end still lets go of the move lock it took, once.
    HOHelpers::ReleaseMoveLocks(moveLockHolds_);
    advHOControllerBase::OnDestroy();
}

void advShapeHOController::OnEnable() {
    advHOControllerBase::OnEnable();
    HOHelpers::AddOnce(ClickableObject::OnClickedBroadcast(), Ref<IClickableObjectClickHandler>(this));
    GameManager::OnLevelActivated.Add(this, &advShapeHOController::HandleLevelChanged);
    GameManager::OnLevelDeactivated.Add(this, &advShapeHOController::HandleLevelChanged);
}

// Mirrors OnEnable, so a disabled stage receives no taps. If just the component is disabled and
// its object stays active, the move locks remain held for the flights in progress.
void advShapeHOController::OnDisable() {
    advHOControllerBase::OnDisable();
    std::erase(ClickableObject::OnClickedBroadcast(), Ref<IClickableObjectClickHandler>(this));
    GameManager::OnLevelActivated.Remove(this, &advShapeHOController::HandleLevelChanged);
    GameManager::OnLevelDeactivated.Remove(this, &advShapeHOController::HandleLevelChanged);
    // Deactivation ends the flights' routines; their holds end with them.
    if (!Owner().IsActiveInHierarchy()) {
        HOHelpers::ReleaseMoveLocks(moveLockHolds_);
    }
}

// The argument is ignored, since a first showing and a reload both mean that the menu exists.
// Nothing in this class clears the flag, so a later StartUp does not wait for the menu again.
void advShapeHOController::HandleMenuShown(bool /*reloaded*/) { bMenuLoaded = true; }

void advShapeHOController::HandleSceneLoaded() { bZoomsLoaded = AllZoomsLoaded(); }

// Whether an object is offscreen depends on its root being paused or disabled, so both the
// activation and the deactivation of a level call for a refresh.
void advShapeHOController::HandleLevelChanged(Ref<RootObject> /*level*/, bool /*bZoom*/) {
    StartRoutine(LateUpdateHOItems());
}

void advShapeHOController::OnStartHO() { StartRoutine(StartUp()); }

// Starts the scene behind each zoom zone of this stage and notes its name in AllZoomsNames.
// StartUp polls that list to learn when loading is over, and HideZooms uses it to hide what was
// opened here.
void advShapeHOController::LoadZooms() {
    bZoomsLoaded = false;
    AllZoomsNames.clear();
    const Ref<GameManager> manager = GameManager::Instance();
    const Ref<SceneObject> top = Owner().Root();
    for (const Ref<advActionMB>& zone : advActionMB::mActionsMBList()) {
        // The zone list is not limited to this scene, so zones under another top object are passed
        // over, as are inactive ones.
        if (!zone || !zone->IsActiveAndEnabled() || zone->Owner().Root() != top) continue;
        const Ref<advAction> action = zone->Action();
        if (!action || !action->bMove() || !action->bMoveZoom()) continue;
        if (manager) {
            manager->StartLevel(action->MoveToSceneName(), /*bFader=*/false, /*bWindowZoom=*/true, /*bZoom=*/true,
                                /*bUnloadAllPanels=*/false, /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
        }
        AllZoomsNames.push_back(action->MoveToSceneName());
    }
    // With no close-ups there is no scene load to wait for, so the flag is set here without
    // relying on HandleSceneLoaded.
    if (AllZoomsNames.empty()) bZoomsLoaded = true;
}

bool advShapeHOController::AllZoomsLoaded() const {
    return std::ranges::all_of(AllZoomsNames,
                               [](const std::string& name) { return ScenesLoader::IsSceneLoaded(name); });
}

// Hides in the reverse of the order in which LoadZooms started them, so the last one opened goes
// first.
void advShapeHOController::HideZooms() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager) return;
    for (auto name = AllZoomsNames.rbegin(); name != AllZoomsNames.rend(); ++name)
        manager->SetZoomVisible(*name, false);
}

int advShapeHOController::StageIndex() { return HOHelpers::StageIndex(Owner(), mObserver); }

// The order matters: close-ups are loaded before they are hidden, slots are chosen before BeginHO
// hands them out, and the first-launch flag is cleared after the choice has been made.
Routine advShapeHOController::StartUp() {
    LoadZooms();
    // Every close-up must be in before the stage hides them, or a late one covers the stage.
    while (!AllZoomsLoaded() || !bMenuLoaded) co_await NextFrame();
    bZoomsLoaded = true;
    SelectedPlaces.clear();
    if (AllPlaces.empty()) {
        Log::Error(Owner().Name() + "advShapeHOController: AllPlaces is not selected!", this);
    } else {
        const Ref<advAdventureParams> params = vxApplication::AdventureParams();
        // The wide layout needs the game's setting, a wide screen and a filled list. On a wide
        // screen with WideScreenAllPlaces empty, the ordinary AllPlaces are used.
        const bool wide =
            params && params->UseWideScreenGamelayMenu && vxApplication::IsWideScreen() && !WideScreenAllPlaces.empty();
        SelectedPlaces = wide ? WideScreenAllPlaces : AllPlaces;
    }
    HideZooms();
    const int stage = StageIndex();
    const std::string choiceVar = HOHelpers::FirstLaunchVar(Owner().Name(), stage);
    // A missing variable counts as a first launch. The first start therefore draws the objects and
    // stores false below, and later starts of the same stage go to LoadHO and get the same objects
    // back.
    const bool choose =
        !Profile::IsLocalVarExist(choiceVar, SceneName()) || Profile::LoadLocalVar<bool>(choiceVar, SceneName());
    // The test cheat puts the whole of AllItems in play. bCheatOn must be set before the call,
    // because it also lifts RandomizeHO's filter on found and excluded objects.
    if (HOHelpers::IsCheatOn(CheatsManager::HOTestCheat)) {
        bCheatOn = true;
        RandomizeHO(static_cast<int>(AllItems.size()));
    } else if (choose) {
        RandomizeHO(NumItemsToSelect > 0 ? NumItemsToSelect : static_cast<int>(AllItems.size()));
    } else {
        LoadHO();
    }
    Profile::SaveLocalVar(choiceVar, false, SceneName());
    // The total is the configured number, not what is left. If a stage of 12 is resumed with 5 to
    // find, this passes 12, and BeginHO then reports the 5 through ShowLeftCount.
    const int total = NumItemsToSelect > 0 ? NumItemsToSelect : static_cast<int>(AllItems.size());
    HOHelpers::ShowItemsCount(total, total);
    BeginHO();
}

// Preselected objects go in first, whatever the count, and a random draw fills the rest. With a
// count of 5, 3 preselected objects and 10 candidates, 2 are drawn; with 6 preselected objects
// nothing is drawn and the 6 stay.
void advShapeHOController::RandomizeHO(int count) {
    if (count <= 0) return;
    if (count > static_cast<int>(AllItems.size())) {
        Log::Error("RandomizeHO: AllItems.Count < hoItemsCount", this);
        count = static_cast<int>(AllItems.size());
    }
    std::vector<Ref<advShapeHOItem>> candidates;
    int eligible = 0;
    for (const Ref<advShapeHOItem>& item : AllItems) {
        if (!item) continue;
        if (!bCheatOn && (item->IsFinded() || HOHelpers::Contains(DontSelectItems, item->Owner().Name()))) continue;
        ++eligible;
        if (item->Preselect || HOHelpers::Contains(PreSelectItems, item->Owner().Name())) {
            AddHiddenObject(item);
        } else {
            candidates.push_back(item);
        }
    }
    // Excluded and already found objects cannot fill the quota. Of 10 objects with 4 excluded, a
    // count of 8 becomes 6.
    count = std::min(count, eligible);
    while (!candidates.empty() && static_cast<int>(SelectedItems.size()) < count) {
        // The pick is used as an index, so the upper bound has to be exclusive. Erasing the picked
        // candidate keeps it from being drawn twice.
        const int pick = Random::Range(0, static_cast<int>(candidates.size()));
        AddHiddenObject(candidates[pick]);
        candidates.erase(candidates.begin() + pick);
    }
}

// SetInGame writes to the profile at once, which is what lets LoadHO find the same choice later.
// The clickable component is added if the object lacks one, so that taps can reach it.
void advShapeHOController::AddHiddenObject(Ref<advShapeHOItem> item) {
    HOHelpers::AddOnce(SelectedItems, Ref<advShapeHOItemBase>(item));
    item->SetInGame(true);
    item->Owner().GetOrAddComponent<ClickableObject>();
}

// Two passes over AllItems put preselected objects ahead of the others, as RandomizeHO does,
// because slots are handed out from SelectedItems. Objects found earlier stay out. Among the rest
// the order is that of AllItems, not that of the original draw.
void advShapeHOController::LoadHO() {
    for (const bool preselected : {true, false}) {
        for (const Ref<advShapeHOItem>& item : AllItems) {
            if (!item) continue;
            const bool isPre = item->Preselect || HOHelpers::Contains(PreSelectItems, item->Owner().Name());
            if (isPre != preselected) continue;
            item->LoadState();
            if (item->IsActiveInGame()) AddHiddenObject(item);
        }
    }
}

void advShapeHOController::BeginHO() {
    HOHelpers::HandOutSlots(
        SelectedItems, SelectedPlaces,
        [this](Ref<advShapeHOItemBase> entry, Ref<advShapeHOPlace> slot) { ActivateEntry(entry, slot); });
    // The items are refreshed before the state and the count, since this shows the silhouettes and
    // computes LeftItemsCount. The state check also covers a resumed stage in which nothing is
    // left to find.
    UpdateHOItems();
    UpdateHOState();
    ShowLeftCount();
    OnShapeHOBegin.Raise();
}

// Makes an object findable and links it with its slot in both directions. The silhouette does not
// appear here but at the next UpdateState, which sees that the slot shows another shape. Without a
// slot the object can still be found, but it gets no flight.
void advShapeHOController::ActivateEntry(Ref<advShapeHOItemBase> entry, Ref<advShapeHOPlace> slot) {
    const Ref<advShapeHOItem> item = entry.As<advShapeHOItem>();
    if (!item) return;
    item->SetToFind(true);
    if (const Ref<ClickableObject> clickable = item->Owner().GetComponent<ClickableObject>())
        clickable->SetEnabled(true);
    if (!slot) return;
    slot->SetItem(item);
    item->SetPlace(slot);
}

bool advShapeHOController::ClickedHandler(Ref<ClickableObject> obj) {
    if (!obj) return false;
    const Ref<advShapeHOItemBase> entry = obj->Owner().GetComponent<advShapeHOItemBase>();
    const bool found = entry && HOItemFind(entry.As<advShapeHOItem>());
    // Raised after the attempt to find, and for misses as well, so a listener already sees the
    // object's new found state.
    OnShapeHOClick.Raise(obj, entry);
    return found;
}

// An object still waiting for a slot has IsToFind off and cannot be taken early. The found bit is
// set and saved before the flight begins, so a second tap during the flight is refused and leaving
// in mid-flight does not lose the find.
bool advShapeHOController::HOItemFind(Ref<advShapeHOItem> item) {
    if (!item || !item->IsToFind() || item->IsFinded() || item->IsLocked() || item->IsOffscreen()) return false;
    item->SetFinded(true);
    HOItemFindEffect(item);
    return true;
}

void advShapeHOController::TakeMoveLock(Ref<advShapeHOItem> item) { HOHelpers::TakeMoveLock(moveLockHolds_, item); }

void advShapeHOController::ReleaseMoveLock(Ref<advShapeHOItem> item) {
    HOHelpers::ReleaseMoveLock(moveLockHolds_, item);
}

// Chooses one of three endings: no slot or no effect instance finishes at once, no prefab slides
// the object itself, and a prefab carries it. The effect flag is set first because UpdateState
// would otherwise hide the object, which is already marked as found.
void advShapeHOController::HOItemFindEffect(Ref<advShapeHOItem> item) {
    item->Owner().SetActive(true);
    item->SetIsEffect(true);
    const Ref<advShapeHOPlace> slot = item->Place();
    if (!slot) {
        Log::Error(Owner().Name() + "advShapeHOController:: HOItemFindEffect: place == null!", this);
        return OnHOItemFindEffectEnd(item, nullptr);
    }
    SceneObject& target = slot->Owner();
    if (!ItemFindEffectPrefab) {
        // Keeping the world pose starts the slide from where the object lies; its local position
        // then measures the way left to the slot.
        item->Owner().SetParent(&target, Keep::WorldPose);
        item->Owner().SetLayer(target.Layer());
        TakeMoveLock(item);
        StartRoutine(FindEffectRoutine(item, nullptr));
        return;
    }
    Ref<vxEffect> effect;
    try {
        effect =
            Instantiate(ItemFindEffectPrefab,
                        Placement{.parent = &target, .position = item->Owner().Position(), .eulerAngles = Vec3(0)});
    } catch (const MissingReference&) {
        // A prefab reference that no longer resolves is treated like a failed instance: the object
        // is completed without a flight, so the stage can still be finished.
        effect = nullptr;
    }
    if (!effect) return OnHOItemFindEffectEnd(item, nullptr);
    effect->Owner().SetLayer(target.Layer());
    HOHelpers::Reparent(item->Owner(), effect->Owner());
    item->Owner().SetLayer(target.Layer());
    TakeMoveLock(item);
    StartRoutine(FindEffectRoutine(item, &effect->Owner()));
}

Routine advShapeHOController::FindEffectRoutine(Ref<advShapeHOItem> item, Ref<SceneObject> effect) {
    if (effect) {
        if (const Ref<vxEffect> animation = effect->GetComponent<vxEffect>()) co_await animation->WaitForAnimation();
    } else if (item) {
        const Vec3 local = item->Owner().LocalPosition();
        // Moves to the slot's origin in x and y but keeps the depth: from local (3, 2, -1) the
        // object ends at (0, 0, -1).
        Tweens::Move(&item->Owner(), Vec3(0, 0, local.z), kSlideSeconds, Space::Local);
        co_await While([item] { return item && Tweens::IsTweening(Ref<SceneObject>(&item->Owner())); });
    }
    // The lock goes first, so that hiding the close-ups at the stage's end is not refused.
    ReleaseMoveLock(item);
    OnHOItemFindEffectEnd(item, effect);
}

// The common end of every find, with or without a flight. The object leaves SelectedItems here and
// not at the tap, so the stage cannot finish while the last one is still flying.
void advShapeHOController::OnHOItemFindEffectEnd(Ref<advShapeHOItem> item, Ref<SceneObject> effect) {
    ReleaseMoveLock(item);
    if (!item) return;
    item->SetIsEffect(false);
    if (effect) HOHelpers::StopAndDestroy(effect, kEffectLingerSeconds);
    std::erase(SelectedItems, Ref<advShapeHOItemBase>(item));
    if (const Ref<advShapeHOPlace> slot = item->Place()) {
        slot->ShowShape(nullptr);
        slot->SetItem(nullptr);
        // The freed slot goes to the first entry that has none. If 8 objects share 6 slots, one
        // landing leaves 7, of which 5 hold a slot, and the first of the 2 waiting takes the
        // sixth.
        for (const Ref<advShapeHOItemBase>& entry : std::vector(SelectedItems)) {
            if (entry && !entry->Place()) {
                ActivateEntry(entry, slot);
                break;
            }
        }
        item->SetPlace(nullptr);
    }
    item->SetToFind(false);
    item->SetFinded(true);
    // Listeners run before the refresh below: the object is already out of SelectedItems, but this
    // landing has not yet hidden it or updated LeftItemsCount.
    OnShapeHOItemFind.Raise(item);
    UpdateHOItems();
    UpdateHOState();
    ShowLeftCount();
}

void advShapeHOController::UpdateHOState() {
    if (state != HOState::Started || !SelectedItems.empty()) return;
    HideZooms();
    ChangeState(HOState::Finished);
}

// UpdateState can find an object by itself and so run listeners inside the loop, hence the walk
// over a copy. The count is taken after the update, which leaves out an object found in that very
// call.
void advShapeHOController::UpdateHOItems() {
    LeftItemsCount = 0;
    for (const Ref<advShapeHOItem>& item : std::vector(AllItems)) {
        if (!item) continue;
        item->UpdateState(this);
        if (item->IsActiveInGame()) ++LeftItemsCount;
    }
}

void advShapeHOController::ShowLeftCount() const { HOHelpers::ShowLeftCount(LeftItemsCount); }

Ref<advShapeHOItem> advShapeHOController::GetHOItem(const std::string& objectName) const {
    return HOHelpers::FindByName(AllItems, objectName);
}

void advShapeHOController::GetActiveItems(std::vector<Ref<advShapeHOItem>>& available,
                                          std::vector<Ref<advShapeHOItem>>& locked,
                                          std::vector<Ref<advShapeHOItem>>& offscreen) const {
    for (const Ref<advShapeHOItemBase>& entry : SelectedItems) {
        HOHelpers::SortByReach(entry.As<advShapeHOItem>(), available, locked, offscreen);
    }
}

// Points at a random object within reach. Failing that, it looks in the current level for the zone
// that leads into an offscreen object's close-up, and adds the inventory item the zone needs, if
// there is one. Locked objects get no hint, and the result is false when nothing can be shown.
bool advShapeHOController::Hint() {
    if (state != HOState::Started) return false;
    std::vector<Ref<advShapeHOItem>> available, locked, offscreen;
    GetActiveItems(available, locked, offscreen);
    Ref<SceneObject> target;
    Ref<SceneObject> drag;
    if (!available.empty()) target = &available[Random::Range(0, static_cast<int>(available.size()))]->Owner();
    if (!target && !offscreen.empty()) {
        const std::vector<Ref<advActionMB>> zones = HOHelpers::ZonesOfCurrentLevel();
        for (const Ref<advShapeHOItem>& item : offscreen) {
            const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&item->Owner());
            if (!root) continue;
            for (const Ref<advActionMB>& zone : zones) {
                // A zone fits when its zoom action leads to the scene whose root object bears the
                // name of the object's own root.
                if (!HOHelpers::IsHintableZone(zone) || !zone->Action()->bMoveZoom() ||
                    zone->Action()->MoveToSceneName() != root->Owner().Name()) {
                    continue;
                }
                target = &zone->Owner();
                const Ref<advInventoryItem> use = zone->Action()->UseItem();
                drag = use ? HOHelpers::GetUseItem(use, /*draggableOnlyWhenNotHeld=*/true) : nullptr;
                break;
            }
            if (target) break;
        }
    }
    if (!target) return false;
    HintEvent(target, drag, false);
    return true;
}

void advShapeHOController::CheatUse() {
    std::vector<Ref<advShapeHOItem>> available, locked, offscreen;
    GetActiveItems(available, locked, offscreen);
    const auto find = [this](Ref<advShapeHOItem> item) { HOItemFind(item); };
    // Moving to another scene is the last resort, tried when nothing in reach could be acted on
    // and an offscreen object exists.
    if (HOHelpers::CheatOnReach<advShapeHOItemAction>(available, locked, find) || offscreen.empty()) return;
    HOHelpers::CheatMoveTowards(CurrentRoot(), ScenesLoader::GetSceneName(&offscreen.front()->Owner()));
}

void advShapeHOController::ResetHO() { HOHelpers::ResetStates(AllItems); }

} // namespace Adv
