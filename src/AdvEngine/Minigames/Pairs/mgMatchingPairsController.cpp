/*
 * Runs a pairs board on cards that already stand in the scene. The first frame reports gaps in the
 * setup without stopping the game, MinigameRun prepares and unlocks the cards, and a listener on
 * OnMatchingItem turns the pictures back on after a mismatch. A reset works on the two lists of
 * open cards and leaves the rest alone.
 */
#include "AdvEngine/Minigames/Pairs/mgMatchingPairsController.h"

#include "AdvEngine/Minigames/Pairs/mgMatchingPairItem.h"

#include <fmt/format.h>

ENGINE_TYPE(Minigames::mgMatchingPairsController, Minigames::mgPairsController, game_items);

namespace Minigames {

void mgMatchingPairsController::OnCreate() {
    mgPairsController::OnCreate();
    OnMatchingItem.Add(this, &mgMatchingPairsController::ShowMismatched);
}

void mgMatchingPairsController::OnDestroy() {
    OnMatchingItem.Remove(this, &mgMatchingPairsController::ShowMismatched);
    mgPairsController::OnDestroy();
}

void mgMatchingPairsController::OnFirstFrame() {
    mgPairsController::OnFirstFrame();
    // A board without cards would be won at once; it is played, but said.
    if (game_items.empty())
        Log::Error("mgMatchingPairsController " + Owner().Name() + ": no cards in game_items", this);
    for (size_t i = 0; i < game_items.size(); ++i) {
        if (!game_items[i]) {
            Log::Error(fmt::format("mgMatchingPairsController {}: card {} is not set", Owner().Name(), i), this);
        }
    }
    if (places.size() < game_items.size()) {
        Log::Error(fmt::format("mgMatchingPairsController {}: {} places for {} cards", Owner().Name(), places.size(),
                               game_items.size()),
                   this);
    }
}

void mgMatchingPairsController::MinigameRun() {
    for (size_t i = 0; i < game_items.size(); ++i) {
        if (const Ref<mgMatchingPairItem>& item = game_items[i]) {
            PrepareObject(item->logic_type, item, nullptr);
            // Clears just the locked look; unlike the card's unlock stage, it raises no close or
            // ready event.
            item->SetLocked(false);
        }
        // Places are matched by index, so a short list or an unset place is passed over.
        if (i < places.size() && places[i]) places[i]->SetActive(false);
    }
    CheckWinState();
}

void mgMatchingPairsController::ShowMismatched(Ref<mgPair> first, Ref<mgPair> second, bool matched) {
    if (matched) return;
    for (const Ref<mgPair>& item : {first, second}) {
        if (item) item->SetPictureVisible(true);
    }
}

void mgMatchingPairsController::OnResetProgress() {
    // Copies: a close takes the card out of both lists.
    std::vector<Ref<mgPair>> open = open_items2;
    open.insert(open.end(), open_items.begin(), open_items.end());
    for (const Ref<mgPair>& item : open) {
        if (!item) continue;
        // Comes before the close: it takes the card out of its effect and ends the pending wait,
        // so that the interrupted stage cannot finish later on a card that was reset.
        item->ClearCurrentAnimation();
        // A completed card has switched itself off and must not be closed, which would turn its
        // picture on again.
        if (item->Owner().IsActiveSelf()) item->CloseItem(false);
    }
    // Cards skipped above were not closed, so the lists are emptied here whatever the closes
    // removed.
    open_items.clear();
    open_items2.clear();
}

} // namespace Minigames
