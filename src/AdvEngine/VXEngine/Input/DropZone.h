#pragma once

#include "AdvEngine/VXEngine/Input/GestureObjectBase.h"

#include <vector>

namespace VX {

class DragableObject;
class DropZone;

/// Takes or refuses a draggable dropped on a zone: true when it took it.
class IDropZoneHandler {
public:
    virtual bool DropHandler(Ref<DragableObject> dragable, Ref<DropZone> zone) = 0;

protected:
    ~IDropZoneHandler() = default;
};

/// A gesture object that only receives dropped draggables; never taps, drags or hover. What a drop means is for the
/// handlers of its lists to say.
class DropZone : public GestureObjectBase {
public:
    /// Asked first, for every zone.
    static std::vector<Ref<IDropZoneHandler>>& OnDropBroadcast();
    std::vector<Ref<IDropZoneHandler>> OnDrop;

    /// The broadcast handlers, then, when none took it, the zone's own; true when one did.
    bool OnDragDrop(Ref<DragableObject> dragable);

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Asks every handler of a list, all of them, and or-s their answers. A handler that throws ends the walk quietly.
template <class Handler>
bool AskDropHandlers(const std::vector<Ref<Handler>>& handlers, Ref<DragableObject> dragable, Ref<DropZone> zone) {
    bool accepted = false;
    try {
        for (const Ref<Handler>& handler : std::vector<Ref<Handler>>(handlers)) {
            if (Handler* live = handler.Get()) accepted = live->DropHandler(dragable, zone) || accepted;
        }
    } catch (const std::exception&) {
        // Handler failures end the walk; the drop counts as taken only if someone before took it.
    }
    return accepted;
}

} // namespace VX
