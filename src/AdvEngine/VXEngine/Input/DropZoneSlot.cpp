#include "AdvEngine/VXEngine/Input/DropZoneSlot.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"

#include <algorithm>

ENGINE_TYPE(VX::DropZoneSlot, Engine::Component, ItemName, ShowOnAccept, OnAccepted);

namespace VX {

void DropZoneSlot::OnEnable() {
    if (const Ref<DropZone> zone = Owner().GetComponent<DropZone>()) {
        zone->OnDrop.push_back(this);
    } else {
        Log::Error("DropZoneSlot needs a DropZone on its object", this);
    }
}

void DropZoneSlot::OnDisable() {
    if (const Ref<DropZone> zone = Owner().GetComponent<DropZone>())
        std::erase(zone->OnDrop, Ref<IDropZoneHandler>(this));
}

bool DropZoneSlot::DropHandler(Ref<DragableObject> dragable, Ref<DropZone> /*zone*/) {
    if (filled_ || !dragable) return false;
    if (!ItemName.empty() && dragable->Owner().Name() != ItemName) return false;
    filled_ = true;
    if (ShowOnAccept) ShowOnAccept->SetActive(true);
    // The item returns to where it came from after every drop, so it is put away rather than left there.
    dragable->Owner().SetActive(false);
    OnAccepted.Raise(dragable);
    return true;
}

} // namespace VX
