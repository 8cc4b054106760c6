/*
 * Puts whole object trees into a scene and tears the scene down; the list of top objects is mostly
 * kept by the objects' own Link and Unlink.
 */
#include "Engine/Scenes/Scene.h"

#include "Engine/Scenes/SceneObject.h"

#include <algorithm>

namespace Engine {

std::vector<Ref<SceneObject>> Scene::TopObjects() const { return {topObjects_.begin(), topObjects_.end()}; }

void Scene::Add(SceneObject& object) {
    // Even a child thus becomes a top object first, since only those hold a scene pointer to
    // change.
    object.SetParent(nullptr);
    if (object.dying_ || object.scene_ == this) return;
    object.Unlink();
    object.Link(nullptr, this);
    object.Refresh();
}

void Scene::Dismantle() {
    if (std::exchange(dying_, true)) return;
    // Their last callbacks may add and remove others.
    const auto isLeft = [](const SceneObject* object) { return !object->dying_; };
    while (std::ranges::any_of(topObjects_, isLeft)) DestroyNow(*std::ranges::find_if(topObjects_, isLeft));
    for (SceneObject* object : std::exchange(topObjects_, {})) object->scene_ = nullptr;
    Retire();
}

} // namespace Engine
