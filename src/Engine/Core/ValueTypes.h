/*
 * Turns a C++ type into a constant ValueType, so that code without templates can read, copy and
 * search its values through void pointers. ValueTraits picks the kind and the functions that go
 * with it, and kValueType adds the assignment that all types share. Containers point to the
 * kValueType of their item, so nested types form a chain: a vector of optional Refs is List, then
 * Optional, then Link.
 */
#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/MethodCall.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Rgba.h"
#include "Engine/Core/Type.h"

#include <utility>

namespace Engine {

/// The ValueType of each C++ type that a declared field may have. Any other class is taken for a record.
template <class T> struct ValueTraits {
    // Enums, integers and records end up here; other field types need a specialization. `declared`
    // holds the address of a slot, which is a constant even though the slot is filled only when
    // the declaration runs.
    static constexpr ValueType Describe() {
        if constexpr (std::is_enum_v<T>) {
            return {.kind = ValueKind::Enum,
                    .declared = &declaredType<T>,
                    .setInteger = SetInteger<std::underlying_type_t<T>>};
        } else if constexpr (std::is_integral_v<T>) {
            return {.kind = ValueKind::Integer, .setInteger = SetInteger<T>};
        } else {
            // Raw pointers are turned away too, as they are not classes.
            static_assert(std::is_class_v<T> && !std::is_base_of_v<Object, T>, "Hold engine objects by Ref.");
            return {.kind = ValueKind::Record, .declared = &declaredType<T>};
        }
    }

    // The value is written even if the number does not fit: 300 into a uint8_t stores 44 and
    // answers false. After a false, the old value is gone.
    template <class Integer> static bool SetInteger(void* value, int64_t number) {
        *static_cast<T*>(value) = static_cast<T>(static_cast<Integer>(number));
        return std::in_range<Integer>(number);
    }
};

template <class T>
inline constexpr ValueType kValueType = [] {
    ValueType type = ValueTraits<T>::Describe();
    // A lambda without captures converts to the plain function pointer that ValueType stores. Both
    // addresses must really hold a T, as nothing checks the cast.
    type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    return type;
}();

template <ValueKind Kind> struct PlainValue {
    static constexpr ValueType Describe() { return {.kind = Kind}; }
};

// bool is an integral type and would otherwise be described as an Integer. The classes below would
// likewise pass for records.
template <> struct ValueTraits<bool> : PlainValue<ValueKind::Bool> {};
template <> struct ValueTraits<float> : PlainValue<ValueKind::Float> {};
template <> struct ValueTraits<double> : PlainValue<ValueKind::Double> {};
template <> struct ValueTraits<std::string> : PlainValue<ValueKind::Text> {};
template <> struct ValueTraits<Vec2> : PlainValue<ValueKind::Vec2> {};
template <> struct ValueTraits<Vec2i> : PlainValue<ValueKind::Vec2i> {};
template <> struct ValueTraits<Vec3> : PlainValue<ValueKind::Vec3> {};
template <> struct ValueTraits<Vec4> : PlainValue<ValueKind::Vec4> {};
template <> struct ValueTraits<Rgba> : PlainValue<ValueKind::Rgba> {};
template <> struct ValueTraits<Rect> : PlainValue<ValueKind::Rect> {};
template <> struct ValueTraits<LayerMask> : PlainValue<ValueKind::LayerMask> {};
template <> struct ValueTraits<Json> : PlainValue<ValueKind::Json> {};
template <> struct ValueTraits<MethodCall> : PlainValue<ValueKind::Call> {};
// Its elements are packed bits without addresses of their own, so Items could not work. This full
// specialization wins over the one for std::vector<T> and leaves `item`, `reset` and `items` null.
template <> struct ValueTraits<std::vector<bool>> : PlainValue<ValueKind::BoolList> {};

template <class T> struct ValueTraits<Ref<T>> {
    // Only the address of the slot is needed, so T may be a class that is just forward-declared
    // here.
    static constexpr ValueType Describe() { return {.kind = ValueKind::Link, .declared = &declaredType<T>}; }
};

template <class T> struct ValueTraits<std::vector<T>> {
    // The old elements are destroyed, so addresses collected by Items before a Reset must not be
    // used after it.
    static void Reset(void* list, size_t count, const Json::Member*) {
        *static_cast<std::vector<T>*>(list) = std::vector<T>(count);
    }
    static void Items(void* list, std::vector<void*>& addresses) {
        for (T& item : *static_cast<std::vector<T>*>(list)) addresses.push_back(&item);
    }
    static constexpr ValueType Describe() {
        return {.kind = ValueKind::List, .item = &kValueType<T>, .reset = Reset, .items = Items};
    }
};

template <class T> struct ValueTraits<std::optional<T>> {
    // Any count above zero gives a single default value: 3 has the same effect as 1.
    static void Reset(void* value, size_t count, const Json::Member*) {
        *static_cast<std::optional<T>*>(value) = count > 0 ? std::optional(T()) : std::nullopt;
    }
    static void Items(void* value, std::vector<void*>& addresses) {
        // An empty optional adds no address, so a walk over the items passes it by.
        if (auto& optional = *static_cast<std::optional<T>*>(value)) addresses.push_back(&*optional);
    }
    static constexpr ValueType Describe() {
        return {.kind = ValueKind::Optional, .item = &kValueType<T>, .reset = Reset, .items = Items};
    }
};

template <class T> struct ValueTraits<OrderedMap<std::string, T>> {
    using Map = OrderedMap<std::string, T>;

    static void Reset(void* map, size_t count, const Json::Member* keys) {
        static_cast<Map*>(map)->clear();
        // The subscript is there for its side effect of adding a default item under the key.
        // `keys` must hold at least `count` entries, and is not touched when the count is 0.
        for (size_t i = 0; i < count; ++i) (*static_cast<Map*>(map))[keys[i].name];
    }
    static void Items(void* map, std::vector<void*>& addresses) {
        // Only the values are handed out; a caller of Items does not see the keys.
        for (auto& entry : *static_cast<Map*>(map)) addresses.push_back(&entry.second);
    }
    static constexpr ValueType Describe() {
        return {.kind = ValueKind::Map, .item = &kValueType<T>, .reset = Reset, .items = Items};
    }
};

} // namespace Engine
