/*
 * Extends the matching pairs game so that an opened flacon is carried by an effect and a closed
 * one returns to its recorded place. OnEnable and OnDisable mirror each other in what they
 * subscribe, and cashePositions links the two card handlers to the layout found at the first
 * enabling. Completion and skipping both end in RunFinishAction.
 */
#include "_AddressableAssets/Part3/Mothers/qvMothersPairs.h"

#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/Minigames/Pairs/mgMatchingPairItem.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"

#include <algorithm>

ENGINE_TYPE(QV1::qvMothersPairs, Minigames::mgMatchingPairsController, FinishAction, effectOpenPrefab);

namespace QV1 {

void qvMothersPairs::OnEnable() {
    mgMatchingPairsController::OnEnable();
    OnGameCompleted.Add(this, &qvMothersPairs::CheckGameCompleted);
    // Positions are taken only while the map is empty. On a later enabling a flacon might be away
    // from its shelf, and recording again would make that its home.
    const bool record = cashePositions.empty();
    for (const Ref<mgMatchingPairItem>& card : game_items) {
        if (!card) continue;
        card->OnItemOpen.Add(this, &qvMothersPairs::OnFlaconOpen);
        card->OnItemClose.Add(this, &qvMothersPairs::OnFlaconClose);
        if (record) cashePositions[&card->Owner()] = card->Owner().LocalPosition();
    }
}

void qvMothersPairs::OnDisable() {
    OnGameCompleted.Remove(this, &qvMothersPairs::CheckGameCompleted);
    for (const Ref<mgMatchingPairItem>& card : game_items) {
        if (!card) continue;
        card->OnItemOpen.Remove(this, &qvMothersPairs::OnFlaconOpen);
        card->OnItemClose.Remove(this, &qvMothersPairs::OnFlaconClose);
    }
    mgMatchingPairsController::OnDisable();
}

void qvMothersPairs::OnFlaconOpen(Ref<mgPair> card) {
    if (!effectOpenPrefab) return;
    const Ref<vxEffect> effect = vxEffect::InstantiateEffect(effectOpenPrefab, Owner().Parent(), /*bSetPosition=*/false,
                                                             /*bWorldPositionStays=*/true);
    if (!effect) return;
    effect->Owner().SetPosition(Owner().Position());
    effect->Owner().SetEulerAngles(Vec3(0));
    // PlaceItemToAnimator takes no argument, so the effect is handed over through the card and
    // must be set before that call.
    card->current_animation = effect;
    effect->Owner().SetActive(true);
    card->PlaceItemToAnimator();
}

void qvMothersPairs::OnFlaconClose(Ref<mgPair> card) {
    // Out of its lifted effect, which goes with it, and back on its place on the shelf.
    card->ClearCurrentAnimation();
    // The recorded position is a local one, so it is applied only after the flacon has been
    // returned from the effect. A card missing from the map keeps the position it has then.
    card->ReturnItemFromAnimator();
    if (const auto found = cashePositions.find(&card->Owner()); found != cashePositions.end()) {
        card->Owner().SetLocalPosition(found->second);
    }
}

void qvMothersPairs::checkItems() {
    // A pair completes on the shelf, not in the air: its lifted effect would be left behind with nothing in it.
    const size_t compared = std::min<size_t>(2, open_items.size());
    // With a single flacon open nothing is set down. With three, min(2, 3) gives 2, so only the
    // first two are closed here and the third is left to the base.
    if (open_items.size() >= 2) {
        for (size_t i = 0; i < compared; ++i) {
            if (open_items[i]) OnFlaconClose(open_items[i]);
        }
    }
    mgMatchingPairsController::checkItems();
}

void qvMothersPairs::CheckGameCompleted(Ref<mgPairsController> /*controller*/) { RunFinishAction(); }

Wait qvMothersPairs::OnSkip() {
    RunFinishAction();
    return mgMatchingPairsController::OnSkip();
}

void qvMothersPairs::RunFinishAction() {
    if (!FinishAction) {
        Log::Error("qvMothersPairs " + Owner().Name() + ": FinishAction is not set", this);
        return;
    }
    FinishAction->Execute();
}

} // namespace QV1
