/*
 * Turns a profile into JSON text and back. Write streams the text through TextWriter, while Read
 * parses it into a tree and picks the known keys out. No kind is stored beside a value, so the
 * look of the literal carries it: Value decides how each kind is written and ReadValue infers the
 * kind from that look, which means that a change on one side needs its match on the other. A
 * single float that cannot be carried is dropped with a warning, and the rest of the profile goes
 * on.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace VX::ProfileFile {
namespace {

using Engine::Json;

/// Where a variable is, for the log.
std::string Place(std::string_view name, std::string_view location) {
    return location.empty() ? fmt::format("\"{}\"", name) : fmt::format("\"{}\" of \"{}\"", name, location);
}

/// The file has no number for a float that is not finite; written as text it would come back as another kind.
bool IsWritable(std::string_view name, const ProfileValue& value, std::string_view location) {
    if (value.GetKind() != ProfileValue::Kind::Float || std::isfinite(value.As<float>())) return true;
    Engine::Log::Warning(fmt::format("The profile variable {} is not a finite number ({}) and is not saved",
                                     Place(name, location), value.As<float>()));
    return false;
}

/// Writes the file text straight into one string: a long game's profile holds tens of thousands of variables, and a
/// tree of JSON values in between would cost more than the disk.
class TextWriter {
public:
    // The size is an estimate, so 10,000 variables reserve 480,256 bytes; a longer text only costs
    // a reallocation.
    explicit TextWriter(size_t expectedVariables) { out_.reserve(256 + expectedVariables * 48); }

    std::string Finish() && { return std::move(out_); }

    void Open() {
        // One flag serves all levels instead of a stack: Open sets it for the new object, and
        // Close clears it because the enclosing object then has at least one member.
        out_ += '{';
        ++depth_;
        first_ = true;
    }
    void Close() {
        --depth_;
        // An object without keys still has the flag set here, so it stays "{}" on one line.
        if (!first_) NewLine();
        out_ += '}';
        first_ = false;
    }
    // Writes the comma, line break and indent that belong before a member. Exactly one value has
    // to follow each call, since nothing here checks for it.
    void Key(std::string_view name) {
        if (!first_) out_ += ',';
        first_ = false;
        NewLine();
        Text(name);
        out_ += ": ";
    }
    void Text(std::string_view text) {
        // The byte is taken as unsigned because a signed char would make bytes from 0x80 up
        // negative; this way they fail the upper bound and take the escaping path.
        const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x7f && c != '"' && c != '\\'; };
        if (std::ranges::all_of(text, isPlain)) {
            out_.append(1, '"').append(text).append(1, '"');
        } else {
            out_ += Json(text).Write(); // Escapes, and mends bytes that are not UTF-8.
        }
    }
    // Empty text is stored as null, and ReadText turns null back into empty text.
    void TextOrNull(std::string_view text) { text.empty() ? Null() : Text(text); }
    void Null() { out_ += "null"; }
    void Value(const ProfileValue& value) {
        switch (value.GetKind()) {
        case ProfileValue::Kind::Bool: out_ += value.As<bool>() ? "true" : "false"; return;
        case ProfileValue::Kind::Int: out_ += fmt::format_int(value.As<int32_t>()).c_str(); return;
        case ProfileValue::Kind::Long: out_ += fmt::format_int(value.As<int64_t>()).c_str(); return;
        case ProfileValue::Kind::Float: return Float(value.As<float>());
        case ProfileValue::Kind::Date: Text(value.As<ProfileDate>().ToIso()); return;
        case ProfileValue::Kind::Text:
            // Unlike TextOrNull, this keeps a null text (null) and an empty one ("") apart in the
            // file.
            if (value.IsNullText()) return Null();
            return Text(*value.As<ProfileText>());
        }
    }
    /// The shortest form that reads back to the same float, always with a fraction or an exponent.
    void Float(float value) {
        // The search starts where this number starts, so that a dot or an "e" in earlier text does
        // not count. A result of "3" becomes "3.0", while "0.5" and "1e+20" stay as they are. The
        // value must be finite, which Vars ensures through IsWritable.
        const size_t start = out_.size();
        fmt::format_to(std::back_inserter(out_), "{}", value);
        if (out_.find_first_of(".e", start) == std::string::npos) out_ += ".0"; // Or it would come back as an integer.
    }
    void Vars(const VarsData& vars, std::string_view location) {
        Open();
        Key("Vars");
        Open();
        for (const auto& [name, value] : vars.Vars) {
            // Tested before Key, because a key already written could not be taken back and would
            // stand without a value.
            if (!IsWritable(name, value, location)) continue;
            Key(name);
            Value(value);
        }
        Close();
        Close();
    }

private:
    void NewLine() { out_.append(1, '\n').append(depth_ * 2, ' '); }

    std::string out_;
    size_t depth_ = 0;
    bool first_ = true;
};

size_t VariableCount(const ProfileData& data) {
    size_t count = data.ProfileVars.Vars.size();
    for (const auto& [location, vars] : data.ProfileLocalVars) count += vars.Vars.size();
    return count;
}

// A set that is not an object, or whose "Vars" is missing or null, reads as empty instead of
// failing the whole profile.
VarsData ReadVars(const Json& json, std::string_view location) {
    VarsData vars;
    if (!json.IsObject()) return vars;
    const Json* members = json.Find("Vars");
    if (!members || members->IsNull()) return vars;
    for (const Json::Member& member : members->AsObject()) {
        if (std::optional<ProfileValue> value = ReadValue(member.value)) {
            vars.Vars[member.name] = std::move(*value);
            continue;
        }
        Engine::Log::Warning(fmt::format("The profile variable {} holds {}, which no float can hold; it is left out",
                                         Place(member.name, location), member.value.Write()));
    }
    return vars;
}

std::string ReadText(const Json& json, std::string_view name) {
    const Json* value = json.Find(name);
    return value && !value->IsNull() ? value->AsString() : std::string();
}

} // namespace

std::string Write(const ProfileData& data) {
    TextWriter writer(VariableCount(data));
    writer.Open();
    writer.Key("FileName");
    writer.TextOrNull(data.FileName);
    writer.Key("FileGuid");
    writer.TextOrNull(data.FileGuid);
    writer.Key("Version");
    writer.Value(ProfileValue(data.Version));
    writer.Key("DeviceId");
    writer.TextOrNull(data.DeviceId);
    writer.Key("ProfileVars");
    writer.Vars(data.ProfileVars, {});
    writer.Key("ProfileLocalVars");
    writer.Open();
    for (const auto& [location, vars] : data.ProfileLocalVars) {
        writer.Key(location);
        writer.Vars(vars, location);
    }
    writer.Close();
    writer.Close();
    return std::move(writer).Finish();
}

std::shared_ptr<ProfileData> Read(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    const Json root = Json::Parse(text);
    // Null and an exception mean different things to ProfileSavers_Base::ReadFile: null is a file
    // without data, an exception marks the file as damaged.
    if (root.IsNull()) return nullptr;
    if (!root.IsObject()) throw Engine::JsonError("A profile is a JSON object");
    auto data = std::make_shared<ProfileData>();
    data->FileName = ReadText(root, "FileName");
    data->FileGuid = ReadText(root, "FileGuid");
    data->Version = root.Get("Version", 0);
    data->DeviceId = ReadText(root, "DeviceId");
    if (const Json* vars = root.Find("ProfileVars")) data->ProfileVars = ReadVars(*vars, {});
    if (const Json* locals = root.Find("ProfileLocalVars"); locals && !locals->IsNull()) {
        for (const Json::Member& member : locals->AsObject())
            data->ProfileLocalVars[member.name] = ReadVars(member.value, member.name);
    }
    return data;
}

std::optional<ProfileValue> ReadValue(const Json& json) {
    // Integers are asked for before numbers in general; the other way round, a 5 could come back
    // as the float 5.0.
    if (json.IsInteger()) {
        const int64_t value = json.AsInt64();
        // The size decides the kind, not the kind it was written from: 2147483647 becomes a 32-bit
        // integer, 2147483648 a long.
        if (std::in_range<int32_t>(value)) return ProfileValue(static_cast<int32_t>(value));
        return ProfileValue(value); // Only converted longs are this wide; kept whole rather than losing the profile.
    }
    if (json.IsNumber()) {
        const float value = json.AsFloat();
        // The largest float is about 3.4e38, so a number such as 1e39 has no finite float;
        // ReadVars then logs the variable and leaves it out.
        if (!std::isfinite(value)) return std::nullopt;
        return ProfileValue(value);
    }
    if (json.IsBool()) return ProfileValue(json.AsBool());
    if (json.IsString()) {
        const std::string& text = json.AsString();
        // Every string is tried as a date first, since dates and texts look alike in the file. The
        // original text travels with the date, so a text that merely reads like one is not lost.
        if (std::optional<ProfileDate> date = ProfileDate::ParseIso(text)) {
            return ProfileValue(ProfileValue::DateValue{*date, text});
        }
        return ProfileValue(text);
    }
    if (json.IsNull()) return ProfileValue(ProfileText());
    // Nested objects and arrays are never written; keep their text so that nothing is lost.
    return ProfileValue(json.Write());
}

} // namespace VX::ProfileFile
