/*
 * A click steps from the changer's current page and leaves the limits to SetCurrentPage, so at
 * either end the page stays; without a changer nothing happens.
 */
#include "AdvEngine/VXEngine/Interface/Pages/PageChangeButtons.h"

#include "AdvEngine/VXEngine/Interface/Pages/PageChange.h"

ENGINE_TYPE(VX::PageChange_ButtonNext, VX::ButtonHandler, PageChanger);
ENGINE_TYPE(VX::PageChange_ButtonPrev, VX::ButtonHandler, PageChanger);

namespace VX {

void PageChange_ButtonNext::OnButtonClick() {
    if (PageChanger) PageChanger->SetCurrentPage(PageChanger->CurrentPage() + 1);
}

void PageChange_ButtonPrev::OnButtonClick() {
    if (PageChanger) PageChanger->SetCurrentPage(PageChanger->CurrentPage() - 1);
}

} // namespace VX
