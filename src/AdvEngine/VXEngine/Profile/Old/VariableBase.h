#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace VX {

class BinaryReader;
class BinaryWriter;
class PrefsSaver;

/// One variable record of the older profile formats: a name and a type code, the value being held by Variable<T>.
class VariableBase {
public:
    virtual ~VariableBase() = default;

    std::string VarName;
    /// A VariableType code: None 0, Bool 1, Int 2, Float 3, String 4, Long 5.
    int32_t VarType = 0;

    /// Given by Variable<T>; the base throws std::logic_error.
    virtual void Write(PrefsSaver& writer) const;
    virtual void Write(BinaryWriter& writer) const;

    /// One record: name, type code, value. Throws OldStreamEnd when the bytes end first.
    static std::unique_ptr<VariableBase> Read(BinaryReader& reader);
    /// The next typed record of a preference set.
    static std::unique_ptr<VariableBase> Read(PrefsSaver& reader);
};

} // namespace VX
