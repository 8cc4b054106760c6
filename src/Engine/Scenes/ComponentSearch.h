#pragma once

#include "Engine/Core/Ref.h"

#include <vector>

namespace Engine {

class Component;
class SceneObject;

/// Whether a search also looks at objects that are not active in the hierarchy.
enum class Inactive { Skip, Include };

/// The searches behind GetComponent and its kin, without their types.
namespace ComponentQueries {

enum class Scope { Self, Children, Parents, AllScenes };

struct Query {
    bool (*matches)(const Component& component);
    const SceneObject* origin;
    Scope scope;
    Inactive inactive;
};

RefBase First(const Query& query);
std::vector<RefBase> All(const Query& query);

template <class T> bool Matches(const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }

template <class T> Ref<T> First(const SceneObject* origin, Scope scope, Inactive inactive) {
    return Ref<T>::Unchecked(First({Matches<T>, origin, scope, inactive}));
}

template <class T> std::vector<Ref<T>> All(const SceneObject* origin, Scope scope, Inactive inactive) {
    std::vector<Ref<T>> found;
    for (const RefBase component : All({Matches<T>, origin, scope, inactive}))
        found.push_back(Ref<T>::Unchecked(component));
    return found;
}

} // namespace ComponentQueries

/// Look-ups by class, base class or interface, for scene objects and components alike. Searches of children and parents
/// begin with the object itself, which counts even when inactive; children come in tree pre-order.
template <class Self> class ComponentSearch {
    using Scope = ComponentQueries::Scope;

public:
    template <class T> Ref<T> GetComponent() const { return First<T>(Scope::Self, Inactive::Include); }
    template <class T> std::vector<Ref<T>> GetComponents() const { return All<T>(Scope::Self, Inactive::Include); }

    template <class T> Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Children, inactive);
    }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Children, inactive);
    }

    template <class T> Ref<T> GetComponentInParents(Inactive inactive = Inactive::Skip) const {
        return First<T>(Scope::Parents, inactive);
    }
    template <class T> std::vector<Ref<T>> GetComponentsInParents(Inactive inactive = Inactive::Skip) const {
        return All<T>(Scope::Parents, inactive);
    }

private:
    const SceneObject* Origin() const { return &static_cast<const Self*>(this)->SearchOrigin(); }

    template <class T> Ref<T> First(Scope scope, Inactive inactive) const {
        return ComponentQueries::First<T>(Origin(), scope, inactive);
    }
    template <class T> std::vector<Ref<T>> All(Scope scope, Inactive inactive) const {
        return ComponentQueries::All<T>(Origin(), scope, inactive);
    }
};

/// The oldest component of that kind in the loaded scenes. Sees one whose OnCreate is still running.
template <class T> Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    return ComponentQueries::First<T>(nullptr, ComponentQueries::Scope::AllScenes, inactive);
}

/// Oldest first.
template <class T> std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    return ComponentQueries::All<T>(nullptr, ComponentQueries::Scope::AllScenes, inactive);
}

} // namespace Engine
