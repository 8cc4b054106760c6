#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <vector>

namespace VX {

/// Keeps exactly one interface event system enabled when several scenes each bring one: that of the object announced
/// last that still lives.
class EventSystemManager : public SingletonMB<EventSystemManager> {
public:
    /// Enables the object's event system and disables the one announced before; an object without one is ignored.
    void AddEventSystem(Ref<SceneObject> obj);
    /// Forgets the object and hands over to the last one still alive.
    void RemoveEventSystem(Ref<SceneObject> obj);

    /// In order of announcement, newest last.
    const std::vector<Ref<SceneObject>>& Objects() const { return objects; }

private:
    std::vector<Ref<SceneObject>> objects;
};

} // namespace VX
