/*
 * Words the error for a variable read as the wrong kind, and compares two variable sets by name,
 * whatever their order.
 */
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/VarsData.h"

#include <fmt/format.h>

namespace VX {
namespace {

constexpr const char* KindName(ProfileValue::Kind kind) {
    switch (kind) {
    case ProfileValue::Kind::Bool: return "boolean";
    case ProfileValue::Kind::Int: return "integer";
    case ProfileValue::Kind::Float: return "float";
    case ProfileValue::Kind::Text: return "text";
    case ProfileValue::Kind::Date: return "date";
    case ProfileValue::Kind::Long: return "long";
    }
    // Each listed kind returns above; this covers a value outside the enumeration.
    return "value";
}

} // namespace

void ProfileValue::ThrowCast(const char* wanted) const {
    // A null text is named apart, since its kind alone would say only "text".
    throw ProfileCastError(fmt::format("A profile variable holding a {} was read as a {}",
                                       IsNullText() ? "null text" : KindName(GetKind()), wanted));
}

bool VarsData::Equals(const VarsData& a, const VarsData& b) {
    if (a.Vars.size() != b.Vars.size()) return false;
    for (const auto& [name, value] : a.Vars) {
        const ProfileValue* other = b.Vars.Find(name);
        // The kind counts too: integer 1 and float 1.0 differ. Dates compare without their source
        // text.
        if (!other || !(*other == value)) return false;
    }
    return true;
}

} // namespace VX
