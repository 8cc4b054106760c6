#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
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
/// Hands each match to `add`, in the search's order. `add` only records it: the scenes must not change meanwhile.
void Each(const Query& query, const std::function<void(Component&)>& add);

template <class T> bool Matches(const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }

template <class T> Ref<T> First(const SceneObject* origin, Scope scope, Inactive inactive) {
    return Ref<T>::Unchecked(First({Matches<T>, origin, scope, inactive}));
}

/// Replaces what `found` holds, keeping its capacity.
template <class T> void All(const SceneObject* origin, Scope scope, Inactive inactive, std::vector<Ref<T>>& found) {
    found.clear();
    Each({Matches<T>, origin, scope, inactive},
         [&found](Component& component) { found.push_back(Ref<T>::Unchecked(Ref(&component))); });
}

template <class T> std::vector<Ref<T>> All(const SceneObject* origin, Scope scope, Inactive inactive) {
    std::vector<Ref<T>> found;
    All(origin, scope, inactive, found);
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
    /// For searches made every frame: fills `found` in place of a fresh list.
    template <class T>
    void GetComponentsInChildren(std::vector<Ref<T>>& found, Inactive inactive = Inactive::Skip) const {
        ComponentQueries::All<T>(Origin(), Scope::Children, inactive, found);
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

/// For searches made every frame: fills `found` in place of a fresh list.
template <class T> void FindComponents(std::vector<Ref<T>>& found, Inactive inactive = Inactive::Skip) {
    ComponentQueries::All<T>(nullptr, ComponentQueries::Scope::AllScenes, inactive, found);
}

} // namespace Engine
