#pragma once

#include "Engine/Core/ValueTypes.h"

#include <algorithm>
#include <array>

// Declarations tell the engine what content may name. Each stands once, in a .cpp file, outside any namespace.
// Members may be private; one named `fillAmount_` is "FillAmount" to content.

/// A component or asset class, its nearest declared base, then its authored fields and the methods that content may
/// call (which take one argument at most). Only these fields are loaded and copied.
#define ENGINE_TYPE(Type, Base, ...)                                                                                   \
    template struct ::Engine::Declarations::Class<Type, Base, #__VA_ARGS__ ENGINE_EACH(&Type, __VA_ARGS__)>

/// A plain struct used in authored fields, then its authored fields, inherited ones included.
#define ENGINE_RECORD(Type, ...)                                                                                       \
    template struct ::Engine::Declarations::Record<Type, #__VA_ARGS__ ENGINE_EACH(&Type, __VA_ARGS__)>

/// An enumeration, then its values. Also serves EnumName and ParseEnum.
#define ENGINE_ENUM(Type, ...)                                                                                         \
    template struct ::Engine::Declarations::Enum<Type, #__VA_ARGS__ ENGINE_EACH(Type, __VA_ARGS__)>

// ENGINE_EACH(scope, a, b) is ", scope::a, scope::b", for up to some 170 names.
#define ENGINE_EACH(scope, ...) __VA_OPT__(ENGINE_RESCAN(ENGINE_EACH_STEP(scope, __VA_ARGS__)))
#define ENGINE_EACH_STEP(scope, first, ...) , scope::first __VA_OPT__(ENGINE_EACH_AGAIN ENGINE_CALL(scope, __VA_ARGS__))
#define ENGINE_EACH_AGAIN() ENGINE_EACH_STEP
#define ENGINE_CALL ()
#define ENGINE_RESCAN(...) ENGINE_RESCAN_3(ENGINE_RESCAN_3(__VA_ARGS__))
#define ENGINE_RESCAN_3(...) ENGINE_RESCAN_2(ENGINE_RESCAN_2(ENGINE_RESCAN_2(ENGINE_RESCAN_2(__VA_ARGS__))))
#define ENGINE_RESCAN_2(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))))
#define ENGINE_RESCAN_1(...) ENGINE_RESCAN_0(ENGINE_RESCAN_0(ENGINE_RESCAN_0(ENGINE_RESCAN_0(__VA_ARGS__))))
#define ENGINE_RESCAN_0(...) __VA_ARGS__

namespace Engine {
class Routine;
}

// The macros are explicit instantiations, the one place where C++ lets outsiders name private members.
namespace Engine::Declarations {

template <size_t Size> struct Names {
    constexpr Names(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
    char text[Size]{};
};

template <class T> T& Downcast(void* owner) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<T&>(*static_cast<Object*>(owner));
    } else {
        return *static_cast<T*>(owner);
    }
}

/// A field with an `Authored()` method is loaded and copied through what that returns.
template <class Field> auto& AuthoredPart(Field& field) {
    if constexpr (requires { field.Authored(); }) {
        return field.Authored();
    } else {
        return field;
    }
}

template <class T, auto Member> void* FieldAddress(void* owner) { return &AuthoredPart(Downcast<T>(owner).*Member); }

template <class Result, class Owner> void ParameterOf(Result (Owner::*)());
template <class Result, class Owner, class Parameter> std::decay_t<Parameter> ParameterOf(Result (Owner::*)(Parameter));
template <class Result, class Owner> void ParameterOf(Result (Owner::*)() const);
template <class Result, class Owner, class Parameter>
std::decay_t<Parameter> ParameterOf(Result (Owner::*)(Parameter) const);

/// A method that is a routine is started on its component.
template <class T, auto Method, class... Argument> void Call(T& target, Argument&... argument) {
    if constexpr (std::is_same_v<decltype((target.*Method)(argument...)), Routine>) {
        target.StartRoutine((target.*Method)(argument...));
    } else {
        static_cast<void>((target.*Method)(argument...));
    }
}

template <class T, auto Method> MethodInfo DescribeMethod() {
    using Parameter = decltype(ParameterOf(Method));
    MethodInfo method;
    if constexpr (std::is_void_v<Parameter>) {
        method.invoke = [](Object& target, const MethodInfo::ArgumentSource&) {
            Call<T, Method>(Downcast<T>(&target));
        };
    } else {
        method.parameter = &kValueType<Parameter>;
        method.invoke = [](Object& target, const MethodInfo::ArgumentSource& fill) {
            Parameter argument{};
            fill(&argument);
            Call<T, Method>(Downcast<T>(&target), argument);
        };
    }
    return method;
}

template <class T, auto Member> void AddMember(TypeInfo& type) {
    if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
        type.methods.push_back(DescribeMethod<T, Member>());
    } else {
        using Field = std::remove_reference_t<decltype(AuthoredPart(std::declval<T&>().*Member))>;
        type.fields.push_back({{}, &kValueType<Field>, FieldAddress<T, Member>});
    }
}

template <class T, auto... Members> TypeInfo& DeclareMembers(const TypeInfo* const* base, const char* names) {
    TypeInfo& type = Types::Declare(typeid(T), declaredType<T>, base);
    (AddMember<T, Members>(type), ...);
    Types::Publish(type, names,
                   std::array<bool, sizeof...(Members)>{std::is_member_function_pointer_v<decltype(Members)>...});
    return type;
}

template <class T> const TypeInfo& FinishClass(TypeInfo& type) {
    if constexpr (std::is_default_constructible_v<T>) type.create = []() -> Object* { return new T(); };
    if constexpr (requires { T::LoadResource(type.name); }) {
        type.loadResource = [](const std::string& name) -> Ref<Object> { return T::LoadResource(name); };
    }
    if constexpr (requires { T::FallbackResource(); }) {
        type.fallbackResource = []() -> Ref<Object> { return T::FallbackResource(); };
    }
    // Lets a family of classes keep a registry of its own.
    if constexpr (requires { T::OnDeclared(type); }) T::OnDeclared(type);
    return type;
}

template <class E> const TypeInfo& DeclareEnum(const char* names, std::initializer_list<E> values) {
    TypeInfo& type = Types::Declare(typeid(E), declaredType<E>, nullptr);
    for (const E value : values) type.values.push_back({{}, static_cast<int64_t>(value)});
    Types::Publish(type, names, {});
    return type;
}

template <class T, class Base, Names MemberNames, auto... Members> struct Class {
    static_assert(std::is_base_of_v<Base, T> && !std::is_same_v<Base, T> && std::is_base_of_v<Object, Base>);
    static inline const TypeInfo& type =
        FinishClass<T>(DeclareMembers<T, Members...>(&declaredType<Base>, MemberNames.text));
};

template <class T, Names MemberNames, auto... Members> struct Record {
    static inline const TypeInfo& type = DeclareMembers<T, Members...>(nullptr, MemberNames.text);
};

template <class E, Names ValueNames, E... Values> struct Enum {
    static inline const TypeInfo& type = DeclareEnum<E>(ValueNames.text, {Values...});
};

} // namespace Engine::Declarations
