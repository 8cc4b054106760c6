/*
 * Turns taps and drops on a board of items into moves, and keeps at most one item selected. Both
 * paths ask CanDrop, change and record the places at once, and only then animate the item from
 * where it was. The end of each move goes through SwapEnd, which runs the win check. A change of
 * game state starts a routine that switches the items a frame later and settles places claimed by
 * two of them.
 */
#include "AdvEngine/Minigames/Swap/SwapObjectsController.h"

#include "AdvEngine/Minigames/Swap/SwapObject.h"
#include "AdvEngine/Minigames/Swap/SwapObjectPlace.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Motion/Tween.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::SwapObjectsController, Minigames::MinigameController, Items, Places, RandomShuffle, SwapOnEmpty,
            AllowSwapAlways, ItemSwapEffect, FullscreenZone, SwapEffectSortingOffset);

namespace Minigames {
namespace {

constexpr float kMoveSeconds = 0.5f;
/// What lifts the item the player touched last above the other one while both move.
constexpr int32_t kLastTouchedLift = 10;

void ShiftSorting(const std::vector<Ref<Renderer>>& renderers, int32_t offset) {
    // The shift is relative, so it is undone by calling again with the negated offset: an order of
    // 3 raised by 10 becomes 13, and -10 brings back 3.
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetSortingOrder(renderer->SortingOrder() + offset);
    }
}

} // namespace

void SwapObjectsController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    for (size_t i = 0; i < Items.size(); ++i) {
        if (!Items[i]) Log::Error(fmt::format("{}: item {} of Items is not set", Owner().Name(), i), this);
    }
    for (size_t i = 0; i < Places.size(); ++i) {
        if (!Places[i]) Log::Error(fmt::format("{}: place {} of Places is not set", Owner().Name(), i), this);
    }
}

void SwapObjectsController::OnEnable() {
    MinigameController::OnEnable();
    Subscribe(true);
}

void SwapObjectsController::OnDisable() {
    Subscribe(false);
    MinigameController::OnDisable();
}

// Adding and removing both walk the current Items and Places, so those lists must hold the same
// entries at disable as at enable, or handlers stay attached.
void SwapObjectsController::Subscribe(bool subscribe) {
    if (subscribe) {
        OnGameStateChanged.Add(this, &SwapObjectsController::HandleStateChanged);
    } else {
        OnGameStateChanged.Remove(this, &SwapObjectsController::HandleStateChanged);
    }
    for (const Ref<SwapObject>& item : Items) {
        if (!item) continue;
        if (subscribe) {
            item->OnItemActivate.Add(this, &SwapObjectsController::HandleItemActivate);
            item->OnItemClick.Add(this, &SwapObjectsController::HandleItemClick);
            item->OnObjectTryDrop.Add(this, &SwapObjectsController::HandleTryDrop);
        } else {
            item->OnItemActivate.Remove(this, &SwapObjectsController::HandleItemActivate);
            item->OnItemClick.Remove(this, &SwapObjectsController::HandleItemClick);
            item->OnObjectTryDrop.Remove(this, &SwapObjectsController::HandleTryDrop);
        }
    }
    if (!subscribe) {
        SwapObject::OnItemClickBroadcast.Remove(this, &SwapObjectsController::HandleItemClick);
        SwapObject::OnObjectTryDropBroadcast.Remove(this, &SwapObjectsController::HandleTryDrop);
    }
    // With no list of places the static broadcast stands in for the separate place events, and the
    // loop below has nothing to walk.
    if (Places.empty()) {
        if (subscribe) {
            SwapObjectPlace::OnPlaceClickBroadcast.Add(this, &SwapObjectsController::HandlePlaceClick);
        } else {
            SwapObjectPlace::OnPlaceClickBroadcast.Remove(this, &SwapObjectsController::HandlePlaceClick);
        }
    }
    for (const Ref<SwapObjectPlace>& place : Places) {
        if (!place) continue;
        if (subscribe) {
            place->OnPlaceClick.Add(this, &SwapObjectsController::HandlePlaceClick);
        } else {
            place->OnPlaceClick.Remove(this, &SwapObjectsController::HandlePlaceClick);
        }
    }
    if (!FullscreenZone) return;
    auto& handlers = FullscreenZone->OnClickedHandlers;
    if (subscribe) {
        handlers.push_back(this);
    } else {
        std::erase(handlers, Ref<IClickableObjectClickHandler>(this));
    }
}

