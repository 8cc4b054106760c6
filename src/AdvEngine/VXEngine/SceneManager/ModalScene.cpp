/*
 * Lets a modal scene take the input from the other loaded scenes for as long as it lives. On its
 * first frame it finds its root and switches off the other active canvases, or its own if a modal
 * scene of higher order is present. On destruction it gives the input to the highest modal scene
 * left, or to the canvases of all remaining scenes. Both directions go through the canvas groups
 * and the buttons below them.
 */
#include "AdvEngine/VXEngine/SceneManager/ModalScene.h"

#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "Engine/Core/Lists.h"
#include "Engine/UI/Canvas.h"

#include <fmt/format.h>

ENGINE_TYPE(VX::ModalScene, Engine::Component, SortingOrder);

namespace VX {
namespace {

using Engine::UI::Canvas;
using Engine::UI::CanvasGroup;

std::vector<Ref<Canvas>> CanvasesOf(const std::vector<Ref<RootObject>>& roots, Inactive inactive) {
    std::vector<Ref<Canvas>> canvases;
    for (const Ref<RootObject> root : roots) {
        if (root)
            std::ranges::copy(root->Owner().GetComponentsInChildren<Canvas>(inactive), std::back_inserter(canvases));
    }
    return canvases;
}

// Null when the scene has no canvas; Switch accepts that.
Ref<Canvas> FirstCanvas(const RootObject& root) { return root.Owner().GetComponentInChildren<Canvas>(); }

void Switch(Ref<Canvas> canvas, bool interactable) {
    if (canvas) ModalScene::MakeCanvasInteractableOnScene(&canvas->Owner(), interactable);
}

void EnableButtons(SceneObject& canvas, bool enabled) {
    // Inactive buttons are included, so one that is shown later already has the right state.
    for (const Ref<ButtonBase> button : canvas.GetComponentsInChildren<ButtonBase>(Inactive::Include)) {
        button->SetButtonEnabled(enabled);
    }
}

} // namespace

void ModalScene::MakeCanvasInteractableOnScene(Ref<SceneObject> canvas, bool interactable) {
    const Ref<CanvasGroup> group = canvas ? canvas->GetComponent<CanvasGroup>() : nullptr;
    if (!group) return;
    group->BlocksRaycasts = interactable;
    group->Interactable = interactable;
    EnableButtons(*canvas, interactable);
}

void ModalScene::OnFirstFrame() {
    // The root must be known first: it tells which canvas is this scene's own, and on destruction
    // which scene to leave out.
    m_RootObject = Owner().GetComponent<RootObject>();
    DisableCanvasInteractionOnBackScenes();
}

void ModalScene::OnDestroy() { EnableCanvasInteractionOnBackScenes(); }

void ModalScene::DisableCanvasInteractionOnBackScenes() {
    const std::vector<Ref<RootObject>> roots = ScenesManagementContainer::LoadedScenes();
    const Ref<Canvas> own = m_RootObject ? FirstCanvas(*m_RootObject) : nullptr;
    const bool anotherInFront = std::ranges::any_of(roots, [this](Ref<RootObject> root) {
        return root && root->Modal() && root->Modal()->SortingOrder > SortingOrder;
    });
    if (anotherInFront) return Switch(own, false);
    std::vector<Ref<Canvas>> canvases = CanvasesOf(roots, Inactive::Skip);
    // Just the first canvas of this scene is spared; its further active canvases are switched off
    // with those of the other scenes.
    Lists::RemoveFirst(canvases, own);
    for (const Ref<Canvas> canvas : canvases) Switch(canvas, false);
}

void ModalScene::EnableCanvasInteractionOnBackScenes() {
    // A copy, since removing and reversing must not disturb the container's own order.
    std::vector<Ref<RootObject>> roots = ScenesManagementContainer::LoadedScenes();
    Lists::RemoveFirst(roots, m_RootObject);
    std::ranges::reverse(roots);
    // Inactive canvases are included here, so that one hidden at the moment takes input when it is
    // shown again.
    const std::vector<Ref<Canvas>> canvases = CanvasesOf(roots, Inactive::Include);
    for (const Ref<Canvas> canvas : canvases) Log::Info(fmt::format("Canvas object {0}", canvas->Name()));

    Ref<RootObject> front;
    for (const Ref<RootObject> root : roots) {
        // A strict comparison over the reversed list: of two modal scenes with order 10, the later
        // one in the loaded list wins.
        if (root && root->Modal() && (!front || root->Modal()->SortingOrder > front->Modal()->SortingOrder)) {
            front = root;
        }
    }
    if (front) return Switch(FirstCanvas(*front), true);
    for (const Ref<Canvas> canvas : canvases) Switch(canvas, true);
}

} // namespace VX
