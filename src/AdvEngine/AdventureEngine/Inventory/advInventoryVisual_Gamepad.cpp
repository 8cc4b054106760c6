/*
 * Runs the strip as a row that moves under a fixed selection spot: the selected item follows from
 * the scroll shift plus ItemPlacesNumFromStart. A gamepad step first opens the docking pane, waits
 * if the pane needs time, then moves the row by one, plays an effect, shows the item's name and
 * raises OnItemSelected. The shift limits let the first and the last item reach the spot, and they
 * are applied again whenever the inventory is updated.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Gamepad.h"

#include "AdvEngine/AdventureEngine/Interface/DockingPane/advDockingPane.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemPlace.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Effects/vxEffect.h"
#include "Engine/Physics/Collider2D.h"

ENGINE_TYPE(Adv::advInventoryVisual_Gamepad, Adv::advInventoryVisual, ZoneSelectedItem, ItemListEffectPrefab,
            ItemListMistakeEffectPrefab, ItemPlacesNumFromStart);

namespace Adv {
namespace {

/// The pane opens for this long when a step needs it.
constexpr float PaneStandTime = 5;
constexpr float SelectedNameSeconds = 2;
constexpr float LandedNameSeconds = 1;
/// Bounds the walk of SelectItem, whatever the zone and the row say.
constexpr int MostSelectSteps = 1002;

void ShowName(const Ref<advInventoryItemVisual>& view, float seconds) {
    if (view && view->InventoryItemPlace) view->InventoryItemPlace->ShowItemName(seconds);
}

} // namespace

Ref<advInventoryItemVisual> advInventoryVisual_Gamepad::SelectedItem() const {
    const std::vector<Ref<advInventoryItemVisual>>& views = GetVisualItems();
    if (views.empty()) return nullptr;
    // With 5 views and ItemPlacesNumFromStart 2, shift -2 selects index 0 and shift 2 index 4. The
    // clamp keeps the index valid if the shift is outside its limits for a moment.
    const int index = std::clamp(Shift() + ItemPlacesNumFromStart, 0, static_cast<int>(views.size()) - 1);
    return views[static_cast<size_t>(index)];
}

// The main inventory, recognised by its name, and a strip without one share a fixed key; an
// inventory named Cave gets Caveloc_gamepad. Changing these strings would change the key that is
// looked up.
std::string advInventoryVisual_Gamepad::GetSaveLocationName() const {
    const Ref<advInventoryManager> main = advInventoryManager::GetInstance();
    if (!Inventory() || (main && Inventory()->Name() == main->Name())) return "Inventory_gamepad";
    return Inventory()->Name() + "loc_gamepad";
}

Vec2 advInventoryVisual_Gamepad::GetFirstItemPosition() const { return FirstItemPosition; }

int advInventoryVisual_Gamepad::GetNumberOfVisibleItems() const { return NumberOfVisibleItems; }

int advInventoryVisual_Gamepad::GetMinShift() const { return -ItemPlacesNumFromStart; }

// The shift that puts the last view on the selection spot: 5 views and ItemPlacesNumFromStart 2
// give 2, while GetMinShift gives -2.
int advInventoryVisual_Gamepad::GetMaxShift() const {
    return static_cast<int>(GetVisualItems().size()) - ItemPlacesNumFromStart - 1;
}

void advInventoryVisual_Gamepad::UpdateNextPrev(bool /*prev*/, bool /*next*/) {
    // Ignores the computed state and keeps both directions enabled; a step past the end is
    // answered in ScrollStep with the mistake effect.
    advInventoryVisual::UpdateNextPrev(true, true);
}

void advInventoryVisual_Gamepad::OnUpdateInventoryBegin() {
    const int count = static_cast<int>(GetItemPlaces().size());
    int shift = Shift();
    // Order matters for an empty row: with no places and ItemPlacesNumFromStart 2, a shift of 0
    // first becomes -3, and the lower limit below then lifts it to -2.
    if (shift >= count - ItemPlacesNumFromStart) shift = count - ItemPlacesNumFromStart - 1;
    if (shift < -ItemPlacesNumFromStart) shift = -ItemPlacesNumFromStart;
    if (shift != Shift()) SetShift(shift);
    ChangeScrollPos(shift, /*onlyChangePos=*/true);
}

void advInventoryVisual_Gamepad::OnUpdateInventoryEnd() {
    // Raised on each update, even if the selection is the same, because the item under the spot
    // may have changed while the shift did not.
    if (const Ref<advInventoryItemVisual> selected = SelectedItem()) OnItemSelected.Raise(selected);
}

void advInventoryVisual_Gamepad::OnItemAddEffectEnd(Ref<advInventoryItemVisual> view, Ref<SceneObject> copy,
                                                    Ref<vxEffect> effect) {
    advInventoryVisual::OnItemAddEffectEnd(view, copy, effect);
    ShowName(view, LandedNameSeconds);
}