void SwapObjectsController::HandleStateChanged(Ref<MinigameController> /*controller*/) {
    // A controller switched off with its object has nothing to switch: its items are off with it.
    if (Owner().IsActiveInHierarchy()) StartRoutine(SetMinigameEnable(State() == MinigameState::Started));
}

void SwapObjectsController::HandleItemActivate() {
    // An activation can complete the board, but it counts only while the minigame is running.
    if (IsActive()) CheckWinState();
}

// Taps.

bool SwapObjectsController::HandleItemClick(Ref<SwapObject> item) {
    // A tap on an item is treated as a tap on its place, so both kinds follow the same rules.
    if (!item || !item->Place()) return false;
    return HandlePlaceClick(item->Place());
}

bool SwapObjectsController::HandlePlaceClick(Ref<SwapObjectPlace> place) {
    if (!MayMove() || !place) return false;
    const Ref<SwapObject> occupant = place->Item;
    // An active occupant consumes the tap: it toggles its own selection, or ItemSelect exchanges
    // it with the item chosen before.
    if (occupant && occupant->IsActive()) {
        if (occupant->IsSelected()) {
            ItemUnselect(occupant);
        } else {
            ItemSelect(occupant);
        }
        return true;
    }
    // Only an empty place can receive the selected item here. An inactive occupant also ends up at
    // this line, and the tap is left unconsumed.
    if (occupant || !_selectedItem || !CanDrop(_selectedItem, place)) return false;

    const Ref<SwapObject> item = _selectedItem;
    // The position is read before the move, because SetPlace brings the item to its new place and
    // the animation needs the old one.
    const Vec3 from = item->Owner().Position();
    if (const Ref<SwapObjectPlace> old = item->Place()) old->SetItem(nullptr);
    MoveToEmptyPlace(item, place, from);
    // Straight to the item: the controller's unselect event is not raised for a move.
    item->SetSelected(false);
    _selectedItem = nullptr;
    return true;
}

void SwapObjectsController::MoveToEmptyPlace(Ref<SwapObject> item, Ref<SwapObjectPlace> place, Vec3 from) {
    item->SetPlace(place);
    item->SavePlace();
    item->SwapEvent();
    item->CheckCompleted();
    AnimateMove(item, from, item->Owner().Position(), SwapEffectSortingOffset + kLastTouchedLift);
}

// The first choice is only remembered. A second one exchanges the two items if the rules allow it;
// otherwise the selection passes to the new item.
bool SwapObjectsController::ItemSelect(Ref<SwapObject> item) {
    if (!_selectedItem) {
        _selectedItem = item;
        item->SetSelected(true);
        OnItemSelected.Raise(item);
        return true;
    }
    OnItemSelected.Raise(item);
    const Ref<SwapObject> selected = _selectedItem;
    // Both directions are asked, because CanDrop tests the activity and fixedness of the occupant
    // only. Asking once would let a fixed item that was selected first be moved.
    if (item != selected && CanDrop(selected, item->Place()) && CanDrop(item, selected->Place())) {
        item->SetSelected(true);
        SwapItems(item, selected, /*bEffectItem1=*/true, /*bEffectItem2=*/true);
        item->SetSelected(false);
        selected->SetSelected(false);
        _selectedItem = nullptr;
        return true;
    }
    selected->SetSelected(false);
    item->SetSelected(true);
    _selectedItem = item;
    return true;
}

// The event is raised even when the item was not the selected one, and an empty item is tolerated.
bool SwapObjectsController::ItemUnselect(Ref<SwapObject> item) {
    if (_selectedItem == item) _selectedItem = nullptr;
    if (item) item->SetSelected(false);
    OnItemUnselected.Raise(item);
    return true;
}

bool SwapObjectsController::ClickedHandler(Ref<ClickableObject> /*obj*/) {
    if (!_selectedItem) return false;
    ItemUnselect(_selectedItem);
    return true;
}

// Drops.

