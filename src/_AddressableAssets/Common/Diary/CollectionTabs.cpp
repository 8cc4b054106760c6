/*
 * Keeps the tabs of a collection view in step with the selected mode and with what has been
 * collected. A tab listens to its view while enabled and blocks its own button when its mode is
 * the one shown. A separate component follows the collected broadcast for the whole row and takes
 * away or gives back the controller icons together. Both judge a tab by the same test, whether its
 * collection has a find.
 */
#include "_AddressableAssets/Common/Diary/CollectionTabs.h"

#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionButtons.h"
#include "AdvEngine/VXEngine/Collections/CollectionVisual.h"
#include "AdvEngine/VXEngine/Interface/ButtonBase.h"
#include "AdvEngine/VXEngine/Interface/Buttons/GamepadFeautures/GamepadButton.h"

ENGINE_TYPE(QV1::qvCollectionModeButton, Engine::Component, AlwaysVisible, MyButton, visual);
ENGINE_TYPE(QV1::qvCollectionActivateButtons, Engine::Component, Modes);

namespace QV1 {
namespace {

bool HasFinds(const Ref<CollectionMode>& tab) {
    return tab && tab->collection && !tab->collection->GetAllCollectedItems().empty();
}

} // namespace

// --- A tab ---

void qvCollectionModeButton::OnEnable() {
    if (!visual) visual = Owner().GetComponentInParents<CollectionVisual>(Inactive::Include);
    if (!visual) return;
    // Catches up with a mode chosen before this tab was enabled, since the event reports only
    // later choices.
    if (visual->CurrentMode()) Apply(visual->CurrentMode());
    visual->OnModeSelected.Add(this, &qvCollectionModeButton::HandleOnModeSelected);
}

void qvCollectionModeButton::OnDisable() {
    if (visual) visual->OnModeSelected.Remove(this, &qvCollectionModeButton::HandleOnModeSelected);
}

void qvCollectionModeButton::OnFirstFrame() {
    if (AlwaysVisible) return;
    Owner().SetActive(HasFinds(Owner().GetComponent<CollectionMode>()));
}

void qvCollectionModeButton::HandleOnModeSelected(Ref<CollectionMode> mode) {
    // A tab that is hidden at this moment skips the change; OnEnable reads the current mode when
    // it comes back.
    if (Owner().IsActiveInHierarchy()) StartRoutine(ApplyNextFrame(mode));
}

Routine qvCollectionModeButton::ApplyNextFrame(Ref<CollectionMode> mode) {
    co_await NextFrame();
    Apply(mode);
}

void qvCollectionModeButton::Apply(Ref<CollectionMode> mode) {
    if (!MyButton) MyButton = Owner().GetComponent<ButtonBase>();
    if (!MyButton) return;
    // Without the null test, a null mode would equal the missing mode of a tab that has none, and
    // its button would be disabled.
    const bool selected = mode && mode == Owner().GetComponent<CollectionMode>();
    MyButton->SetButtonEnabled(!selected);
}

// --- The icons of all tabs ---

void qvCollectionActivateButtons::OnCreate() {
    Collection::OnItemCollectedBroadcast.Add(this, &qvCollectionActivateButtons::HandleCollected);
    StateUpdate(nullptr);
}

void qvCollectionActivateButtons::OnDestroy() {
    Collection::OnItemCollectedBroadcast.Remove(this, &qvCollectionActivateButtons::HandleCollected);
}

void qvCollectionActivateButtons::HandleCollected(Ref<Collection> collection, Ref<CollectionItem> item) {
    const bool ours = std::ranges::any_of(
        Modes, [&collection](const Ref<CollectionMode>& tab) { return tab && tab->collection == collection; });
    if (ours) StateUpdate(item);
}

void qvCollectionActivateButtons::StateUpdate(Ref<CollectionItem> /*item*/) {
    // One tab without finds is enough: with finds in three of four tabs, the icons of all four go.
    // A null entry counts as empty.
    const bool someEmpty = std::ranges::any_of(Modes, [](const Ref<CollectionMode>& tab) { return !HasFinds(tab); });
    if (someEmpty) {
        for (const Ref<CollectionMode>& tab : Modes) {
            const Ref<GamepadButton> pad = tab ? tab->Owner().GetComponent<GamepadButton>() : nullptr;
            // Icons already off are passed over, so the list holds just those hidden here, once
            // each, however often this runs.
            if (!pad || !pad->ShowIcon) continue;
            pad->HideButtonIcon();
            pad->ShowIcon = false;
            mDisabledBtns.push_back(pad);
        }
        return;
    }
    // Gives back only what was hidden above, so an icon that was off beforehand stays off.
    for (const Ref<GamepadButton>& pad : mDisabledBtns) {
        if (!pad) continue;
        pad->ShowIcon = true;
        pad->ShowButtonIcon();
    }
    mDisabledBtns.clear();
}

} // namespace QV1
