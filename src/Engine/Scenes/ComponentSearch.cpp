/*
 * Finds components on an object, below it, above it or across the scenes. First and Each share the
 * same walks and differ only in what their callback answers: true ends the walk at the first
 * match, false lets it run through. An inactive object is skipped unless the query includes them,
 * but the object a search starts from is searched either way.
 */
#include "Engine/Scenes/ComponentSearch.h"

#include "Engine/Core/Lists.h"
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

// Depth first, parents before children: with A and B below the root and C below A, the order is
// root, A, C, B. Skipping an inactive child skips all below it, which is inactive too.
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
    // An inactive parent is passed over, but the walk goes on above it.
    for (const SceneObject* object = query.origin; object; object = object->Parent().Get()) {
        const bool searched =
            query.inactive == Inactive::Include || object == query.origin || object->IsActiveInHierarchy();
        if (searched && SearchSelf(query, *object, found)) return;
    }
}

/// Kept from one search of the scenes to the next so that searches made every frame reuse its capacity. A search made
/// while another holds it starts a list of its own.
thread_local std::vector<Component*> spareList;

template <class Found> void SearchScenes(const Query& query, Found& found) {
    Lists::Borrowed components(spareList);
    ComponentLists::OfKind(query.matches, *components);
    // The class lists have no order of their own, so sorting by serial gives First and Each a
    // repeatable one. It happens before the first match is tried, so even First pays for the whole
    // list.
    std::ranges::sort(*components, {}, [](Component* component) { return Ref(component).Serial(); });
    for (Component* component : *components) {
        const SceneObject& object = component->Owner();
        // Templates are in the class lists too, and have to be left out here when inactive objects
        // are wanted.
        const bool searched = query.inactive == Inactive::Include ? !object.IsTemplate() : object.IsActiveInHierarchy();
        if (searched && found(*component)) break;
    }
}

// Self and Children need an origin. Parents finds nothing without one, and AllScenes does not look
// at it.
template <class Found> void Search(const Query& query, Found found) {
    switch (query.scope) {
    case Scope::Self: SearchSelf(query, *query.origin, found); break;
    case Scope::Children: SearchChildren(query, *query.origin, found); break;
    case Scope::Parents: SearchParents(query, found); break;
    case Scope::AllScenes: SearchScenes(query, found); break;
    }
}

} // namespace

// Empty when nothing matches.
RefBase First(const Query& query) {
    Ref<Component> first;
    Search(query, [&](Component& component) {
        first = component;
        return true;
    });
    return first;
}

void Each(const Query& query, const std::function<void(Component&)>& add) {
    Search(query, [&](Component& component) {
        add(component);
        return false;
    });
}

} // namespace Engine::ComponentQueries