bool SwapObjectsController::HandleTryDrop(Ref<SwapObject> item, Ref<SwapObjectPlace> dropPlace) {
    if (!MayMove() || !item) return false;
    // A listed board refuses places outside its list, which keeps drops meant for another
    // controller's places out.
    if (!Places.empty() && std::ranges::find(Places, dropPlace) == Places.end()) return false;
    if (!CanDrop(item, dropPlace)) return false;
    // The selection is cleared only once the drop is known to be allowed, so a refused drop leaves
    // it as it was.
    if (_selectedItem) ItemUnselect(_selectedItem);
    if (const Ref<SwapObject> occupant = dropPlace->Item) {
        SwapItems(item, occupant, /*bEffectItem1=*/true, /*bEffectItem2=*/true);
        return true;
    }
    SceneObject& moved = item->Owner();
    // The drop position is kept because the following lines move the item; the animation later
    // starts from it.
    const Vec3 dropped = moved.Position();
    moved.SetPosition(item->DragStartPos());
    const Ref<SwapObjectPlace> old = item->Place();
    item->SetPlace(dropPlace);
    item->SavePlace();
    item->SwapEvent();
    // The old place is emptied only if it still names this item, so an occupant set in the
    // meantime is not wiped.
    if (old && old->Item == item) old->SetItem(nullptr);
    item->CheckCompleted();
    AnimateMove(item, dropped, moved.Position(), SwapEffectSortingOffset + kLastTouchedLift);
    return true;
}

void SwapObjectsController::SwapItems(Ref<SwapObject> item1, Ref<SwapObject> item2, bool bEffectItem1,
                                      bool bEffectItem2) {
    if (!item1 || !item2) return;
    // Both starting positions are taken before the start event and before either item is placed.
    const Vec3 from1 = item1->Owner().Position();
    const Vec3 from2 = item2->Owner().Position();
    OnItemsSwapStart.Raise(item1, item2);

    // The first place must be kept aside: after the next line item1 already reports the place of
    // item2.
    const Ref<SwapObjectPlace> place1 = item1->Place();
    item1->SetPlace(item2->Place());
    item2->SetPlace(place1);
    // Both items stand on their new places before anything is recorded or raised, so listeners of
    // the swap events see the finished exchange.
    item1->SavePlace();
    item2->SavePlace();
    item1->SwapEvent();
    item2->SwapEvent();
    item1->CheckCompleted();
    item2->CheckCompleted();
    item1->ShowEffect(ItemSwapEffect);

    // Without an effect the move ends immediately, before OnItemsSwaped. With one, SwapEnd follows
    // when the tween completes, so OnItemsSwaped does not mean that the items have arrived.
    if (bEffectItem1) {
        AnimateMove(item1, from1, item1->Owner().Position(), SwapEffectSortingOffset + kLastTouchedLift);
    } else {
        SwapEnd(item1);
    }
    if (bEffectItem2) {
        AnimateMove(item2, from2, item2->Owner().Position(), SwapEffectSortingOffset);
    } else {
        SwapEnd(item2);
    }
    OnItemsSwaped.Raise(item1, item2);
}

// The item is locked and its drag component disabled until the tween ends, so it cannot be dragged
// again or exchanged halfway.
void SwapObjectsController::AnimateMove(Ref<SwapObject> item, Vec3 from, Vec3 to, int32_t sortingOffset) {
    SceneObject& moved = item->Owner();
    item->SetIsLocked(true);
    // The item is put on the target for a moment to read its local position there, then set back.
    // The tween runs in local space, so it still ends on the place if the parent moves meanwhile.
    moved.SetPosition(to);
    const Vec3 end = moved.LocalPosition();
    moved.SetPosition(from);
    if (item->MyDragable) item->MyDragable->SetEnabled(false);

    std::vector<Ref<Renderer>> lifted;
    // With SwapEffectSortingOffset at 0, the touched item is lifted by 10 and the other by 0,
    // which skips the work. At 5 they get 15 and 5, so the difference of 10 stays.
    if (sortingOffset != 0) {
        lifted = moved.GetComponentsInChildren<Renderer>();
        ShiftSorting(lifted, sortingOffset);
    }
    Tweens::Move(&moved, end, kMoveSeconds, Space::Local)
        .OnComplete(Callback<>(this, [this, item, lifted = std::move(lifted), sortingOffset] {
            if (!item) return;
            // Unlocking comes before SwapEnd so that its listeners find the item movable. Dragging
            // is decided after it, so an item they switched off stays undraggable.
            item->SetIsLocked(false);
            SwapEnd(item);
            if (item->MyDragable && item->IsActive()) item->MyDragable->SetEnabled(true);
            ShiftSorting(lifted, -sortingOffset);
        }));
}

// In an animated exchange this runs once for each item, so the win check runs twice.
void SwapObjectsController::SwapEnd(Ref<SwapObject> item) {
    OnItemSwaped.Raise(item);
    CheckWinState();
}

