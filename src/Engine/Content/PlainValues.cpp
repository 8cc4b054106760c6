/*
 * Turns JSON into engine values. ReadPlainValue picks a reader by the kind of the value, and the
 * result is written through an untyped pointer by Store or SetInteger. A reader finishes before
 * Store runs, so input that it rejects leaves the destination as it was.
 */
#include "Engine/Content/PlainValues.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Content/Layers.h"
#include "Engine/Core/LayerMask.h"
#include "Engine/Core/Rgba.h"

#include <fmt/format.h>

namespace Engine {
namespace {

/// `numbers` holds the defaults for those that may be left out.
Vec4 ReadNumbers(const Json& json, size_t fewest, size_t most, Vec4 numbers = {}) {
    const Json::Array& items = json.AsArray();
    // A Vec4 has four places, so `most` must not be above 4, or the loop would write past them.
    if (items.size() < fewest || items.size() > most) throw ContentError(fmt::format("expected {} numbers", most));
    for (size_t i = 0; i < items.size(); ++i) numbers[static_cast<int>(i)] = items[i].AsFloat();
    return numbers;
}

Vec2i ReadVec2i(const Json& json) {
    const Json::Array& items = json.AsArray();
    if (items.size() != 2) throw ContentError("expected 2 whole numbers");
    return {items[0].AsInt(), items[1].AsInt()};
}

Rgba ReadColor(const Json& json) {
    if (json.IsArray()) {
        // The defaults of 1 make a colour without alpha opaque: [1, 0, 0] gives {1, 0, 0, 1}.
        const Vec4 parts = ReadNumbers(json, 3, 4, Vec4(1));
        return {parts.r, parts.g, parts.b, parts.a};
    }
    const std::optional<Rgba> color = Rgba::Parse(json.AsString());
    if (!color) throw ContentError(fmt::format("\"{}\" is not a colour like \"#rrggbb\"", json.AsString()));
    return *color;
}

Rect ReadRect(const Json& json) {
    const Vec4 parts = ReadNumbers(json, 4, 4);
    return {parts.x, parts.y, parts.z, parts.w};
}

LayerMask ReadLayerMask(const Json& json) {
    // Tested before the single layer, since ReadLayer would look "All" up as a layer's name.
    // Otherwise one layer or a list will do: ["Default", 5] joins layers 0 and 5.
    if (json == Json("All")) return LayerMask::All();
    if (!json.IsArray()) return LayerMask::Of(ReadLayer(json));
    LayerMask mask;
    for (const Json& layer : json.AsArray()) mask = mask | LayerMask::Of(ReadLayer(layer));
    return mask;
}

/// A list of names combines flags.
int64_t ReadEnum(const TypeInfo* type, const Json& json) {
    if (!type) throw ContentError("the enumeration is not declared to the engine");
    if (json.IsArray()) {
        // Flags are joined bit by bit, so names worth 1 and 4 give 5, and an empty list gives 0.
        int64_t flags = 0;
        for (const Json& flag : json.AsArray()) flags |= ReadEnum(type, flag);
        return flags;
    }
    const std::optional<int64_t> value = type->FindValue(json.AsString());
    if (!value) throw ContentError(fmt::format("unknown value \"{}\" of {}", json.AsString(), type->fullName));
    return *value;
}

std::vector<bool> ReadBoolList(const Json& json) {
    std::vector<bool> flags;
    for (const Json& flag : json.AsArray()) flags.push_back(flag.AsBool());
    return flags;
}

// Integers and enumerations don't go through Store, because only the type's own setter knows how
// wide the target is. Its refusal becomes the range error.
void SetInteger(const ValueType& type, void* value, int64_t number) {
    if (!type.setInteger(value, number)) throw ContentError(fmt::format("{} is out of range", number));
}

// T comes from the argument and must be exactly the type behind `value`, as nothing checks the
// cast. A reader's return type therefore has to match its ValueKind.
template <class T> void Store(void* value, T read) { *static_cast<T*>(value) = std::move(read); }

} // namespace

void ReadPlainValue(const ValueType& type, void* value, const Json& json) {
    switch (type.kind) {
    case ValueKind::Bool: return Store(value, json.AsBool());
    case ValueKind::Integer: return SetInteger(type, value, json.AsInt64());
    case ValueKind::Float: return Store(value, json.AsFloat());
    case ValueKind::Double: return Store(value, json.AsDouble());
    case ValueKind::Text: return Store(value, json.AsString());
    case ValueKind::Vec2: return Store(value, Vec2(ReadNumbers(json, 2, 2)));
    case ValueKind::Vec2i: return Store(value, ReadVec2i(json));
    case ValueKind::Vec3: return Store(value, ReadVec3(json));
    case ValueKind::Vec4: return Store(value, ReadNumbers(json, 4, 4));
    case ValueKind::Rgba: return Store(value, ReadColor(json));
    case ValueKind::Rect: return Store(value, ReadRect(json));
    case ValueKind::LayerMask: return Store(value, ReadLayerMask(json));
    case ValueKind::Json: return Store(value, json);
    case ValueKind::Enum: return SetInteger(type, value, ReadEnum(*type.declared, json));
    case ValueKind::BoolList: return Store(value, ReadBoolList(json));
    // ValueKind::Link ends here too, which is why MethodCall::Invoke deals with links before it
    // calls this function.
    default: throw ContentError("a value of this kind cannot be given here");
    }
}

// The given z is a default in the third place: [1, 2] with z = 5 gives (1, 2, 5), while [1, 2, 3]
// keeps its own 3.
Vec3 ReadVec3(const Json& json, float z) { return Vec3(ReadNumbers(json, 2, 3, {0, 0, z, 0})); }

int ReadLayer(const Json& json) {
    // An unknown name comes back as -1, so the range check below rejects bad names and bad numbers
    // alike.
    const int layer = json.IsString() ? Layers::Index(json.AsString()) : json.AsInt();
    if (layer < 0 || layer >= LayerMask::kLayerCount) throw ContentError("unknown layer " + json.Write());
    return layer;
}

} // namespace Engine
