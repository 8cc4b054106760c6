/*
 * Gives the input to the modal canvas in front and takes it from the canvases behind it. Enabling
 * one collects the canvases of the loaded scenes, compares SortingOrder, and switches canvas
 * groups and button locks a frame later. Disabling one hands the input back at once, either to the
 * next modal canvas in front or to the canvases that remain. The static list serves the count;
 * which canvas is in front is worked out anew from the loaded scenes.
 */
#include "AdvEngine/VXEngine/SceneManager/ModalCanvas.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "Engine/Core/Lists.h"
#include "Engine/UI/Canvas.h"

ENGINE_TYPE(VX::ModalCanvas, Engine::Component, SortingOrder);

namespace VX {
namespace {

using Engine::UI::Canvas;
using Engine::UI::CanvasGroup;

/// The enabled modal canvases, in the order they were enabled.
RunStatic<std::vector<Ref<ModalCanvas>>> modalCanvases;

/// The buttons below the canvas that no nested canvas holds; those keep their own state.
void LockButtons(SceneObject& canvas, bool locked) {
    std::vector<Ref<ButtonBase>> buttons = canvas.GetComponentsInChildren<ButtonBase>(Inactive::Include);
    // The search starts at the children so that the canvas itself does not count as nested. With
    // five buttons below it, two of them under a nested canvas, three are switched.
    for (const Ref<SceneObject> child : canvas.Children()) {
        for (const Ref<Canvas> nested : child->GetComponentsInChildren<Canvas>(Inactive::Include)) {
            for (const Ref<ButtonBase> inner : nested->Owner().GetComponentsInChildren<ButtonBase>(Inactive::Include)) {
                Lists::RemoveFirst(buttons, inner);
            }
        }
    }
    for (const Ref<ButtonBase> button : buttons) button->SetLocked(locked);
}

} // namespace

int ModalCanvas::CanvasCount() { return static_cast<int>(modalCanvases->size()); }

void ModalCanvas::MakeCanvasInteractableOnScene(Ref<SceneObject> canvas, bool interactable) {
    const Ref<CanvasGroup> group = canvas ? canvas->GetComponent<CanvasGroup>() : nullptr;
    // Without a canvas group nothing is switched, and the buttons keep their state too.
    if (!group) return;
    group->BlocksRaycasts = interactable;
    group->Interactable = interactable;
    LockButtons(*canvas, !interactable);
}

void ModalCanvas::OnCreate() { mCanvas = Owner().GetComponent<Canvas>(); }

void ModalCanvas::OnEnable() {
    // The event is raised before the list grows, so a handler that asks for CanvasCount does not
    // find this canvas counted yet.
    if (DisableCanvasInteractionOnBackScenes()) OnEnableBroadcast.Raise(this);
    modalCanvases->push_back(this);
}

// Input goes back first and the list shrinks last, so handlers of the event still find this canvas
// counted.
void ModalCanvas::OnDisable() {
    EnableCanvasInteractionOnBackScenes();
    OnDisableBroadcast.Raise(this);
    Lists::RemoveFirst(*modalCanvases, Ref<ModalCanvas>(this));
}

std::vector<Ref<Canvas>> ModalCanvas::CollectActiveCanvases() const {
    std::vector<Ref<Canvas>> canvases;
    for (const Ref<RootObject> root : Lists::Snapshot(ScenesManagementContainer::LoadedScenes())) {
        // A scene that is closing neither gets input back nor counts as being in front.
        if (!root || root->bClosing) continue;
        std::ranges::copy(root->Owner().GetComponentsInChildren<Canvas>(), std::back_inserter(canvases));
    }
    return canvases;
}

bool ModalCanvas::DisableCanvasInteractionOnBackScenes() {
    std::vector<Ref<Canvas>> canvases = CollectActiveCanvases();
    const bool anotherInFront = std::ranges::any_of(canvases, [this](Ref<Canvas> canvas) {
        const Ref<ModalCanvas> modal = canvas->Owner().GetComponent<ModalCanvas>();
        // Strictly greater: with orders 5 and 5, the canvas being enabled takes the input from the
        // other one.
        return modal && modal->SortingOrder > SortingOrder;
    });
    if (anotherInFront) {
        // Behind another modal canvas, just this one is switched off; the rest were settled by the
        // one in front.
        if (mCanvas) SwitchNextFrame(mCanvas, false);
        return false;
    }
    if (mCanvas) SwitchNextFrame(mCanvas, true);
    Lists::RemoveFirst(canvases, mCanvas);
    for (const Ref<Canvas> canvas : canvases) SwitchNextFrame(canvas, false);
    return true;
}

void ModalCanvas::EnableCanvasInteractionOnBackScenes() {
    std::vector<Ref<Canvas>> canvases = CollectActiveCanvases();
    Lists::RemoveFirst(canvases, mCanvas);
    // Reversed so that the comparison below, which keeps the first of equal orders, picks the one
    // collected last. Orders 10, 20, 20 are visited as 20, 20, 10, and the last 20 wins.
    std::ranges::reverse(canvases);
    Ref<ModalCanvas> front;
    for (const Ref<Canvas> canvas : canvases) {
        const Ref<ModalCanvas> modal = canvas->Owner().GetComponent<ModalCanvas>();
        if (modal && modal->IsActiveAndEnabled() && (!front || modal->SortingOrder > front->SortingOrder)) {
            front = modal;
        }
    }
    // The next modal canvas in front takes over; the canvases behind it stay as they are.
    if (front) return MakeCanvasInteractableOnScene(&front->Owner(), true);
    for (const Ref<Canvas> canvas : canvases) MakeCanvasInteractableOnScene(&canvas->Owner(), true);
}

void ModalCanvas::SwitchNextFrame(Ref<Canvas> canvas, bool interactable) {
    StartRoutine(SwitchAfterFrame(&canvas->Owner(), interactable));
}

Routine ModalCanvas::SwitchAfterFrame(Ref<SceneObject> canvas, bool interactable) {
    co_await NextFrame();
    MakeCanvasInteractableOnScene(canvas, interactable);
}

} // namespace VX
