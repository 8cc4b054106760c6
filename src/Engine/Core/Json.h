#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Malformed JSON text, or a value read as a kind that it is not.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A template only so that it can hold a Json while that class is still incomplete.
template <class Value> struct JsonMember {
    std::string name;
    Value value;

    bool operator==(const JsonMember&) const = default;
};

/// A JSON value. Objects keep their members in order, repeated names included, and integers stay apart from other
/// numbers.
class Json {
public:
    using Member = JsonMember<Json>;
    using Array = std::vector<Json>;
    using Members = std::vector<Member>;

    /// A number with a fraction or an exponent. Both widths are rounded from the text, so either comes back exactly.
    struct Real {
        double wide = 0;
        float narrow = 0;
        bool writeNarrow = false;

        bool operator==(const Real& other) const {
            return writeNarrow || other.writeNarrow ? narrow == other.narrow : wide == other.wide;
        }
    };

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value) : value_(value) {}
    Json(int value) : value_(int64_t{value}) {}
    Json(int64_t value) : value_(value) {}
    Json(float value) : value_(Real{value, value, true}) {}
    Json(double value) : value_(Real{value, NarrowToFloat(value), false}) {}
    Json(Real value) : value_(value) {}
    Json(std::string value) : value_(std::move(value)) {}
    Json(std::string_view value) : value_(std::string(value)) {}
    Json(const char* value) : value_(std::string(value)) {}
    Json(Array items);
    Json(Members members);

    /// Comments are allowed. Throws JsonError naming line and column.
    static Json Parse(std::string_view text);
    /// On one line when `indent` is 0. Always readable by Parse: bytes that are not UTF-8 become U+FFFD, and numbers
    /// that JSON lacks become the texts "NaN", "Infinity" and "-Infinity".
    std::string Write(int indent = 0) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsInteger() const { return std::holds_alternative<int64_t>(value_); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<Real>(value_); }
    bool IsString() const { return std::holds_alternative<std::string>(value_); }
    bool IsArray() const { return std::holds_alternative<Array>(value_); }
    bool IsObject() const { return std::holds_alternative<Members>(value_); }

    // Each throws JsonError for another kind. An integer may be read as a float, never the other way round.
    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    // A temporary gives its contents away, so that `for (auto& m : Json::Parse(text).AsObject())` is safe.
    const std::string& AsString() const&;
    const Array& AsArray() const&;
    const Members& AsObject() const&;
    std::string AsString() && { return std::move(const_cast<std::string&>(std::as_const(*this).AsString())); }
    Array AsArray() && { return std::move(const_cast<Array&>(std::as_const(*this).AsArray())); }
    Members AsObject() && { return std::move(const_cast<Members&>(std::as_const(*this).AsObject())); }

    /// The last member of that name, by a linear search; null when there is none or this is not an object.
    const Json* Find(std::string_view name) const;
    /// The same, with a null value for an absent member.
    const Json& operator[](std::string_view name) const;

    // A member's value, or the fallback when it is absent or null.
    bool Get(std::string_view name, bool fallback) const;
    int Get(std::string_view name, int fallback) const;
    float Get(std::string_view name, float fallback) const;
    std::string Get(std::string_view name, const char* fallback) const;

    /// Appends a member without looking for an earlier one. A null value becomes an object.
    Json& Add(std::string name, Json value);
    /// Appends an item. A null value becomes an array.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    friend class JsonWriter;

    template <class T> const T& Expect(const char* kind) const;

    std::variant<std::monostate, bool, int64_t, Real, std::string, Array, Members> value_;
};

} // namespace Engine
