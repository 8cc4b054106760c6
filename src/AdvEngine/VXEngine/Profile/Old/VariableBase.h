#pragma once

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/VarsData.h"

#include <cstdint>
#include <string>

namespace VX {

class BinaryReader;
class BinaryWriter;
class PrefsSaver;

/// One variable record of the older profile formats: its name, its type code and its value.
class VariableBase {
public:
    /// The record type codes.
    enum VariableType : int32_t { None = 0, Bool = 1, Int = 2, Float = 3, String = 4, Long = 5 };

    std::string VarName;
    /// The code the record carried; codes other than 1, 3, 4 and 5 hold a 32-bit integer.
    int32_t VarType = None;
    ProfileValue VarValue = int32_t{0};

    VariableBase() = default;
    /// The code follows from the value's kind.
    VariableBase(std::string name, ProfileValue value);

    /// As a typed record of a preference set.
    void Write(PrefsSaver& writer) const;
    /// As a record of the binary files: name, code, value.
    void Write(BinaryWriter& writer) const;

    /// One binary record. Throws OldStreamEnd when the bytes end first.
    static VariableBase Read(BinaryReader& reader);
    /// The next typed record of a preference set.
    static VariableBase Read(PrefsSaver& reader);
};

} // namespace VX
