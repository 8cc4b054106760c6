#pragma once

#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual.h"

namespace Engine {
class BoxCollider2D;
}
namespace VX {
class vxEffect;
}

namespace Adv {

class advDockingPane;
class advInventoryItemVisual;

/// The inventory strip of gamepad play: the row moves one item at a time under a fixed selection slot, and the item
/// under it is the one the gamepad's drop action uses.
class advInventoryVisual_Gamepad : public advInventoryVisual {
public:
    using ScrollHandler = Callback<>;
    using SelectHandler = Callback<Ref<advInventoryItemVisual>>;

    /// Where the selected item's place must end up, in world space.
    Ref<Engine::BoxCollider2D> ZoneSelectedItem;
    /// Played on each accepted scroll.
    Ref<vxEffect> ItemListEffectPrefab;
    /// Played when a scroll would go past either end.
    Ref<vxEffect> ItemListMistakeEffectPrefab;
    /// The selection slot's index within the window.
    int ItemPlacesNumFromStart = 3;

    /// Every gamepad scroll request, accepted or not.
    static inline StaticEvent<> OnInventoryScrollGamepad;
    /// The selection changed, an item was brought into view, or the row was placed.
    static inline StaticEvent<Ref<advInventoryItemVisual>> OnItemSelected;

    /// The view under the selection slot, clamped to the row; none for an empty strip.
    Ref<advInventoryItemVisual> SelectedItem() const;
    /// Moves the row until the view's place lies in the selection zone.
    void SelectItem(Ref<advInventoryItemVisual> item) override;
    void ScrollPrev();
    void ScrollNext();
    void PlayEffect(Ref<vxEffect> effectTemplate);
    Routine DelayedScrollNextPrev(float delay, bool isNext);

    float OnGamepadPrev() override;
    float OnGamepadNext() override;

    void OnUpdateInventoryBegin() override;
    void OnUpdateInventoryEnd() override;
    Vec2 GetFirstItemPosition() const override;
    int GetNumberOfVisibleItems() const override;
    /// "Inventory_gamepad" for the main inventory, else the inventory's name and "loc_gamepad".
    std::string GetSaveLocationName() const override;
    int GetMinShift() const override;
    int GetMaxShift() const override;
    /// Both ends stay usable: a step past either end plays the end-of-list effect.
    void UpdateNextPrev(bool prev, bool next) override;
    void OnItemAddEffectEnd(Ref<advInventoryItemVisual> view, Ref<SceneObject> copy, Ref<vxEffect> effect) override;
    bool IsGamepadStrip() const override { return true; }

protected:
    void OnDisable() override;

private:
    float GamepadStep(bool isNext);
    void ScrollStep(bool isNext);
    Routine PlayEffectRoutine(Ref<vxEffect> effect);

    bool bButtonDelayStarted = false;
};

} // namespace Adv
