#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Object;

/// Thrown by going through a Ref that is empty or whose object has been destroyed.
class MissingReference : public std::runtime_error {
public:
    MissingReference(const std::type_info& type, bool wasSet);
};

/// The untyped part of a Ref: a place in the object table, and the serial number of the object that was given it.
class RefBase {
public:
    constexpr RefBase() = default;

    /// True while the object lives.
    explicit operator bool() const { return Resolve() != nullptr; }
    /// True if this was ever pointed at an object, destroyed since or not.
    bool IsSet() const { return serial_ != 0; }
    /// Unique for the whole process and growing in order of creation; 0 when empty.
    uint32_t Serial() const { return serial_; }

    Object* Resolve() const {
        const Slot& slot = slots_[slot_];
        return slot.serial == serial_ ? slot.object : nullptr;
    }

    friend bool operator==(RefBase a, RefBase b) { return a.serial_ == b.serial_; }
    friend std::strong_ordering operator<=>(RefBase a, RefBase b) { return a.serial_ <=> b.serial_; }

protected:
    static RefBase Of(const Object* object);

private:
    friend class ObjectTable;

    struct Slot {
        Object* object = nullptr;
        uint32_t serial = 0;
    };
    static const Slot kNoSlot;
    static constinit const Slot* slots_;

    uint32_t slot_ = 0;
    uint32_t serial_ = 0;
};

/// A weak handle to a scene object, component or asset. It tests false once the object is destroyed but keeps its
/// identity, so it stays usable as a key. T may be forward-declared, or an interface that the object implements.
template <class T> class Ref : public RefBase {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, const T*>
    Ref(U* object) : RefBase(Of(ToObject(object))) {}

    template <class U>
        requires(!std::is_base_of_v<RefBase, U> && std::is_convertible_v<U*, const T*>)
    Ref(U& object) : Ref(&object) {}

    template <class U>
        requires(std::is_same_v<T, Object> || std::is_convertible_v<U*, T*>)
    Ref(Ref<U> other) : RefBase(other) {}

    /// For code that has already made sure of the object's type.
    static Ref Unchecked(RefBase handle) {
        Ref ref;
        static_cast<RefBase&>(ref) = handle;
        return ref;
    }

    /// Null when missing. Good for the current call only: never store it.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(Resolve());
        } else {
            return dynamic_cast<T*>(Resolve());
        }
    }

    T* operator->() const {
        T* object = Get();
        if (!object) throw MissingReference(typeid(T), IsSet());
        return object;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a U, or none when it is missing or of another kind.
    template <class U> Ref<U> As() const { return dynamic_cast<U*>(Resolve()) ? Ref<U>::Unchecked(*this) : nullptr; }
    template <class U> bool Is() const { return dynamic_cast<U*>(Resolve()) != nullptr; }

    friend bool operator==(Ref ref, std::nullptr_t) { return !ref; }
    template <class U> friend bool operator==(Ref ref, U* object) {
        return ref.Serial() == Of(ToObject(object)).Serial();
    }

private:
    template <class U> static const Object* ToObject(U* object) {
        if constexpr (std::is_base_of_v<Object, U>) {
            return object;
        } else {
            return dynamic_cast<const Object*>(object);
        }
    }
};

template <class T> Ref(T*) -> Ref<std::remove_const_t<T>>;

} // namespace Engine

template <class T> struct std::hash<Engine::Ref<T>> {
    size_t operator()(Engine::Ref<T> ref) const { return ref.Serial(); }
};
