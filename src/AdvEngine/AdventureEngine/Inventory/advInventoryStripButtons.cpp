/*
 * Turns a click on either arrow into a move of the strip by one full view, so with 5 visible slots
 * it passes 5. Both buttons first release captured gesture objects and then settle on a strip,
 * which stays in the button's own field for the next click.
 */
#include "AdvEngine/AdventureEngine/Inventory/advInventoryStripButtons.h"

#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"

ENGINE_TYPE(Adv::advInventoryNextButton, VX::ButtonHandler, VisualInventory);
ENGINE_TYPE(Adv::advInventoryPrevButton, VX::ButtonHandler, VisualInventory);

namespace Adv {

namespace {

/// The scrolling strip the button acts on, found and remembered when it has none that is shown.
Ref<advInventoryVisual> PagedStrip(Ref<advInventoryVisual_Base>& remembered) {
    if (const Ref<GestureManager> gestures = GestureManager::Instance()) gestures->UncaptureAllObjects();
    if (!remembered || !remembered->IsActiveAndEnabled()) remembered = advInventoryVisual_Base::GetAdvInventoryVisual();
    if (!remembered) return nullptr;
    const Ref<advInventoryVisual> strip = remembered.As<advInventoryVisual>();
    // A gamepad strip, or one still creating its items, is not paged: the click does nothing, but
    // the strip stays remembered.
    return strip && !strip->IsGamepadStrip() && !strip->IsItemsCreation() ? strip : nullptr;
}

} // namespace

void advInventoryNextButton::OnButtonClick() {
    if (const Ref<advInventoryVisual> strip = PagedStrip(VisualInventory)) {
        strip->OnNext(strip->GetNumberOfVisibleItems());
    }
}

void advInventoryPrevButton::OnButtonClick() {
    if (const Ref<advInventoryVisual> strip = PagedStrip(VisualInventory)) {
        strip->OnPrev(strip->GetNumberOfVisibleItems());
    }
}

} // namespace Adv
