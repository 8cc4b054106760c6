#pragma once

#include "AdvEngine/VXEngine/Input/DropZone.h"

#include <string>

namespace VX {

/// Lets a drop zone on the same object take one item by its object name: the item is put away and the zone shows it
/// in place, so a scene can say "the key goes in this lock" without code of its own.
class DropZoneSlot : public Component, public IDropZoneHandler {
public:
    /// The object name of the item that fits; empty takes any.
    std::string ItemName;
    /// Shown once the item is in place.
    Ref<SceneObject> ShowOnAccept;
    /// Raised with the item that was put in place.
    Event<Ref<DragableObject>> OnAccepted;

    bool DropHandler(Ref<DragableObject> dragable, Ref<DropZone> zone) override;
    /// Whether the item is in place.
    bool IsFilled() const { return filled_; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool filled_ = false;
};

} // namespace VX
