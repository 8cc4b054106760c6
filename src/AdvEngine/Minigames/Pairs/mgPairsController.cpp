/*
 * Deals pairs of cards over the places and runs the play by answering the events that the cards
 * raise. Activation leads, a frame later, to a deal and a first test of the board. A tap puts a
 * card in open_items2 and starts its opening; when that ends, the card reports back and joins
 * open_items. Reaching an even count there starts a delayed comparison of the two oldest cards. A
 * match is saved and the board tested again, while a mismatch closes both cards.
 */
#include "AdvEngine/Minigames/Pairs/mgPairsController.h"

#include "AdvEngine/Minigames/Pairs/PairsRules.h"
#include "AdvEngine/Minigames/Pairs/mgPair.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

ENGINE_TYPE(Minigames::mgPairsController, Minigames::MinigameController, itemsPrefabsList, places, ItemToFind,
            delayForCheckMatch);

namespace Minigames {
namespace {

bool Contains(const std::vector<Ref<mgPair>>& list, const Ref<mgPair>& item) {
    return std::ranges::find(list, item) != list.end();
}

/// Takes out the first entry that is the card, if there is one.
void EraseFirst(std::vector<Ref<mgPair>>& list, const Ref<mgPair>& item) {
    // One entry goes, not every copy: a tap that arrives while a card is still opening lists it in
    // open_items2 a second time.
    if (const auto found = std::ranges::find(list, item); found != list.end()) list.erase(found);
}

std::vector<int32_t> ShuffledIndices(size_t count) {
    std::vector<int32_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    Random::Shuffle(indices);
    return indices;
}

} // namespace

void mgPairsController::OnFirstFrame() {
    MinigameController::OnFirstFrame();
    for (size_t i = 0; i < places.size(); ++i) {
        // An unset place is reported but stays in the list, so place indices still line up; a card
        // dealt to it is prepared without being moved.
        if (!places[i]) Log::Error(fmt::format("mgPairsController {}: place {} is not set", Owner().Name(), i), this);
    }
}

// --- Activation and the win ---

void mgPairsController::SetMinigameActive(bool bActive) { StartRoutine(RunLater(bActive)); }

Routine mgPairsController::RunLater(bool active) {
    co_await NextFrame();
    if (active) MinigameRun();
}

// The test follows the deal at once because completions are saved: a board whose cards were all
// solved earlier is won without a tap.
void mgPairsController::MinigameRun() {
    ShuffleItems(1);
    CheckWinState();
}

void mgPairsController::CheckWinState() {
    for (const Ref<mgPair>& item : items) {
        // A card that is gone can never be solved, so it does not hold the board back.
        if (!item || item == ItemToFind) continue;
        if (!item->IsCompleted()) {
            SetWinState(false);
            return;
        }
    }
    SetWinState(true);
    // ItemToFind has no partner whose match would take it off the board, so if it is fully open at
    // the win it is turned down here.
    if (ItemToFind && Contains(open_items, ItemToFind)) ItemToFind->CloseItem(true);
    OnGameCompleted.Raise(this);
}

// --- Dealing ---

void mgPairsController::ShuffleItems(int32_t pairs) {
    if (pairs < 1) {
        Log::Error(fmt::format("mgPairsController {}: {} pairs a picture deal no card", Owner().Name(), pairs), this);
        return;
    }
    // Capped by the template list as well, so the indices 0 to taken - 1 all exist in it: if the
    // rule allows 5 templates and 3 are listed, taken is 3.
    const size_t taken = std::min(PairsRules::TemplatesTaken(places.size(), pairs), itemsPrefabsList.size());
    for (const PairsRules::DealtCard& card :
         PairsRules::Deal(ShuffledIndices(places.size()), ShuffledIndices(taken), pairs)) {
        const Ref<SceneObject>& prefab = itemsPrefabsList[card.templateIndex];
        if (!prefab) {
            Log::Error(
                fmt::format("mgPairsController {}: card template {} is not set", Owner().Name(), card.templateIndex),
                this);
            // The card is skipped, and its place stays as it was, since a place is switched off
            // only in PrepareObject.
            continue;
        }
        CreateItem(card.type, prefab, places[card.placeIndex], card.nameIndex);
    }
}

Ref<mgPair> mgPairsController::CreateItem(int32_t itemType, Ref<SceneObject> prefab, Ref<SceneObject> place,
                                          int32_t index) {
    const Ref<SceneObject> copy = Instantiate(prefab, &Owner());
    // A card saves its completion under its object's name, so copies of one template need
    // different names: "Card" stays "Card" at index 0 and becomes "Card_1" at index 1.
    if (index > 0) copy->SetName(fmt::format("{}_{}", copy->Name(), index));
    const Ref<mgPair> item = copy->GetComponent<mgPair>();
    if (!item) {
        Log::Error("mgPairsController " + Owner().Name() + ": the card template " + prefab->Name() + " has no mgPair",
                   this);
        Destroy(copy);
        return nullptr;
    }
    PrepareObject(itemType, item, place);
    return item;
}

void mgPairsController::PrepareObject(int32_t itemType, Ref<mgPair> item, Ref<SceneObject> place) {
    if (place) {
        // The card becomes a sibling of the place, not its child, and takes its position before
        // the place is switched off.
        item->Owner().SetParent(place->Parent(), Keep::WorldPose);
        item->Owner().SetPosition(place->Position());
        place->SetActive(false);
    }
    item->SetType(itemType);
    item->place = place;
    Listen(item);
    item->SetLocked(true);
    if (!Contains(items, item)) items.push_back(item);
}

void mgPairsController::Listen(Ref<mgPair> item) {
    // Prepared again on every run: listened to once, never twice.
    StopListening(item);
    item->OnItemClick.Add(this, &mgPairsController::OnItemClick);
    item->OnItemOpen.Add(this, &mgPairsController::OnItemOpen);
    item->OnItemClose.Add(this, &mgPairsController::OnItemClose);
}

void mgPairsController::StopListening(Ref<mgPair> item) {
    item->OnItemClick.Remove(this, &mgPairsController::OnItemClick);
    item->OnItemOpen.Remove(this, &mgPairsController::OnItemOpen);
    item->OnItemClose.Remove(this, &mgPairsController::OnItemClose);
}

void mgPairsController::LoadPlaces() {
    loaded_places.clear();
    for (const Ref<SceneObject>& place : places) {
        if (!place) continue;
        place->SetActive(true);
        // Reads the key that SavePlaceCompleted writes, in the same scene.
        if (!Profile::LoadLocalVar<bool>(PlaceKey(*place), ScenesLoader::GetSceneName(&Owner()))) {
            loaded_places.push_back(place);
        }
    }
}

// --- Play ---

void mgPairsController::OnItemClick(Ref<mgPair> item) {
    if (!IsStarted()) return;
    // Only cards whose opening has ended are in open_items, so a tap here means closing the card
    // again.
    if (Contains(open_items, item)) {
        // Two of a kind waiting for their comparison stay open.
        const bool pairWaits = open_items2.size() >= 2 && open_items2[0] != open_items2[1] && open_items2[0] &&
                               open_items2[0]->IsSameItem(open_items2[1]);
        if (!pairWaits) item->CloseItem(true);
        return;
    }
    open_items2.push_back(item);
    item->ShowItem(true);
}

void mgPairsController::OnItemOpen(Ref<mgPair> item) {
    open_items.push_back(item);
    // Cards 1 and 2 start one comparison, card 3 starts none, card 4 starts another. If all four
    // open within the delay, the first comparison takes 1 and 2 off the front and the second finds
    // 3 and 4.
    if (open_items.size() >= 2 && open_items.size() % 2 == 0) StartRoutine(CheckForMatch());
}

void mgPairsController::OnItemClose(Ref<mgPair> item) {
    // An animated close raises this event at its start and at its end; erasing a card that is no
    // longer listed changes nothing.
    std::erase(open_items, item);
    std::erase(open_items2, item);
}

Routine mgPairsController::CheckForMatch() {
    co_await Seconds(delayForCheckMatch);
    checkItems();
}

void mgPairsController::checkItems() {
    // The player may have closed a card, or a reset may have emptied the list, during the wait.
    if (open_items.size() < 2) return;
    // Copies, not references, because the erase below would invalidate references into the list.
    const Ref<mgPair> first = open_items[0];
    const Ref<mgPair> second = open_items[1];
    // Both cards leave the lists before they close or complete, so the events this causes, and a
    // later comparison, do not meet them again.
    open_items.erase(open_items.begin(), open_items.begin() + 2);
    EraseFirst(open_items2, first);
    EraseFirst(open_items2, second);
    if (!first || !second) {
        // One of them is gone: the other one closes, and nothing is compared.
        for (const Ref<mgPair>& item : {first, second}) {
            if (item) item->CloseItem(true);
        }
        return;
    }
    // A card listed twice is not a match for itself.
    if (first != second && first->IsSameItem(second)) {
        // From here on the taps and closes of a solved card no longer reach the controller.
        StopListening(first);
        StopListening(second);
        first->ComleteItem();
        second->ComleteItem();
        SavePlaceCompleted(first);
        SavePlaceCompleted(second);
        OnMatchingItem.Raise(first, second, true);
        // Runs after both cards were completed, because it asks each card for its saved
        // completion.
        CheckWinState();
        return;
    }
    first->CloseItem(true);
    second->CloseItem(true);
    OnMatchingItem.Raise(first, second, false);
}

void mgPairsController::SavePlaceCompleted(Ref<mgPair> item) {
    // Saved apart from the card's own completion, by place name: "p3" gives "p3_Completed". Places
    // in one scene need different names, or they share one entry.
    if (item->place) Profile::SaveLocalVar(PlaceKey(*item->place), true, ScenesLoader::GetSceneName(&Owner()));
}

// --- Reset ---

void mgPairsController::OnResetProgress() {
    for (const Ref<mgPair>& item : items) {
        if (!item) continue;
        // What stands in for a solved card goes with it: the next deal makes its own.
        if (item->complete_object && !item->complete_object->IsWithin(&item->Owner())) {
            Destroy(item->complete_object);
        }
        Destroy(&item->Owner());
    }
    // A comparison still waiting out its delay then finds fewer than two open cards and returns,
    // unless new ones have opened since.
    items.clear();
    open_items.clear();
    open_items2.clear();
}

} // namespace Minigames
