#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Core/Object.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where a C++ type's description is put once its declaration has run. Works for a type that is only forward-declared.
template <class T> constinit inline const TypeInfo* declaredType = nullptr;

enum class ValueKind {
    Bool,
    Integer,
    Float,
    Double,
    Text,
    Vec2,
    Vec2i,
    Vec3,
    Vec4,
    Rgba,
    Rect,
    LayerMask,
    Json,
    Enum,
    Link,
    Call,
    Record,
    List,
    BoolList,
    Optional,
    Map,
};

/// What the engine needs to know to read, copy and search a value without knowing its C++ type.
struct ValueType {
    ValueKind kind{};
    /// Enum, Record: its description. Link: that of what it points at.
    const TypeInfo* const* declared = nullptr;
    /// List, Optional, Map: the type of the items.
    const ValueType* item = nullptr;

    void (*assign)(void* to, const void* from) = nullptr;
    /// Integer, Enum: answers false when the number does not fit.
    bool (*setInteger)(void* value, int64_t number) = nullptr;
    /// List, Optional, Map: replaces the contents with default items (under these keys, for a map).
    void (*reset)(void* container, size_t count, const Json::Member* keys) = nullptr;
    /// List, Optional, Map: appends the address of each item.
    void (*items)(void* container, std::vector<void*>& addresses) = nullptr;
};

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    /// From the Object (or the record) to the field.
    void* (*address)(void* owner) = nullptr;
};

/// A method that content may call by name.
struct MethodInfo {
    using ArgumentSource = std::function<void(void* argument)>;

    std::string name;
    /// Null when the method takes nothing.
    const ValueType* parameter = nullptr;
    void (*invoke)(Object& target, const ArgumentSource& fill) = nullptr;
};

struct EnumValue {
    std::string name;
    int64_t value = 0;
};

/// A class, record or enumeration as content sees it. Made by the macros of Declare.h.
struct TypeInfo {
    /// With dots for scopes: "VX.GameManager".
    std::string fullName;
    std::string name;
    bool isDeclared = false;
    const TypeInfo* const* declaredBase = nullptr;

    /// Null for an abstract class.
    Object* (*create)() = nullptr;
    /// Set for assets that come from a file format of their own; see Resources.h.
    Ref<Object> (*loadResource)(const std::string& name) = nullptr;
    Ref<Object> (*fallbackResource)() = nullptr;

    /// Its own, without those of its bases.
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<EnumValue> values;

    /// A small number of its own, for tables indexed by type.
    size_t index = 0;

    const TypeInfo* Base() const { return declaredBase ? *declaredBase : nullptr; }
    bool IsA(const TypeInfo& other) const;

    // These search the bases too, and answer null for an unknown name.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;

    std::optional<int64_t> FindValue(std::string_view valueName) const;
    /// The number as text when the value has no name.
    std::string NameOfValue(int64_t value) const;
};

namespace Types {

/// Every class with that full name or, failing that, with that short name.
std::span<const TypeInfo* const> Named(std::string_view name);
/// Null unless exactly one class has the name.
const TypeInfo* Find(std::string_view name);
/// A class without a declaration gets a description with just its name.
const TypeInfo& Of(const std::type_info& type);
std::vector<const TypeInfo*> All();

/// "VX.GameManager".
std::string NameOf(const std::type_info& type);

/// For the macros of Declare.h.
TypeInfo& Declare(const std::type_info& type, const TypeInfo*& slot, const TypeInfo* const* base);
void Publish(TypeInfo& type, std::string_view memberNames, std::span<const bool> isMethod);

} // namespace Types

/// Throws std::logic_error if the declaration of T is missing from the program.
template <class T> const TypeInfo& TypeOf() {
    if (!declaredType<T>) throw std::logic_error(Types::NameOf(typeid(T)) + " is not declared to the engine");
    return *declaredType<T>;
}

template <class E> std::string EnumName(E value) { return TypeOf<E>().NameOfValue(static_cast<int64_t>(value)); }

template <class E> std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int64_t> value = TypeOf<E>().FindValue(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In the order of the declaration.
template <class E> std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumValue& entry : TypeOf<E>().values) values.push_back(static_cast<E>(entry.value));
    return values;
}

/// Copies the declared fields of `type` and its bases; links are copied as they are.
void CopyFields(const TypeInfo& type, Object& to, const Object& from);
/// Visits every Ref in the object's declared fields, however deeply nested.
void ForEachLink(Object& object, const std::function<void(RefBase& link)>& visit);

} // namespace Engine
