/*
 * Subscribes to its changer on the first frame, then hands it the page count and sets the page, so
 * that first event already switches the page objects.
 */
#include "AdvEngine/VXEngine/Interface/Pages/PageVisual.h"

#include "AdvEngine/VXEngine/Interface/Pages/PageChange.h"

ENGINE_TYPE(VX::PageVisual, Engine::Component, Pages, pageChanger);

namespace VX {

void PageVisual::OnFirstFrame() {
    if (!pageChanger) {
        Log::Error(Owner().Name() + ": pageChanger == null", this);
        return;
    }
    pageChanger->OnPageChange.Add(this, &PageVisual::OnPageChange);
    InitializePageChanger();
}

void PageVisual::OnDestroy() {
    if (pageChanger) pageChanger->OnPageChange.Remove(this, &PageVisual::OnPageChange);
}

void PageVisual::InitializePageChanger() {
    const int count = static_cast<int>(Pages.size());
    // The count goes first because SetCurrentPage clamps against it. With 4 pages a saved page 9
    // becomes 3.
    pageChanger->SetNumPages(count);
    // Raises the page event, so the right page shows at once.
    pageChanger->SetCurrentPage(std::min(pageChanger->CurrentPage(), count - 1));
}

void PageVisual::OnPageChange(int /*oldPage*/, int newPage) {
    for (size_t index = 0; index < Pages.size(); ++index) {
        if (Pages[index]) Pages[index]->SetActive(static_cast<int>(index) == newPage);
    }
}

} // namespace VX
