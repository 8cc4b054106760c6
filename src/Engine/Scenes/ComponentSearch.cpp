#include "Engine/Scenes/ComponentSearch.h"

#include "Engine/Scenes/ComponentLists.h"
#include "Engine/Scenes/SceneObject.h"

#include <algorithm>

namespace Engine::ComponentQueries {
namespace {

// Each walk calls `found` for its matches, and stops as soon as that answers true.

template <class Found> bool SearchSelf(const Query& query, const SceneObject& object, Found& found) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (query.matches(component) && found(component)) return true;
    }
    return false;
}

template <class Found> bool SearchChildren(const Query& query, const SceneObject& object, Found& found) {
    if (SearchSelf(query, object, found)) return true;
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = *object.Child(i);
        const bool searched = query.inactive == Inactive::Include || child.IsActiveInHierarchy();
        if (searched && SearchChildren(query, child, found)) return true;
    }
    return false;
}

template <class Found> void SearchParents(const Query& query, Found& found) {
    for (const SceneObject* object = query.origin; object; object = object->Parent().Get()) {
        const bool searched =
            query.inactive == Inactive::Include || object == query.origin || object->IsActiveInHierarchy();
        if (searched && SearchSelf(query, *object, found)) return;
    }
}

template <class Found> void SearchScenes(const Query& query, Found& found) {
    std::vector<Component*> components = ComponentLists::OfKind(query.matches);
    std::ranges::sort(components, {}, [](Component* component) { return Ref(component).Serial(); });
    for (Component* component : components) {
        const SceneObject& object = component->Owner();
        const bool searched = query.inactive == Inactive::Include ? !object.IsTemplate() : object.IsActiveInHierarchy();
        if (searched && found(*component)) return;
    }
}

template <class Found> void Search(const Query& query, Found found) {
    switch (query.scope) {
    case Scope::Self: SearchSelf(query, *query.origin, found); break;
    case Scope::Children: SearchChildren(query, *query.origin, found); break;
    case Scope::Parents: SearchParents(query, found); break;
    case Scope::AllScenes: SearchScenes(query, found); break;
    }
}

} // namespace

RefBase First(const Query& query) {
    Ref<Component> first;
    Search(query, [&](Component& component) {
        first = component;
        return true;
    });
    return first;
}

std::vector<RefBase> All(const Query& query) {
    std::vector<RefBase> all;
    Search(query, [&](Component& component) {
        all.push_back(Ref(&component));
        return false;
    });
    return all;
}

} // namespace Engine::ComponentQueries
