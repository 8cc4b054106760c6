/*
 * Translates variable records between ProfileValue and two older storage forms, a typed preference
 * record and a binary record of name, code and value. The type code drives both binary directions:
 * Write and Read switch on it, so a code's payload size must stay the same in both.
 */
#include "AdvEngine/VXEngine/Profile/Old/VariableBase.h"

#include "AdvEngine/Platforms/PS4/PrefsSaver.h"
#include "AdvEngine/VXEngine/Profile/Old/OldBinaryStream.h"

namespace VX {

namespace {

int32_t CodeOf(const ProfileValue& value) {
    switch (value.GetKind()) {
    case ProfileValue::Kind::Bool: return VariableBase::Bool;
    case ProfileValue::Kind::Int: return VariableBase::Int;
    case ProfileValue::Kind::Float: return VariableBase::Float;
    case ProfileValue::Kind::Text: return VariableBase::String;
    case ProfileValue::Kind::Long: return VariableBase::Long;
    // A date has no record type here, so it gets code 0 and loses its value when written.
    case ProfileValue::Kind::Date: return VariableBase::None;
    }
    return VariableBase::None;
}

PrefsValue ToPrefsValue(const ProfileValue& value) {
    switch (value.GetKind()) {
    case ProfileValue::Kind::Bool: return value.As<bool>();
    case ProfileValue::Kind::Int: return value.As<int32_t>();
    case ProfileValue::Kind::Float: return value.As<float>();
    case ProfileValue::Kind::Text: return value.As<std::string>();
    case ProfileValue::Kind::Long: return value.As<int64_t>();
    case ProfileValue::Kind::Date: return {};
    }
    return {};
}

} // namespace

// VarType is declared before VarValue, so the code is taken from the value before the value is
// moved away; swapping those two fields would break this.
VariableBase::VariableBase(std::string name, ProfileValue value)
    : VarName(std::move(name)), VarType(CodeOf(value)), VarValue(std::move(value)) {}

void VariableBase::Write(PrefsSaver& writer) const { writer.Write(ToPrefsValue(VarValue), VarName); }

void VariableBase::Write(BinaryWriter& writer) const {
    writer.WriteString(VarName);
    writer.WriteInt32(VarType);
    switch (VarType) {
    case Bool: return writer.WriteBoolean(VarValue.As<bool>());
    case Float: return writer.WriteSingle(VarValue.As<float>());
    case String: return writer.WriteString(VarValue.As<std::string>());
    case Long: return writer.WriteInt64(VarValue.As<int64_t>());
    case Int: return writer.WriteInt32(VarValue.As<int32_t>());
    // A date lands here: code 0 followed by a 32-bit 0, which Read turns back into the integer 0.
    default: return writer.WriteInt32(0);
    }
}

VariableBase VariableBase::Read(BinaryReader& reader) {
    VariableBase variable;
    variable.VarName = reader.ReadString();
    variable.VarType = reader.ReadInt32();
    switch (variable.VarType) {
    case Bool: variable.VarValue = reader.ReadBoolean(); break;
    case Float: variable.VarValue = reader.ReadSingle(); break;
    case String: variable.VarValue = reader.ReadString(); break;
    case Long: variable.VarValue = reader.ReadInt64(); break;
    // Code 2, code 0 and unknown codes all consume four bytes, which keeps the reader at the start
    // of the next record.
    default: variable.VarValue = reader.ReadInt32(); break;
    }
    return variable;
}

VariableBase VariableBase::Read(PrefsSaver& reader) {
    auto [name, value] = PrefsSaver::ParseRecord(reader.ReadStr());
    return VariableBase(std::move(name),
                        std::visit(
                            [](const auto& held) -> ProfileValue {
                                // An empty preference value becomes the integer 0, since
                                // ProfileValue is given a concrete kind here.
                                if constexpr (std::is_same_v<std::decay_t<decltype(held)>, std::monostate>)
                                    return int32_t{0};
                                else
                                    return held;
                            },
                            value));
}

} // namespace VX
