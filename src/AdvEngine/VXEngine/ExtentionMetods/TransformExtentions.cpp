/*
 * Looks an object up by name, either depth-first through one object's subtree or across the loaded
 * scenes.
 */
#include "AdvEngine/VXEngine/ExtentionMetods/TransformExtentions.h"

namespace VX {

Ref<SceneObject> TransformExtentions::FindRecursively(Ref<SceneObject> transform, std::string_view name) {
    if (!transform) return nullptr;
    if (transform->Name() == name) return transform;
    // A child's whole subtree comes before its next sibling: a deep match under child 0 wins over
    // child 1 itself.
    for (int index = 0; index < transform->ChildCount(); ++index) {
        if (const Ref<SceneObject> found = FindRecursively(transform->Child(index), name)) return found;
    }
    return nullptr;
}

Ref<SceneObject> TransformExtentions::FindGlobal(std::string_view name) { return Scenes::FindObject(name); }

} // namespace VX
