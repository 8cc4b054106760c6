/*
 * Adds domino rules to the swap base: facing halves must match, and the dominoes can be turned.
 * Events of the items drive it: taking, swapping and returning set or clear a domino's isLock,
 * which keeps it from matching, and CheckCompleted then redraws the highlights. CheckWinState
 * passes the same result on as the win state, while the game is active. A separate timer drops the
 * choice when no new choice or turn follows. A skip gives the dominoes their home places at once
 * and lets only the picture glide after.
 */
#include "AdvEngine/Minigames/DominoSwap/DominoController.h"

#include "AdvEngine/Minigames/DominoSwap/DominoItem.h"
#include "AdvEngine/Minigames/DominoSwap/DominoPlace.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "Engine/Motion/Tween.h"

#include <fmt/format.h>

#include <algorithm>

ENGINE_TYPE(Minigames::DominoSwap::DominoController, Minigames::SwapObjectsController, RotateButtons);

namespace Minigames::DominoSwap {
namespace {

// The skip's wait of 0.7 seconds outlasts the glide by 0.2, so the dominoes have time to land
// before the wait ends.
constexpr float kSkipGlideSeconds = 0.5f;
constexpr float kSkipSeconds = 0.7f;

Ref<DominoItem> DominoOf(const Ref<SwapObject>& item) { return item ? item.As<DominoItem>() : nullptr; }
Ref<DominoPlace> DominoPlaceOf(const Ref<SwapObjectPlace>& place) { return place ? place.As<DominoPlace>() : nullptr; }

} // namespace

void DominoController::OnFirstFrame() {
    // Hooked up before the base's first-frame step, so that any event raised during it already
    // reaches the handlers.
    Subscribe(true);
    SwapObjectsController::OnFirstFrame();
    CheckBoard();
}

void DominoController::OnDestroy() {
    Subscribe(false);
    SwapObjectsController::OnDestroy();
}

void DominoController::Subscribe(bool subscribe) {
    // The flag makes a repeated call harmless: no handler is added twice, and a controller
    // destroyed before its first frame has nothing to remove.
    if (subscribed_ == subscribe) return;
    subscribed_ = subscribe;
    for (const Ref<SwapObject>& item : Items) {
        if (!item) continue;
        if (const Ref<DominoItem> domino = DominoOf(item)) {
            if (subscribe) {
                domino->OnRotateEnd.Add(this, &DominoController::HandleRotateEnd);
            } else {
                domino->OnRotateEnd.Remove(this, &DominoController::HandleRotateEnd);
            }
        }
        if (subscribe) {
            item->OnObjectTakeAdvanced.Add(this, &DominoController::HandleTake);
            item->OnObjectReturn.Add(this, &DominoController::HandleReturn);
            item->OnObjectSwapStart.Add(this, &DominoController::HandleSwapStart);
            item->OnObjectSwapEnd.Add(this, &DominoController::HandleSwapEnd);
        } else {
            item->OnObjectTakeAdvanced.Remove(this, &DominoController::HandleTake);
            item->OnObjectReturn.Remove(this, &DominoController::HandleReturn);
            item->OnObjectSwapStart.Remove(this, &DominoController::HandleSwapStart);
            item->OnObjectSwapEnd.Remove(this, &DominoController::HandleSwapEnd);
        }
    }
    if (subscribe) {
        SwapObjectsController::OnItemSelected.Add(this, &DominoController::HandleItemSelected);
    } else {
        SwapObjectsController::OnItemSelected.Remove(this, &DominoController::HandleItemSelected);
    }
}

// Only reports and changes nothing. Links must run both ways: if A lists B but B does not list A,
// the side seen from B is None and CanConnect refuses the pair.
void DominoController::CheckBoard() const {
    if (Places.empty())
        Log::Error(Owner().Name() + ": the domino board has no places, so nothing can be matched", this);
    for (const Ref<SwapObjectPlace>& entry : Places) {
        const Ref<DominoPlace> place = DominoPlaceOf(entry);
        if (!place) continue;
        const std::string& name = place->Owner().Name();
        if (!DominoOf(place->TargetItem))
            Log::Error(name + ": no domino of its own, so a skip leaves it as it is", this);
        for (const auto* list : {&place->Neighbours1, &place->Neighbours2}) {
            for (const Ref<DominoPlace>& neighbour : *list) {
                if (!neighbour) {
                    Log::Error(name + ": a neighbour is not set", this);
                } else if (neighbour->GetDirectionToPlace(place) == Direction::None) {
                    Log::Error(fmt::format("{}: its neighbour {} does not list it back, so they never match", name,
                                           neighbour->Owner().Name()),
                               this);
                }
            }
        }
    }
}

// The matching rule.

bool DominoController::CanConnect(Ref<DominoPlace> place1, Ref<DominoItem> domino1, Direction side1,
                                  Ref<DominoPlace> place2, Ref<DominoItem> domino2, Direction side2) const {
    if (side1 == Direction::None || side2 == Direction::None) return false;
    // A locked domino is being dragged or swapped, so it matches nothing, though its place may
    // still hold it.
    if (domino1->isLock || domino2->isLock) return false;
    if (!DominoRules::HalvesMatch(domino1->GetKind(side1), domino2->GetKind(side2))) return false;
    // A place marked Dual takes only a double: a domino with 3 and 5 fails there even when its 5
    // faces another 5, while one with 5 and 5 passes. Either place of the pair can refuse.
    return !(place1->Dual && !domino1->IsDouble()) && !(place2->Dual && !domino2->IsDouble());
}

void DominoController::Light(Ref<DominoPlace> place, Ref<DominoItem> domino, Direction side) const {
    // A double on a Dual place lights as a whole, whichever side the match was found on.
    if (place->Dual && domino->IsDouble()) {
        domino->SetHighlights(true, true);
        return;
    }
    if (const Ref<SceneObject> highlight = domino->GetHighlight(side)) highlight->SetActive(true);
}

// An empty neighbouring place is passed over here and does not fail this one; CheckCompleted still
// fails, because the empty place returns false on its own turn.
bool DominoController::CheckConnection(Ref<DominoPlace> place) {
    const Ref<DominoItem> domino = DominoOf(place->Item);
    if (!domino) return false;
    domino->SetHighlights(false, false);
    bool connected = true;
    for (const auto* list : {&place->Neighbours1, &place->Neighbours2}) {
        for (const Ref<DominoPlace>& neighbour : *list) {
            const Ref<DominoItem> other = neighbour ? DominoOf(neighbour->Item) : nullptr;
            if (!other) continue;
            const Direction side = place->GetDirectionToPlace(neighbour);
            const Direction otherSide = neighbour->GetDirectionToPlace(place);
            if (!CanConnect(place, domino, side, neighbour, other, otherSide)) {
                // The walk goes on after a mismatch, so that the remaining neighbours still get
                // their highlights.
                connected = false;
                continue;
            }
            Light(place, domino, side);
            // The neighbour is lit too. When its own turn comes its highlights are cleared first,
            // and the same pair, seen from its side, lights both again.
            Light(neighbour, other, otherSide);
        }
    }
    return connected;
}

bool DominoController::CheckCompleted() {
    for (const Ref<SwapObjectPlace>& entry : Places) {
        const Ref<DominoItem> domino = DominoOf(entry ? entry->Item : nullptr);
        if (domino && DominoPlaceOf(entry)) domino->SetHighlights(false, false);
    }
    bool completed = true;
    for (const Ref<SwapObjectPlace>& entry : Places) {
        const Ref<DominoPlace> place = DominoPlaceOf(entry);
        // There is no early exit: a failed place must not keep later ones from refreshing their
        // highlights. An entry that is not a DominoPlace fails the whole board.
        if (!place || !CheckConnection(place)) completed = false;
    }
    return completed;
}

void DominoController::CheckWinState() {
    if (IsActive()) SetWinState(CheckCompleted());
}

// What the dominoes do.

void DominoController::HandleTake(Ref<SwapObject> item, Ref<SwapObjectPlace> /*place*/, bool bDrag) {
    // Only a drag locks the domino; one chosen by a click stays where it is and keeps its matches.
    // The check after it serves the highlights alone, as its result is dropped and no win is set.
    if (const Ref<DominoItem> domino = DominoOf(item); domino && bDrag) domino->isLock = true;
    CheckCompleted();
}

void DominoController::HandleReturn(Ref<SwapObject> item, Ref<SwapObjectPlace> /*place*/) {
    if (const Ref<DominoItem> domino = DominoOf(item)) domino->isLock = false;
    CheckCompleted();
}

void DominoController::HandleSwapStart(Ref<SwapObject> item, Ref<SwapObjectPlace> /*place*/) {
    // From here until the swap ends the domino counts as unmatched, so its joints go dark while it
    // travels.
    if (const Ref<DominoItem> domino = DominoOf(item)) domino->isLock = true;
    CheckCompleted();
}

void DominoController::HandleSwapEnd(Ref<SwapObject> item, Ref<SwapObjectPlace> /*place*/) {
    // Only unlocks; the highlights stay as they are until the next check.
    if (const Ref<DominoItem> domino = DominoOf(item)) domino->isLock = false;
}

void DominoController::HandleItemSelected(Ref<SwapObject> /*item*/) {
    if (IsActive()) RestartSelectTimer();
}

void DominoController::HandleRotateEnd() {
    // A turn prolongs a choice whose timer is running but starts no timer of its own. Chosen at 0
    // seconds and turned at 1.5, a domino is dropped at 3.5.
    if (ActiveSelectCoroutine.IsRunning()) RestartSelectTimer();
    if (IsActive()) CheckWinState();
}

void DominoController::RestartSelectTimer() {
    // The old timer is stopped first, or it would end the new choice too early. On an inactive
    // object no new one is started.
    ActiveSelectCoroutine.Stop();
    if (Owner().IsActiveInHierarchy()) ActiveSelectCoroutine = StartRoutine(SelectTimer());
}

Routine DominoController::SelectTimer() {
    co_await Seconds(SelectTime);
    // The choice is looked up after the wait, so this drops whatever is selected by then, and
    // nothing if the choice is already gone.
    if (const Ref<SwapObject> selected = SelectedItem()) ItemUnselect(selected);
}

// The base's steps.

Routine DominoController::SetMinigameEnable(bool enabled) {
    // The base finishes its switching before strays are looked for, and they are seated before the
    // board is judged, so the first verdict counts them. Switching off ends after the base's part.
    co_await SwapObjectsController::SetMinigameEnable(enabled);
    if (!enabled) co_return;
    SeatStrayDominoes();
    CheckWinState();
}

void DominoController::SeatStrayDominoes() {
    for (const Ref<SwapObject>& item : Items) {
        if (!item || item->Place()) continue;
        // Looked up anew for each stray, after the one before it was seated. With no free place
        // the domino is reported and left as it is.
        const Ref<SwapObjectPlace> free = FreePlaceFor(item);
        Log::Error(fmt::format("{}: {} stands on no place; it goes to {}", Owner().Name(), item->Owner().Name(),
                               free ? free->Owner().Name() : std::string("none, for none is free")),
                   item.Get());
        if (!free) continue;
        item->SetPlace(free);
        item->SavePlace();
    }
}

Wait DominoController::OnWin() {
    // Takes the mark off a domino still chosen before the base's win step runs.
    if (const Ref<SwapObject> selected = SelectedItem()) selected->SetSelected(false);
    return SwapObjectsController::OnWin();
}

Wait DominoController::OnSkip() {
    for (const Ref<SwapObjectPlace>& entry : Places) {
        const Ref<DominoPlace> place = DominoPlaceOf(entry);
        const Ref<DominoItem> domino = place ? DominoOf(place->TargetItem) : nullptr;
        // A place whose target is missing or is no domino is left alone.
        if (domino) GlideHome(domino, place);
    }
    // Comes after the loop, when the dominoes with a home have all been given their places.
    SeparateSharedPlaces();
    if (const Ref<SwapObject> selected = SelectedItem()) ItemUnselect(selected);
    // Called for the highlights of the final layout; the result is not used.
    CheckCompleted();
    return Seconds(kSkipSeconds);
}

// The domino belongs to its new place, and is saved there, before it is seen to move. SetPlace
// runs first so that the end point can be read from where it left the object; the object is then
// put back at its old position and glides from there.
void DominoController::GlideHome(Ref<DominoItem> domino, Ref<DominoPlace> place) {
    SceneObject& moved = domino->Owner();
    const Vec3 from = moved.Position();
    domino->InTargetPlace = true;
    domino->SetPlace(place);
    domino->SavePlace();
    // The end is kept in local coordinates and the start in world ones, so the start still holds
    // if SetPlace changed the parent, and the tween runs in the space of the parent it has now.
    const Vec3 end = moved.LocalPosition();
    moved.SetPosition(from);
    const Ref<VX::GameManager> game = VX::GameManager::Instance();
    // The lock is taken with the moved object as its key and released with the same one when its
    // glide completes, so each domino ends only its own lock.
    game->SetGameplayLocked(true, &moved);
    Tweens::Move(&moved, end, kSkipGlideSeconds, Space::Local).OnComplete(Callback<>(this, [domino] {
        if (domino) VX::GameManager::Instance()->SetGameplayLocked(false, &domino->Owner());
    }));
}

} // namespace Minigames::DominoSwap
