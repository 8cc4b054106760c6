#pragma once

#include "AdvEngine/Game.h"

namespace QV1 {

/// Moves a dragged object between the drawing layers of a room and of a close-up, so that an object dragged from
/// the room into a close-up is drawn over the close-up, by the room's drag camera.
class qvCommon {
public:
    /// The drag layer (17) and sorting layer "DragItemLayer", through all children.
    static constexpr int DragItemLayer = 17;
    static constexpr const char* DragItemSortingLayer = "DragItemLayer";

    static void MoveObjectFromMainLocationToZoom(Ref<SceneObject> object);
    /// Back to layer 0 and sorting layer "Default".
    static void MoveObjectFromZoomToMainLocation(Ref<SceneObject> object);
};

} // namespace QV1
