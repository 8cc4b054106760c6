#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileDate.h"

#include "Engine/Core/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace VX {

/// A profile variable read as another kind than the one stored. Nothing is converted; the stored value stays.
class ProfileCastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A text variable's value; none for a null text.
using ProfileText = std::optional<std::string>;

/// One profile variable: a boolean, a 32-bit integer, a 32-bit float, a text (possibly null), a date, or a 64-bit
/// integer (only from the older formats). The kind is the kind of the value stored.
class ProfileValue {
public:
    enum class Kind : uint8_t { Bool, Int, Float, Text, Date, Long };

    /// A date read from a file keeps the text it was read from, so that a text variable that merely looks like a date
    /// still answers a text read with that text.
    struct DateValue {
        ProfileDate date;
        ProfileText sourceText;

        bool operator==(const DateValue& other) const { return date == other.date; }
    };

    ProfileValue() : value_(ProfileText()) {}
    ProfileValue(bool value) : value_(value) {}
    ProfileValue(int32_t value) : value_(value) {}
    ProfileValue(float value) : value_(value) {}
    /// Doubles are kept as floats, the width profiles store.
    ProfileValue(double value) : value_(static_cast<float>(value)) {}
    ProfileValue(int64_t value) : value_(value) {}
    ProfileValue(std::string value) : value_(ProfileText(std::move(value))) {}
    ProfileValue(std::string_view value) : value_(ProfileText(std::string(value))) {}
    ProfileValue(const char* value) : value_(value ? ProfileText(value) : ProfileText()) {}
    ProfileValue(ProfileText value) : value_(std::move(value)) {}
    ProfileValue(ProfileDate value) : value_(DateValue{value, {}}) {}
    ProfileValue(DateValue value) : value_(std::move(value)) {}

    Kind GetKind() const { return static_cast<Kind>(value_.index()); }
    /// A text variable holding null.
    bool IsNullText() const {
        const ProfileText* text = std::get_if<ProfileText>(&value_);
        return text && !text->has_value();
    }

    /// The value as T, one of bool, int32_t, float, int64_t, std::string (a null text is empty), ProfileText and
    /// ProfileDate. Throws ProfileCastError for another kind; a date read from a text also answers a text read.
    template <class T> T As() const;

    /// The default of T's kind: false, 0, 0.0, null (empty) text, the zero date.
    template <class T> static T Default() { return T{}; }

    /// Same kind and value; texts by content.
    bool operator==(const ProfileValue& other) const = default;

private:
    [[noreturn]] void ThrowCast(const char* wanted) const;

    std::variant<bool, int32_t, float, ProfileText, DateValue, int64_t> value_;
};

template <class T> T ProfileValue::As() const {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> || std::is_same_v<T, float> ||
                  std::is_same_v<T, int64_t>) {
        if (const T* value = std::get_if<T>(&value_)) return *value;
        ThrowCast(std::is_same_v<T, bool> ? "boolean" : std::is_same_v<T, float> ? "float" : "integer");
    } else if constexpr (std::is_same_v<T, ProfileDate>) {
        if (const DateValue* value = std::get_if<DateValue>(&value_)) return value->date;
        ThrowCast("date");
    } else if constexpr (std::is_same_v<T, ProfileText>) {
        if (const ProfileText* text = std::get_if<ProfileText>(&value_)) return *text;
        if (const DateValue* date = std::get_if<DateValue>(&value_); date && date->sourceText) return date->sourceText;
        ThrowCast("text");
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const ProfileText* text = std::get_if<ProfileText>(&value_)) return text->value_or(std::string());
        if (const DateValue* date = std::get_if<DateValue>(&value_); date && date->sourceText) return *date->sourceText;
        ThrowCast("text");
    } else {
        static_assert(sizeof(T) == 0, "profile variables are bool, int32_t, float, int64_t, texts or ProfileDate");
    }
}

/// A set of named, typed profile variables. Names are exact, case-sensitive texts; a missing name reads as the kind's
/// default. Reading and writing an existing variable allocates nothing (short texts aside).
class VarsData {
public:
    Engine::OrderedMap<std::string, ProfileValue> Vars;

    /// Replaces any earlier value, whatever its kind.
    template <class T> void Set(std::string_view name, T value) {
        if (ProfileValue* stored = Vars.Find(name)) {
            *stored = ProfileValue(std::move(value));
        } else {
            Vars[name] = ProfileValue(std::move(value));
        }
    }

    /// The stored value, or the kind's default when the name is missing. Throws ProfileCastError for another kind.
    template <class T> T Get(std::string_view name) const {
        const ProfileValue* stored = Vars.Find(name);
        return stored ? stored->As<T>() : ProfileValue::Default<T>();
    }

    const ProfileValue* Find(std::string_view name) const { return Vars.Find(name); }
    /// Also true for a null text.
    bool IsExist(std::string_view name) const { return Vars.Contains(name); }
    void Remove(std::string_view name) { Vars.Remove(name); }
    VarsData Clone() const { return *this; }

    /// The same names, each with a value of the same kind and value.
    static bool Equals(const VarsData& a, const VarsData& b);
};

} // namespace VX