// Rules of a move.

bool SwapObjectsController::CanDrop(Ref<SwapObject> item, Ref<SwapObjectPlace> dropPlace) {
    // A locked place refuses everything. An empty one depends on SwapOnEmpty alone, and a place
    // that already holds the item is refused, so no move is made onto itself.
    if (!dropPlace || dropPlace->IsLocked()) return false;
    const Ref<SwapObject> occupant = dropPlace->Item;
    if (!occupant) return SwapOnEmpty;
    if (occupant == item) return false;
    return occupant->IsActive() && occupant->Owner().IsActiveSelf() && !item->IsLocked() && !occupant->IsLocked() &&
           !occupant->IsFixed();
}

bool SwapObjectsController::CanActivate(Ref<SwapObject> /*item*/, Ref<SwapObjectPlace> place, bool AllowRemoveItems) {
    if (!place || place->IsLocked()) return false;
    const Ref<SwapObject> occupant = place->Item;
    if (!occupant) return true;
    // An occupant whose object is switched off does not block the place, even when removing items
    // is not allowed.
    return AllowRemoveItems || !occupant->Owner().IsActiveSelf();
}

Routine SwapObjectsController::SetMinigameEnable(bool enabled) {
    co_await NextFrame();
    if (RandomShuffle && !ShuffleIsDone) ShuffleIsDone = true;
    for (const Ref<SwapObject>& item : Items) {
        if (!item) continue;
        // With AllowSwapAlways items are only ever switched on here, so stopping the minigame
        // leaves them movable and their places enabled.
        if (!AllowSwapAlways) {
            item->SetIsActive(enabled);
        } else if (enabled && !item->IsActive()) {
            item->SetIsActive(true);
        }
        if (const Ref<SwapObjectPlace> place = item->Place()) place->SetPlaceEnabled(enabled || AllowSwapAlways);
        item->CheckCompleted();
        // An item left inactive is put back on its recorded place.
        if (!item->IsActive()) item->LoadPlace();
    }
    // This waits until the loop is done, because loading a place for a later item can create a
    // conflict with an earlier one.
    SeparateSharedPlaces();
    if (enabled) CheckWinState();
}

void SwapObjectsController::SeparateSharedPlaces() {
    for (const Ref<SwapObject>& item : Items) {
        const Ref<SwapObjectPlace> shared = item ? item->Place() : nullptr;
        // An item that its place already names is in order. If the place names nobody, the item
        // simply claims it, and the first such item in Items wins. If the place names another,
        // this item has to leave: with A and B both on P and P naming B, A is moved.
        if (!shared || shared->Item == item) continue;
        if (!shared->Item) {
            shared->SetItem(item);
            continue;
        }
        const Ref<SwapObjectPlace> free = FreePlaceFor(item);
        Log::Error(fmt::format("{}: {} stands on {} with {}; it goes to {}", Owner().Name(), item->Owner().Name(),
                               shared->Owner().Name(), shared->Item->Owner().Name(),
                               free ? free->Owner().Name() : std::string("no place, for none is free")),
                   item.Get());
        // If no place is free this passes none, and the item stays where it is on the screen.
        item->SetPlace(free);
        item->SavePlace();
    }
}

// A place counts as free when it has no item and is not locked. The authored place is tried first,
// even if it is not in Places.
Ref<SwapObjectPlace> SwapObjectsController::FreePlaceFor(Ref<SwapObject> item) {
    const auto isFree = [](const Ref<SwapObjectPlace>& place) { return place && !place->Item && !place->IsLocked(); };
    if (isFree(item->InitPlace)) return item->InitPlace;
    // Without a list the places are looked up among the controller's children, inactive ones
    // included.
    const std::vector<Ref<SwapObjectPlace>> places =
        Places.empty() ? Owner().GetComponentsInChildren<SwapObjectPlace>(Inactive::Include) : Places;
    const auto found = std::ranges::find_if(places, isFree);
    return found == places.end() ? nullptr : *found;
}

void SwapObjectsController::OnResetProgress() {
    for (const Ref<SwapObject>& item : Items) {
        if (!item) continue;
        item->Reset();
        // SetItemEnabled raises no activation event, so HandleItemActivate does not test for a win
        // while the items are still being reset one by one.
        item->SetItemEnabled(true);
    }
}

} // namespace Minigames
