/*
 * Picks cameras by culling mask in the order the engine lists the enabled ones, so the first match
 * wins. The object search prefers a camera under the object's own root.
 */
#include "AdvEngine/VXEngine/Input/CameraUtilities.h"

#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Graphics/Camera.h"

namespace VX {

namespace {

Ref<Camera> FirstCamera(Ref<SceneObject> root, int layer, bool sameRoot) {
    for (const Ref<Camera>& camera : Camera::AllEnabled()) {
        if (!camera || !camera->CullingMask().Contains(layer)) continue;
        // With sameRoot false the test flips, and only cameras under other roots match.
        if ((camera->Owner().Root() == root) == sameRoot) return camera;
    }
    return nullptr;
}

} // namespace

Ref<Camera> CameraUtilities::FindObjectRenderCamera(Ref<SceneObject> object) {
    if (!object) return nullptr;
    // Wraps any layer into 0 to 31, negatives included: 33 gives 1, and -1 gives 31.
    const int layer = ((object->Layer() % 32) + 32) % 32;
    const Ref<SceneObject> root = object->Root();
    if (const Ref<Camera> own = FirstCamera(root, layer, /*sameRoot=*/true)) return own;
    return FirstCamera(root, layer, /*sameRoot=*/false);
}

Ref<Camera> CameraUtilities::FindLayerCamera(int layer) {
    for (const Ref<Camera>& camera : Camera::AllEnabled()) {
        if (camera && camera->CullingMask().Contains(layer)) return camera;
    }
    return nullptr;
}

bool CameraUtilities::FindObjectCamera_TestCamera(Ref<Camera> camera, Ref<SceneObject> object) {
    // A camera with a render target does not draw to the screen, so it never matches.
    if (!camera || camera->Target() || !object) return false;
    return ScenesLoader::GetSceneName(object) == ScenesLoader::GetSceneName(&camera->Owner());
}

} // namespace VX
