#pragma once

#include "Engine/Core/Asset.h"
#include "Engine/Scenes/SceneObject.h"

#include <optional>

namespace Engine {

/// Where a copy goes. What is left out stays as the original has it, in local terms.
struct Placement {
    /// With none, the copy joins the active scene.
    Ref<SceneObject> parent;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<Vec3> eulerAngles;
    /// Runs on the finished copy before any of its components is created.
    std::function<void(SceneObject& copy)> setUp;
};

/// Copies a template or a live object, with its tree and under its name. Declared fields are copied; links into the
/// tree then point into the copy. If the copy is active, OnCreate and OnEnable run inside the call.
/// Throws MissingReference for a missing original.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});

inline Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return Instantiate(original, Placement{.parent = parent});
}

Ref<Component> InstantiateComponent(Component& original, const Placement& placement);

/// Copies the component's whole object, and answers the component's counterpart in the copy.
template <std::derived_from<Component> T> Ref<T> Instantiate(Ref<T> original, const Placement& placement = {}) {
    return Ref<T>::Unchecked(InstantiateComponent(*original, placement));
}

template <std::derived_from<Component> T> Ref<T> Instantiate(Ref<T> original, Ref<SceneObject> parent) {
    return Instantiate(original, Placement{.parent = parent});
}

/// Adds to `target` a component of the original's class, with its declared fields. Links to the original's own object
/// then point at `target`.
Ref<Component> CopyComponent(const Component& original, SceneObject& target);

Ref<Asset> CopyAsset(const Asset& original);

} // namespace Engine
