#pragma once

#include "Engine/Core/Object.h"

namespace Engine {

/// The table that every Ref points into, and the steps of the frame that destroy and free objects.
class ObjectTable {
public:
    /// Carries out the calls to Destroy that are due, and those that they cause.
    static void DestroyQueued();
    /// Frees the destroyed objects that nothing pins.
    static void FreeRetired();
    /// Destroys whatever is still alive, oldest first.
    static void DestroyAll();

    static size_t LiveCount();
    /// Destroyed objects whose memory is still held.
    static size_t RetiredCount();
    /// Every live object, oldest first.
    static std::vector<Ref<Object>> LiveObjects();

private:
    friend class Object;
    struct State;

    static State& GetState();
    static void Add(Object& object);
    static void Remove(Object& object);
    static void Retire(Object& object);
};

} // namespace Engine
