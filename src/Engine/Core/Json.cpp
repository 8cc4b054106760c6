/*
 * Reads and builds the values of a Json tree. The As methods rely on Expect, which throws on the
 * wrong kind, while Find, operator[] and Get treat a missing member as an ordinary case. The Add
 * methods turn a null into the container they need and return the same value, so calls can be
 * chained. Pointers and references into the tree may become invalid when something is added to it.
 */
#include "Engine/Core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Engine {

Json::Json(Array items) : value_(std::move(items)) {}

Json::Json(Members members) : value_(std::move(members)) {}

template <class T> const T& Json::Expect(const char* kind) const {
    if (const T* value = std::get_if<T>(&value_)) return *value;
    // In the order of the variant's alternatives, since index() picks the entry: a text is
    // alternative 4.
    static constexpr const char* kKinds[] = {"null",   "true or false", "a whole number", "a fraction",
                                             "a text", "a list",        "an object"};
    throw JsonError(fmt::format("expected {}, found {}", kind, kKinds[value_.index()]));
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }

int Json::AsInt() const {
    const int64_t value = AsInt64();
    if (!std::in_range<int>(value)) throw JsonError(fmt::format("{} is out of range", value));
    return static_cast<int>(value);
}

int64_t Json::AsInt64() const { return Expect<int64_t>("a whole number"); }

float Json::AsFloat() const { return IsInteger() ? static_cast<float>(AsInt64()) : Expect<Real>("a number").narrow; }

double Json::AsDouble() const { return IsInteger() ? static_cast<double>(AsInt64()) : Expect<Real>("a number").wide; }

const std::string& Json::AsString() const& { return Expect<std::string>("a text"); }

const Json::Array& Json::AsArray() const& { return Expect<Array>("a list"); }

const Json::Members& Json::AsObject() const& { return Expect<Members>("an object"); }

const Json* Json::Find(std::string_view name) const {
    const auto* members = std::get_if<Members>(&value_);
    if (!members) return nullptr;
    // Searched from the back so that the last of a repeated name wins: {"a":1,"a":2} gives 2.
    const auto found =
        std::find_if(members->rbegin(), members->rend(), [name](const Member& member) { return member.name == name; });
    return found == members->rend() ? nullptr : &found->value;
}

const Json& Json::operator[](std::string_view name) const {
    // Static, so the reference outlives the call and lookups can be chained through absent
    // members.
    static const Json kNull;
    const Json* value = Find(name);
    return value ? *value : kNull;
}

bool Json::Get(std::string_view name, bool fallback) const {
    const Json& value = (*this)[name];
    // Only null falls back; a member of another kind throws.
    return value.IsNull() ? fallback : value.AsBool();
}

int Json::Get(std::string_view name, int fallback) const {
    const Json& value = (*this)[name];
    return value.IsNull() ? fallback : value.AsInt();
}

float Json::Get(std::string_view name, float fallback) const {
    const Json& value = (*this)[name];
    return value.IsNull() ? fallback : value.AsFloat();
}

std::string Json::Get(std::string_view name, const char* fallback) const {
    const Json& value = (*this)[name];
    return value.IsNull() ? fallback : value.AsString();
}

Json& Json::Add(std::string name, Json value) {
    if (IsNull()) value_ = Members();
    // AsObject throws for a value that is neither null nor an object, so nothing is ever
    // overwritten here.
    const_cast<Members&>(AsObject()).push_back({std::move(name), std::move(value)});
    return *this;
}

Json& Json::Add(Json item) {
    if (IsNull()) value_ = Array();
    const_cast<Array&>(AsArray()).push_back(std::move(item));
    return *this;
}

// Kind and order count: 1 differs from 1.0, and so do two objects with the same members in another
// order.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

} // namespace Engine
