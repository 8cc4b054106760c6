/*
 * Switches the marks of pieces in answer to two static events of mgRotateArrowsController, which
 * reach every enabled highlight whichever piece they concern.
 */
#include "AdvEngine/Minigames/RotateAndSwap/mgHighlight.h"

#include "AdvEngine/Minigames/RotateAndSwap/mgRotateArrowsController.h"

ENGINE_TYPE(mgHighlight, Engine::Component, highLight);

using namespace Engine;

void mgHighlight::OnCreate() {
    if (highLight) highLight->SetActive(false);
}

void mgHighlight::OnEnable() {
    mgRotateArrowsController::OnSelectItemHandler.Add(this, &mgHighlight::OnSelect);
    mgRotateArrowsController::OnPlacedItemHandler.Add(this, &mgHighlight::OnPlaced);
}

void mgHighlight::OnDisable() {
    mgRotateArrowsController::OnSelectItemHandler.Remove(this, &mgHighlight::OnSelect);
    mgRotateArrowsController::OnPlacedItemHandler.Remove(this, &mgHighlight::OnPlaced);
}

void mgHighlight::Show(Ref<SceneObject> piece, bool shown) {
    const Ref<mgHighlight> mark = piece ? piece->GetComponent<mgHighlight>() : nullptr;
    if (mark && mark->highLight) mark->highLight->SetActive(shown);
}

void mgHighlight::OnSelect(Ref<SceneObject> old, Ref<SceneObject> selected) {
    Show(selected, true);
    // Dragging a piece that is already selected passes it as both old and selected; without this
    // test its mark would be hidden again at once.
    if (old != selected) Show(old, false);
}

void mgHighlight::OnPlaced(Ref<SceneObject> piece, bool canTake) {
    // Only the highlight on the placed piece reacts, and a piece that can still be taken keeps its
    // mark.
    if (!canTake && piece == Ref<SceneObject>(&Owner())) Show(piece, false);
}
