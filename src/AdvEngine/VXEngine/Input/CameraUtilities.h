#pragma once

#include "AdvEngine/Game.h"

namespace Engine {
class Camera;
}

namespace VX {

/// Which camera draws what, for turning screen points into world points of an object's own view.
class CameraUtilities {
public:
    /// The first enabled camera of the object's own scene whose mask holds its layer, else the first such camera of
    /// another scene; none when no camera draws the layer.
    static Ref<Camera> FindObjectRenderCamera(Ref<SceneObject> object);
    static Ref<Camera> FindObjectCamera(Ref<SceneObject> object) { return FindObjectRenderCamera(object); }
    /// The first enabled camera whose mask holds the layer.
    static Ref<Camera> FindLayerCamera(int layer);
    /// The camera draws to the screen and belongs to the object's scene.
    static bool FindObjectCamera_TestCamera(Ref<Camera> camera, Ref<SceneObject> object);
};

} // namespace VX
