#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace VX::ComponentExtentions {

/// Copies the declared fields of `other` into `component`; answers it as a T, or none when it is not one.
template <class T> Ref<T> GetCopyOf(Component& component, const T& other);
Ref<Component> CopyDeclaredFields(Component& component, const Component& other);

/// Adds to the object a component of the original's class, then copies into it what GetCopyOf copies.
template <class T> Ref<T> AddComponent(SceneObject& object, const T& toAdd) {
    const Ref<Component> added = object.AddComponent(toAdd.GetType());
    return CopyDeclaredFields(*added, toAdd).template As<T>();
}

template <class T> Ref<T> GetCopyOf(Component& component, const T& other) {
    return CopyDeclaredFields(component, other).template As<T>();
}

/// Runs the waits side by side on `host`, and answers a routine that ends when all of them have ended.
Routine WaitForCoroutines(Ref<Component> host, std::vector<Wait> waits);

} // namespace VX::ComponentExtentions
