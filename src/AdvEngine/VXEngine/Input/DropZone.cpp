/*
 * Keeps a zone listed with the gesture manager while it is enabled and offers dropped objects to
 * the shared handlers, then to its own.
 */
#include "AdvEngine/VXEngine/Input/DropZone.h"

#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"

ENGINE_TYPE(VX::DropZone, VX::GestureObjectBase);

namespace VX {

namespace {

RunStatic<std::vector<Ref<IDropZoneHandler>>> dropBroadcast;

} // namespace

std::vector<Ref<IDropZoneHandler>>& DropZone::OnDropBroadcast() { return *dropBroadcast; }

// A zone only receives drops: it never joins the ordinary gesture objects.
void DropZone::OnEnable() {
    if (const Ref<GestureManager> manager = GestureManager::Instance()) manager->AddDropZone(this);
}

void DropZone::OnDisable() {
    if (const Ref<GestureManager> manager = GestureManager::IfExists()) manager->RemoveDropZone(this);
}

bool DropZone::OnDragDrop(Ref<DragableObject> dragable) {
    // Acceptance does not stop the walk inside a list; it only keeps the zone's own list from
    // being asked.
    if (AskDropHandlers(OnDropBroadcast(), dragable, this)) return true;
    return AskDropHandlers(OnDrop, dragable, this);
}

} // namespace VX
