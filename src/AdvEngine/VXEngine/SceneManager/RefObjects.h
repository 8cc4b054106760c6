#pragma once

#include "AdvEngine/Game.h"

namespace VX {

class RootObject;

/// A counted set of holder objects with the scene roots they belonged to when added. Holders that are gone or
/// inactive drop out at the next count; those of a paused level do not count while the application is paused.
class RefObjects {
public:
    struct RefObject {
        Ref<SceneObject> go;
        Ref<RootObject> root;
    };

    /// Duplicates are kept. A missing object is ignored.
    void Add(Ref<SceneObject> object);
    /// The oldest reference to the object.
    void Remove(Ref<SceneObject> object);
    bool Contains(Ref<SceneObject> object) const;
    /// Drops the dead and inactive references, then counts those that hold.
    int32_t Count();
    const std::vector<RefObject>& DEBUG_GetRefs() const { return refObjects; }

private:
    void UpdateRefs();

    std::vector<RefObject> refObjects;
    int32_t ActiveRefCount = 0;
};

} // namespace VX
