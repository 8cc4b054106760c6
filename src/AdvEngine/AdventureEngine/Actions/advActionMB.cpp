/*
 * Ties a scene zone to its one action and runs it on taps, item drops and automatic checks.
 * Enabling hooks the zone onto its ClickableObject, its DropZone and two events of the actions
 * manager; disabling unhooks it. Taps and drops go through Execute, which queues the zone in the
 * manager while the execution lock is held, or straight on to _Execute, which tests CanExecute,
 * plays the sounds and runs the action. The finish event then refreshes the clickable, returns a
 * dropped item or looks for an automatic run. The manager finds zones through the static list kept
 * by OnCreate and OnDestroy.
 */
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"
#include "AdvEngine/VXEngine/Input/Cursor.h"
#include "AdvEngine/VXEngine/Input/CursorsManager.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadManager.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadZoneIcon.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Sound/SoundComponent.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(Adv::advActionMB, Engine::Component, action_, _bNeedSound, ExecuteAtStartup, AutoExecute, DefaultCursor,
            ManualExecute, UseItemHint, hintCount, bReceiveItemWithPanel, bDisableInSingleLevelMode,
            PreExecuteInSingleLevelMode, Group, HighlightSparkles);

namespace Adv {

namespace {

void LogNoAction(const advActionMB& zone) { Log::Error(zone.Owner().Name() + ": advActionMB.Action = null", zone); }

bool IsSingleLevelMode() {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    return game && game->IsSingleLevelMode();
}

bool IsGamepadPlay() {
    const Ref<VX::GamepadManager> gamepad = VX::GamepadManager::Instance();
    return gamepad && gamepad->IsGamepadEnabled();
}

/// The text, or with a count above 1 its numbered variants in turn.
void ShowHintText(const std::string& textID, int32_t count, int32_t minimumForSeries) {
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    if (!game) return;
    // With a minimum of 1, a count of 0 or 1 shows the plain text, and a count of 2 is the first
    // to show a series.
    if (count > minimumForSeries) {
        game->ShowTutorialPanel(textID, count, /*loop=*/true, /*pendingHint=*/false);
    } else {
        game->ShowTutorialPanel(textID, /*pendingHint=*/false);
    }
}

bool IsBlank(const std::string& text) {
    // An empty text counts as blank. The parameter is unsigned char because std::isspace is
    // undefined for the negative values that bytes above 127 give where char is signed.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c) != 0; });
}

/// The strip place that shows this view, if any.
Ref<advInventoryItemPlace> PlaceOf(Ref<advInventoryItemVisual> view) {
    return view ? view->InventoryItemPlace : nullptr;
}

// The first match wins: an action that both needs and gives an item gets "ItemAction", not "Take".
// The zoom flag counts only for an action that also moves.
const char* CursorNameFor(const advAction& action) {
    if (action.UseItem()) return "ItemAction";
    if (action.RecieveItem()) return "Take";
    if (!action.bMove()) return "DefaultAction";
    if (action.bMoveZoom()) return "Zoom";
    return "Forward";
}

} // namespace

// Registration.

void advActionMB::OnCreate() { zones->push_back(this); }

// Only destruction takes a zone off the list. A disabled zone stays on it, so code that walks the
// list has to test IsActiveAndEnabled itself.
void advActionMB::OnDestroy() { std::erase(*zones, Ref<advActionMB>(this)); }

// Without an action nothing is hooked up, and SetAction does not do it later: an action bound to
// an enabled zone gets its handlers at the next enable.
void advActionMB::OnEnable() {
    if (!action_) return;
    advActionsManager::OnActionExecute.Add(this, &advActionMB::OnActionExecute);
    advActionsManager::OnActionExecuteFinish.Add(this, &advActionMB::OnActionExecuteFinish);
    subscribed_ = true;
    // The manager's events are already subscribed here, so a manual zone still saves its centre
    // and reacts to finished actions.
    if (ManualExecute) return;
    // Zones that run by themselves get no tap handlers, yet they go on to the drop set-up below
    // when their action needs an item.
    if (!ExecuteAtStartup && !AutoExecute) {
        clickable = Owner().GetComponent<ClickableObject>();
        if (!clickable) {
            Log::Error(Owner().Name() + ": Object must contain ClickableObject component", this);
        } else {
            clickable->OnClickedHandlers.push_back(Ref<IClickableObjectClickHandler>(this));
            clickable->OnZoneOverHandlers.push_back(Ref<IZoneOverHandler>(this));
            // An action that itself needs an item is left out, since the item reaches it through
            // the DropZone.
            if (action_->bMoveZoom() && action_->bZoomWindow() && !action_->UseItem()) {
                clickable->AllowClickByDragableItem = true;
            }
        }
    }
    if (!action_->UseItem()) return;
    drop = Owner().GetComponent<DropZone>();
    if (!drop) {
        Log::Error(Owner().Name() + ": Object must contain DropZone component", this);
        return;
    }
    drop->OnDrop.push_back(Ref<IDropZoneHandler>(this));
}

void advActionMB::OnDisable() {
    // The flag, not action_, decides what is removed, because the action may have been bound or
    // cleared since OnEnable.
    if (subscribed_) {
        advActionsManager::OnActionExecute.Remove(this, &advActionMB::OnActionExecute);
        advActionsManager::OnActionExecuteFinish.Remove(this, &advActionMB::OnActionExecuteFinish);
        subscribed_ = false;
    }
    if (clickable) {
        std::erase(clickable->OnClickedHandlers, Ref<IClickableObjectClickHandler>(this));
        std::erase(clickable->OnZoneOverHandlers, Ref<IZoneOverHandler>(this));
    }
    if (drop) std::erase(drop->OnDrop, Ref<IDropZoneHandler>(this));
}

void advActionMB::OnFirstFrame() { StartRoutine(SetUp()); }

Routine advActionMB::SetUp() {
    // Null stands for "no particular action": it sets the clickable's first state and queues the
    // automatic run if it is already due.
    OnActionExecuteFinish(nullptr);
    if (ExecuteAtStartup) {
        if (!action_) {
            LogNoAction(*this);
        } else if (action_->CanExecute()) {
            // Things may change before the frame ends, so _Execute tests CanExecute again after
            // this wait.
            co_await EndOfFrame();
            _Execute();
        }
    }
    // Calls the action directly, so there are no sounds and no CanExecute test. That is why it
    // also works for a zone that bDisableInSingleLevelMode blocks.
    if (PreExecuteInSingleLevelMode && IsSingleLevelMode() && action_) action_->OnExecuted();
}

// Identity.

void advActionMB::SetAction(Ref<advAction> action) {
    // Clearing the action with null keeps the object's last name.
    if (SameAction(action, action_)) return;
    action_ = action;
    if (action_) Owner().SetName(action_->ActionName());
}

std::string advActionMB::ZoneName() const { return action_ ? action_->ActionName() : Owner().Name(); }

void advActionMB::SetZoneName(const std::string& name) {
    Owner().SetName(name);
    if (action_ && action_->ActionName() != name) action_->SetActionName(name);
}

// Running the action.

void advActionMB::Execute() {
    const Ref<advActionsManager> manager = advActionsManager::GetInstance();
    // While the lock is held the zone only joins the manager's queue, so a caller cannot take the
    // action as run when this returns. Without a manager it runs at once.
    if (manager && manager->LockActionsExecute()) {
        manager->ExecuteLate(this);
        return;
    }
    _Execute();
}

// A drop that brought an item here and then runs nothing gives the item back at once: no finish will.
void advActionMB::_Execute() {
    if (!CanExecute()) {
        if (dropItem) ReturnDroppedItem();
        return;
    }
    PlaySounds();
    action_->OnExecuted();
}

// Both sources play: the AudioSource only lends its clip and settings to the sound manager, and
// then every SoundComponent on the object plays itself.
void advActionMB::PlaySounds() {
    const Ref<AudioSource> source = Owner().GetComponent<AudioSource>();
    const Ref<VX::SoundManager> sounds = VX::SoundManager::Instance();
    if (source && sounds) sounds->PlaySound(source->Clip(), 0, source->Loop, source->Volume, source->MixerGroup);
    for (const Ref<VX::SoundComponent>& sound : Owner().GetComponents<VX::SoundComponent>()) sound->PlayMe();
}

bool advActionMB::CanExecute() const {
    if (!action_) {
        Log::Error("advActionMB.Action = null", this);
        return false;
    }
    // Since the clickable's state and the automatic runs also depend on CanExecute, this one test
    // switches off taps and self-runs too.
    if (bDisableInSingleLevelMode && IsSingleLevelMode()) return false;
    return action_->CanExecute();
}

// Taps.

bool advActionMB::ClickedHandler(Ref<ClickableObject> /*clickable*/) {
    if (!action_) {
        LogNoAction(*this);
        return false;
    }
    if (_gamepadIcon) _gamepadIcon->OnButtonClick();
    // This comes before the CanExecute test, so a tap never runs an action that needs an item. It
    // only shows the hint, and an empty hint leaves the tap unhandled.
    if (action_->UseItem()) return OnNeedItem();
    if (!action_->CanExecute()) return false;
    Execute();
    return true;
}

bool advActionMB::OnNeedItem() {
    if (IsBlank(UseItemHint)) return false;
    ShowHintText(UseItemHint, hintCount, /*minimumForSeries=*/1);
    return true;
}

// Drops.

bool advActionMB::DropHandler(Ref<DragableObject> item, Ref<DropZone> /*zone*/) {
    if (_gamepadIcon) _gamepadIcon->OnButtonDropClick();
    if (!action_) {
        LogNoAction(*this);
        return false;
    }
    const Ref<advInventoryItem> needed = action_->UseItem();
    // The item is matched by the name of its object against the needed item's name. Everything
    // that can refuse the drop is tested here, before any state changes, so a refused item is left
    // as it was.
    if (!needed || !item || !action_->CanExecute() || item->Owner().Name() != needed->ItemName()) return false;

    const Ref<advInventoryItemVisual> view = item->Owner().GetComponent<advInventoryItemVisual>();
    const Ref<advInventoryItem> used = view ? view->InventoryItem : nullptr;
    action_->UsedItem = used;
    // Must be set before Execute: if the action turns out not to run, _Execute gives the item back
    // from this field.
    dropItem = item;
    OnDropZone.Raise(view, action_);

    // An item used by clicking is hidden by scaling it to zero and its object stays active; a
    // dragged one is deactivated below. ReturnDroppedItem undoes each in its own way, so the two
    // must change together.
    if (item->IsClickClick()) {
        item->Owner().SetLocalScale(Vec3(0));
        if (const Ref<advInventoryItemPlace> place = PlaceOf(view)) place->HideItemName();
        Execute();
        const Ref<advActionsManager> manager = advActionsManager::GetInstance();
        // Asked after Execute, so that an action which has just run no longer counts as a use for
        // the item. The item stays picked up only if another use remains in this Group, and not in
        // gamepad play.
        if (item && used && !IsGamepadPlay() && manager && manager->IsItemCanUsedInCurrentScene(used, Group)) {
            item->DragContinue = true;
        }
        return true;
    }
    item->ReturnBackOnce = false;
    item->Owner().SetActive(false);
    PlaceOnZone(item);
    Execute();
    return true;
}

// The item and the zone may be seen by different cameras, so the centre goes from the zone's world
// to the screen and from there into the item's world. The item keeps its own z, and so its depth.
// Without a collider or either camera it stays where it was dropped.
void advActionMB::PlaceOnZone(Ref<DragableObject> item) {
    const Ref<Engine::Collider2D> collider = ZoneCollider();
    if (!collider) return;
    const Ref<Camera> itemCamera = item->GetCamera();
    const Ref<Camera> zoneCamera = CameraUtilities::FindObjectCamera(&Owner());
    if (!itemCamera || !zoneCamera) return;
    const Vec3 screen = zoneCamera->WorldToScreen(collider->WorldBounds().Center());
    const Vec3 world = itemCamera->ScreenToWorld(screen);
    item->Owner().SetPosition({world.x, world.y, item->Owner().Position().z});
}

Ref<Engine::Collider2D> advActionMB::ZoneCollider() {
    if (!myCollider2D) myCollider2D = Owner().GetComponent<Engine::Collider2D>();
    return myCollider2D;
}

void advActionMB::ReturnDroppedItem() {
    // Emptying the field first makes a second call do nothing, whether it comes from a refused run
    // or from the finish event.
    const Ref<DragableObject> item = std::exchange(dropItem, nullptr);
    if (!item) return;
    if (!item->IsClickClick()) {
        item->Owner().SetActive(true);
        item->BackItemEffect();
        return;
    }
    // The scale is restored before the early return below, so the item becomes visible again even
    // when it is no longer being carried. The name comes back only for an item that stays picked
    // up.
    item->Owner().SetLocalScale(Vec3(1));
    const Ref<advInventoryItemVisual> view =
        action_ && action_->UsedItem ? item->Owner().GetComponent<advInventoryItemVisual>() : nullptr;
    if (!item->DragContinue || !view) return;
    if (const Ref<advInventoryItemPlace> place = PlaceOf(view)) place->ShowItemName();
}

void advActionMB::DropItem(Ref<DragableObject> item) { StartRoutine(EndDragLater(item)); }

Routine advActionMB::EndDragLater(Ref<DragableObject> item) {
    co_await NextFrame();
    const Ref<GestureManager> gestures = GestureManager::Instance();
    // The item is tested again because it may have gone during the frame of waiting.
    if (gestures && item) gestures->DragEnd(item, /*dropOnZone=*/false);
}

void advActionMB::OnWrongItemUse(Ref<DragableObject> /*dragable*/) { GestureManager::ShowWrongItemHint(&Owner()); }

// Events of the actions manager.

void advActionMB::OnActionExecute(Ref<advAction> action) {
    if (SameAction(action, action_)) SaveActionPosition();
}

void advActionMB::SaveActionPosition() {
    // Only an action that moves into a zoom replaces the shared centre; other actions leave the
    // last one in place.
    if (!action_ || !action_->bMove() || !action_->bMoveZoom()) return;
    const Ref<Engine::Collider2D> collider = ZoneCollider();
    if (!collider) return;
    const Vec3 center = collider->WorldBounds().Center();
    *ZoneCenter = {center.x, center.y};
}

// Handles the end of any action, not just the zone's own. Another action's end may have made this
// one runnable, so it leads to the automatic check; the zone's own end only gives the dropped item
// back and does not queue the zone again.
void advActionMB::OnActionExecuteFinish(Ref<advAction> action) {
    if (bAutoEceted) return;
    if (clickable) clickable->SetEnabled(CanExecute());
    if (!action) {
        if (action_) CheckAutoExecuteAction();
        return;
    }
    if (!SameAction(action, action_)) {
        CheckAutoExecuteAction();
        return;
    }
    if (dropItem) ReturnDroppedItem();
}

// Automatic runs.

void advActionMB::CheckAutoExecuteAction() {
    // Called again after each foreign action that ends, which is harmless because the manager
    // ignores a zone already waiting in its queue.
    if (!action_) {
        LogNoAction(*this);
        return;
    }
    if (!AutoExecute || !CanExecute()) return;
    if (action_->UseItem() && !advInventoryManager::IsPlayerHaveItem(action_->UseItem())) return;
    if (const Ref<advActionsManager> manager = advActionsManager::GetInstance()) manager->AutoAxecuteActionsLate(this);
}

Routine advActionMB::AutoExecuteLate() {
    co_await EndOfFrame();
    if (!action_) co_return;
    // Set before Execute so that finish events raised during the run are ignored. The clearing
    // routine is also started first, so the flag falls a frame later even if Execute fails.
    bAutoEceted = true;
    StartRoutine(ClearAutoExecuted());
    if (action_->UseItem()) Log::Error("Action with AutoExecute == true mustn't use item", this);
    Execute();
}

Routine advActionMB::ClearAutoExecuted() {
    co_await NextFrame();
    bAutoEceted = false;
}

// The routine is hosted by this zone, while the manager does the waiting. Without a manager the
// callback is never called.
void advActionMB::WaitForUnlock(UnlockActionsExecute callback) {
    if (const Ref<advActionsManager> manager = advActionsManager::GetInstance()) {
        StartRoutine(manager->CheckActionsUnlock(std::move(callback)));
    }
}

// Hover.

bool advActionMB::ZoneOver(Ref<GestureObjectBase> /*object*/, bool bOver) {
    if (!DefaultCursor) return false;
    // Leaving undoes both forms of pointer, the icon and the cursor, because the gamepad may have
    // been switched on or off while the zone was hovered.
    if (!bOver) {
        if (const Ref<GamepadZoneIcon> icon = std::exchange(_gamepadIcon, nullptr)) Destroy(&icon->Owner());
        if (const Ref<PlayerCursor> pointer = PlayerCursor::Instance()) pointer->ResetCursor();
        return true;
    }
    if (!action_) return true;
    const Ref<Cursor> cursor = CursorsManager::GetCursor(CursorNameFor(*action_));
    if (!cursor) return true;
    // A cursor with no gamepad icon is shown as an ordinary cursor even in gamepad play.
    if (!IsGamepadPlay() || !cursor->GamepadIcon()) {
        if (const Ref<PlayerCursor> pointer = PlayerCursor::Instance()) pointer->SetCursor(cursor);
    } else if (!_gamepadIcon) {
        _gamepadIcon = GamepadZoneIcon::Create(cursor->GamepadIcon(), &Owner(), Vec3(0));
    }
    return true;
}

// Dependency walks: one visited list for the whole walk, so actions that name each other end it.

bool advActionMB::DependencyCanExecute() {
    std::vector<Ref<advAction>> visited;
    return DependencyCanExecute(visited);
}

bool advActionMB::DependencyCanExecute(std::vector<Ref<advAction>>& visited) {
    if (!action_) {
        Log::Error("advActionMB.Action = null", this);
        return true;
    }
    for (const advAction::advActionDependency& dependency : std::vector(action_->ActionDependencies())) {
        const Ref<advAction> action = dependency.Action;
        const Ref<advActionMB> zone = action ? advActionsManager::GetActionMB(action, false) : nullptr;
        // A dependency counts only through an active zone in the scene; without one the answer is
        // false.
        if (!zone) return false;
        // If A and B need each other and neither can run, a walk from A lists B, then A, then
        // finds B already listed and stops.
        if (std::ranges::find(visited, action) != visited.end()) continue;
        visited.push_back(action);
        // The dependency's own dependencies are walked only when it cannot run yet.
        const bool runnable = action->CanExecute() || zone->DependencyCanExecute(visited);
        const bool hasItem = !action->UseItem() || advInventoryManager::LoadPlayerHaveItem(action->UseItem());
        if (!runnable || !hasItem) return false;
    }
    return true;
}

void advActionMB::DependencyExecute() {
    std::vector<Ref<advAction>> visited;
    DependencyExecute(visited);
}

void advActionMB::DependencyExecute(std::vector<Ref<advAction>>& visited) {
    if (!action_) {
        Log::Error("advActionMB.Action = null", this);
        return;
    }
    // The list is copied because running the zones below may change the original during the loop.
    for (const advAction::advActionDependency& dependency : std::vector(action_->ActionDependencies())) {
        const Ref<advAction> action = dependency.Action;
        const Ref<advActionMB> zone = action ? advActionsManager::GetActionMB(action, false) : nullptr;
        // An action already executed is passed over together with its own dependencies.
        if (!zone || action->GetExecuted()) continue;
        if (std::ranges::find(visited, action) != visited.end()) continue;
        visited.push_back(action);
        // Deeper dependencies go first: if C needs B and B needs A, a call on C's zone runs A,
        // then B. Under the execution lock Execute queues them in that same order.
        zone->DependencyExecute(visited);
        zone->Execute();
    }
}

} // namespace Adv
