/*
 * Walks an object's whole tree and gives each node a layer and, where it has a renderer, a sorting
 * layer; the two public methods differ only in the values they pass.
 */
#include "_AddressableAssets/Common/Scripts/qvCommon.h"

#include "Engine/Graphics/Renderer.h"

namespace QV1 {
namespace {

// Earlier layers are overwritten, not remembered, so a node that had its own layer does not get it
// back. A null object is skipped.
void SetLayers(Ref<SceneObject> object, int layer, std::string_view sortingLayer) {
    if (!object) return;
    object->SetLayer(layer);
    if (const Ref<Renderer> renderer = object->GetComponent<Renderer>()) renderer->SetSortingLayerName(sortingLayer);
    for (const Ref<SceneObject>& child : object->Children()) SetLayers(child, layer, sortingLayer);
}

} // namespace

void qvCommon::MoveObjectFromMainLocationToZoom(Ref<SceneObject> object) {
    SetLayers(object, DragItemLayer, DragItemSortingLayer);
}

void qvCommon::MoveObjectFromZoomToMainLocation(Ref<SceneObject> object) { SetLayers(object, 0, "Default"); }

} // namespace QV1
