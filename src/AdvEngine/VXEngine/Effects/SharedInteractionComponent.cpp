/*
 * Switches a group of buttons off for as long as a set of lockers is not empty. LockScene and
 * UnlockScene do the same for the components found below the scene root at the time of the call.
 * Each locker must be released with the same reference it locked with; since the lockers form a
 * set, locking twice with one needs a single release.
 */
#include "AdvEngine/VXEngine/Effects/SharedInteractionComponent.h"

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/Button.h"

ENGINE_TYPE(VX::SharedInteractionComponent, Engine::Component);

namespace VX {

void SharedInteractionComponent::OnCreate() { _buttons = Owner().GetComponents<UI::Button>(); }

void SharedInteractionComponent::OnDestroy() {
    _lockers.clear();
    _affectedButtons.clear();
}

void SharedInteractionComponent::SetNonInteractable(Ref<Object> locker) {
    // Read before the insertion: a second locker must not collect the buttons again, because they
    // are already off and the list to restore would come out empty.
    const bool wasFree = _lockers.empty();
    _lockers.insert(locker);
    if (!wasFree) return;
    _affectedButtons.clear();
    for (const Ref<UI::Button> button : _buttons) {
        if (!button || !button->IsInteractable()) continue;
        _affectedButtons.push_back(button);
        button->SetInteractable(false);
    }
    _interactionEnabled = false;
}

void SharedInteractionComponent::SetInteractable(Ref<Object> locker) {
    // Releasing an unknown locker changes no button: either others still hold, or the list is
    // already empty.
    _lockers.erase(locker);
    if (!_lockers.empty()) return;
    for (const Ref<UI::Button> button : std::exchange(_affectedButtons, {})) {
        if (button) button->SetInteractable(true);
    }
    _interactionEnabled = true;
}

std::vector<Ref<SharedInteractionComponent>> SharedInteractionComponent::InSceneOf(SceneObject& object) {
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&object);
    if (!root) return {};
    return root->Owner().GetComponentsInChildren<SharedInteractionComponent>();
}

void SharedInteractionComponent::LockScene(SceneObject& object, Ref<Object> locker) {
    for (const Ref<SharedInteractionComponent> shared : InSceneOf(object)) shared->SetNonInteractable(locker);
}

void SharedInteractionComponent::UnlockScene(SceneObject& object, Ref<Object> locker) {
    for (const Ref<SharedInteractionComponent> shared : InSceneOf(object)) shared->SetInteractable(locker);
}

} // namespace VX
