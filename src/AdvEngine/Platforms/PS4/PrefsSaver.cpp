/*
 * Stores a run of values as separate preference texts under one name, each keyed by the name and a
 * running index. A writer is made with Create(name, false), calls Write for each value and ends
 * with Save, which records how many there are. A reader is made with Create(name, true) and must
 * read in the order of writing, since bare values carry neither a type nor a name. Reading and
 * writing advance the same index, and DeleteAndSave relies on the stored count to find the
 * records.
 */
#include "AdvEngine/Platforms/PS4/PrefsSaver.h"

#include "AdvEngine/Game.h"
#include "Engine/Services/Files/Preferences.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace VX {

namespace {

namespace Prefs = Engine::Preferences;

// The whole text must be a number: "12x" parses as 12 but stops before the end, so it throws, as
// does an empty text. Callers here don't catch it.
template <class Number> Number ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(fmt::format("'{}' is not a number", text));
    return value;
}

bool ParseBool(std::string_view text) { return text != "0"; }

/// The type digit and the value text of a value.
std::pair<char, std::string> ValueText(const PrefsValue& obj) {
    // These digits are the ones ParseRecord switches on, so a new type needs both places changed.
    // The bool, int32_t, float, string and int64_t branches keep their value; another alternative
    // is written as the integer 0.
    return std::visit(
        [](const auto& value) -> std::pair<char, std::string> {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, bool>)
                return {'1', value ? "1" : "0"};
            else if constexpr (std::is_same_v<T, int32_t>)
                return {'2', fmt::format("{}", value)};
            else if constexpr (std::is_same_v<T, float>)
                return {'3', fmt::format("{}", value)};
            else if constexpr (std::is_same_v<T, std::string>)
                return {'4', value};
            else if constexpr (std::is_same_v<T, int64_t>)
                return {'5', fmt::format("{}", value)};
            else
                return {'2', "0"};
        },
        obj);
}

} // namespace

PrefsSaver::PrefsSaver(std::string name) : mName(std::move(name)) {}

// The name stored under itself marks that the save exists. Loading requires this marker and
// returns null without it; otherwise the marker is written at once, before any value.
std::unique_ptr<PrefsSaver> PrefsSaver::Create(std::string name, bool load) {
    if (load) {
        if (!Prefs::Has(name)) return nullptr;
    } else {
        Prefs::SetText(name, name);
    }
    return std::make_unique<PrefsSaver>(std::move(name));
}

std::string PrefsSaver::GetVarKey() const { return fmt::format("{}{}", mName, mIndexVar); }

std::string PrefsSaver::CountKey() const { return mName + "__mVarsKeys__"; }

// With a name, the integer 42 called "gold" becomes "242#gold": type digit, value, mark, name.
// Without one it is just "42", the form that ReadObj expects.
std::string PrefsSaver::RecordText(const PrefsValue& obj, const std::optional<std::string>& varName) {
    auto [digit, text] = ValueText(obj);
    if (!varName) return text;
    return fmt::format("{}{}#{}", digit, text, *varName);
}

// Takes "242#gold" apart again: the mark is at 3, so the value is the two characters after the
// digit, "42", and the rest is the name. A record without a mark gives an empty name and 0.
std::pair<std::string, PrefsValue> PrefsSaver::ParseRecord(std::string_view record) {
    const size_t mark = record.find('#');
    if (record.empty() || mark == std::string_view::npos) {
        Log::Warning("Variable read len 0");
        return {std::string(), PrefsValue(int32_t{0})};
    }
    // A record that starts with "#" has no digit and no value text: the integer 0.
    const std::string_view text = mark == 0 ? std::string_view("0") : record.substr(1, mark - 1);
    std::string name(record.substr(mark + 1));
    switch (mark == 0 ? '2' : record.front()) {
    case '1': return {std::move(name), ParseBool(text)};
    case '3': return {std::move(name), ParseNumber<float>(text)};
    case '4': return {std::move(name), std::string(text)};
    case '5': return {std::move(name), ParseNumber<int64_t>(text)};
    // An unknown digit is read as an integer too, so text that isn't one throws.
    default: return {std::move(name), ParseNumber<int32_t>(text)};
    }
}

void PrefsSaver::Write(const PrefsValue& obj, const std::optional<std::string>& varName) {
    Prefs::SetText(GetVarKey(), RecordText(obj, varName));
    ++mIndexVar;
}

std::optional<std::string> PrefsSaver::TakeText() {
    const std::string key = GetVarKey();
    // Moves on even when the key is missing, so one lost value doesn't shift the reads after it.
    ++mIndexVar;
    if (!Prefs::Has(key)) return std::nullopt;
    return Prefs::GetText(key);
}

// These four fall back to a default only when the key is missing; number text that can't be parsed
// still throws.
std::string PrefsSaver::ReadStr() { return ReadObj<std::string>().value_or(std::string()); }
int32_t PrefsSaver::ReadInt() { return ReadObj<int32_t>().value_or(0); }
bool PrefsSaver::ReadBool() { return ReadObj<bool>().value_or(false); }
float PrefsSaver::ReadFloat() { return ReadObj<float>().value_or(0.0f); }

template <class T> std::optional<T> PrefsSaver::ReadObj() {
    const std::optional<std::string> text = TakeText();
    if (!text) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>)
        return *text;
    else if constexpr (std::is_same_v<T, bool>)
        return ParseBool(*text);
    else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, float>)
        return ParseNumber<T>(*text);
    else
        return std::nullopt;
}

// The template's body is in this source file, so the types other files may use have to be
// instantiated here.
template std::optional<std::string> PrefsSaver::ReadObj<std::string>();
template std::optional<int32_t> PrefsSaver::ReadObj<int32_t>();
template std::optional<float> PrefsSaver::ReadObj<float>();
template std::optional<bool> PrefsSaver::ReadObj<bool>();
template std::optional<int64_t> PrefsSaver::ReadObj<int64_t>();

void PrefsSaver::Save() {
    // The index doubles as the count: three writes starting at 0 use indexes 0 to 2 and leave 3,
    // the bound of the loop in DeleteAndSave.
    Prefs::SetInt(CountKey(), mIndexVar);
    (void)Prefs::Flush();
}

bool PrefsSaver::DeleteAndSave() {
    if (Prefs::Has(CountKey())) {
        const int count = Prefs::GetInt(CountKey());
        for (int index = 0; index < count; ++index) Prefs::Delete(fmt::format("{}{}", mName, index));
        Prefs::Delete(CountKey());
        Prefs::Delete(mName);
    } else if (Prefs::Has(mName)) {
        Prefs::Delete(mName);
    } else {
        // Neither key exists: nothing is changed or flushed, and the caller learns there was no
        // save.
        return false;
    }
    (void)Prefs::Flush();
    return true;
}

} // namespace VX
