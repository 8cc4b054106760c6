#pragma once

#include "Engine/Core/Ref.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {

struct TypeInfo;

/// Base of everything the engine owns: scene objects, components, scenes and assets. Hold one through a Ref.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    virtual const std::string& Name() const = 0;
    /// Where to find this object, for log lines.
    virtual std::string Path() const { return Name(); }
    /// "name (Type)".
    std::string ToString() const;
    const TypeInfo& GetType() const;

    /// False once destroyed. Only routines and pinned callbacks can still be running then.
    bool IsLive() const { return static_cast<bool>(self_); }

    /// Parts are the assets written inside this object's fields. They are copied and destroyed with it.
    const std::vector<Ref<Object>>& OwnedParts() const { return parts_; }
    void AdoptPart(Ref<Object> part) { parts_.push_back(part); }

    /// For code that writes declared fields by name, as animation does.
    void NotifyFieldsWritten() { OnFieldsWritten(); }

protected:
    Object();

    /// All declared fields and links are set, by loading or copying. Runs before any OnCreate, and on inactive objects
    /// and templates too. Throwing ContentError from here rejects the file.
    virtual void OnLoaded() {}
    /// Declared fields were written by name, past their setters.
    virtual void OnFieldsWritten() {}

    /// Makes every Ref to this object and its parts missing, and queues the memory for the end of the frame.
    void Retire();

private:
    friend class RefBase;
    friend class ObjectTable;
    friend class Pin;
    friend void DestroyNow(Ref<Object> object);
    friend void NotifyLoaded(Object& object) { object.OnLoaded(); }

    /// Runs the last callbacks and retires the object. Must be safe to re-enter.
    virtual void Dismantle() = 0;

    RefBase self_;
    mutable const TypeInfo* type_ = nullptr;
    mutable int pins_ = 0;
    std::vector<Ref<Object>> parts_;
};

inline RefBase RefBase::Of(const Object* object) { return object ? object->self_ : RefBase(); }

/// Destroys the object later in this frame, or once the given game time has passed. A missing one is ignored.
void Destroy(Ref<Object> object, float afterSeconds = 0);
/// Destroys the object inside this call. Safe from any handler, the object's own included.
void DestroyNow(Ref<Object> object);

/// Keeps an object's memory, though not the object, from going away.
class Pin {
public:
    Pin() = default;
    explicit Pin(const Object* object) : object_(object) {
        if (object_) ++object_->pins_;
    }
    Pin(const Pin& other) : Pin(other.object_) {}
    Pin& operator=(Pin other) {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Pin() {
        if (object_) --object_->pins_;
    }

protected:
    const Object* object_ = nullptr;
};

/// A pointer that stays valid after its object is destroyed. Made by KeepAlive.
template <class T> class Pinned : public Pin {
public:
    explicit Pinned(T* object) : Pin(object) {}
    T* Get() const { return static_cast<T*>(const_cast<Object*>(object_)); }
    T* operator->() const { return Get(); }
};

/// The owner for a callback that must still run after its component is destroyed.
template <class T> Pinned<T> KeepAlive(T* object) { return Pinned<T>(object); }

} // namespace Engine