void advInventoryVisual_Gamepad::OnDisable() {
    // A delay cut off by disabling would never clear this flag, and GamepadStep would then ignore
    // each later step.
    bButtonDelayStarted = false;
    advInventoryVisual::OnDisable();
}

// --- Steps ----------------------------------------------------------------------------------------------------------

float advInventoryVisual_Gamepad::OnGamepadPrev() { return GamepadStep(/*isNext=*/false); }

float advInventoryVisual_Gamepad::OnGamepadNext() { return GamepadStep(/*isNext=*/true); }

float advInventoryVisual_Gamepad::GamepadStep(bool isNext) {
    // A step during a scroll or a pending delay is dropped, not queued. The 0 returned here is the
    // same as for a step that ran at once.
    if (IsScrollMoving() || bButtonDelayStarted) return 0;
    const Ref<advDockingPane> pane = GetDocking();
    const float delay = pane ? pane->SetOpened(true, PaneStandTime) : 0;
    // Hides the name of the item being left, before the shift changes and SelectedItem returns
    // another one.
    if (const Ref<advInventoryItemVisual> selected = SelectedItem(); selected && selected->InventoryItemPlace)
        selected->InventoryItemPlace->HideItemName();
    if (delay != 0)
        StartRoutine(DelayedScrollNextPrev(delay, isNext));
    else
        ScrollStep(isNext);
    return delay;
}

Routine advInventoryVisual_Gamepad::DelayedScrollNextPrev(float delay, bool isNext) {
    bButtonDelayStarted = true;
    co_await Seconds(delay);
    // Cleared before the step, so that new presses are held back from here on by the scroll alone.
    bButtonDelayStarted = false;
    ScrollStep(isNext);
}

void advInventoryVisual_Gamepad::ScrollPrev() { ScrollStep(/*isNext=*/false); }

void advInventoryVisual_Gamepad::ScrollNext() { ScrollStep(/*isNext=*/true); }

void advInventoryVisual_Gamepad::ScrollStep(bool isNext) {
    // Raised for refused steps too, as it reports the attempt and not a move.
    OnInventoryScrollGamepad.Raise();
    const int target = Shift() + (isNext ? 1 : -1);
    // With limits -2 and 2, a next step from 2 has target 3 and is refused, while one from 1 is
    // allowed.
    if (isNext ? target > GetMaxShift() : target < GetMinShift()) {
        PlayEffect(ItemListMistakeEffectPrefab);
        return;
    }
    PlayEffect(ItemListEffectPrefab);
    const bool moved = isNext ? OnNext(1) : OnPrev(1);
    const Ref<advInventoryItemVisual> selected = SelectedItem();
    // OnNext or OnPrev can still refuse a step within the limits; then no name is shown and no
    // selection is announced.
    if (!moved) return;
    ShowName(selected, SelectedNameSeconds);
    if (selected) OnItemSelected.Raise(selected);
}

// Scrolls one place at a time until the item's x lies within the zone, reading the position again
// after each step because scrolling moves the place. The event is raised for a non-null item even
// if the walk ended at its step limit or the item has no place.
void advInventoryVisual_Gamepad::SelectItem(Ref<advInventoryItemVisual> item) {
    if (!ZoneSelectedItem) {
        Log::Error("advInventoryVisual_Gamepad::SelectItem: ZoneSelectedItem == null", this);
        return;
    }
    const Bounds zone = ZoneSelectedItem->WorldBounds();
    for (int step = 0; step < MostSelectSteps && item && item->InventoryItemPlace; ++step) {
        const float x = item->InventoryItemPlace->Owner().Position().x;
        if (x < zone.min.x)
            ChangeScrollPos(-1, /*onlyChangePos=*/false);
        else if (x > zone.max.x)
            ChangeScrollPos(1, /*onlyChangePos=*/false);
        else
            break;
    }
    if (item) OnItemSelected.Raise(item);
}

// --- Effects --------------------------------------------------------------------------------------------------------

void advInventoryVisual_Gamepad::PlayEffect(Ref<vxEffect> effectTemplate) {
    if (!effectTemplate) return;
    const Ref<vxEffect> effect = vxEffect::InstantiateEffect(effectTemplate, &Owner(), /*bSetPosition=*/true,
                                                             /*bWorldPositionStays=*/false);
    if (effect) StartRoutine(PlayEffectRoutine(effect));
}

Routine advInventoryVisual_Gamepad::PlayEffectRoutine(Ref<vxEffect> effect) {
    co_await effect->WaitForAnimation();
    // Tested again because the effect may have been destroyed during the wait.
    if (effect) Destroy(&effect->Owner());
}

} // namespace Adv
