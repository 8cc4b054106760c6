#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace VX {

/// A value a record set can hold; none (std::monostate) stands for a missing value or any other kind.
using PrefsValue = std::variant<std::monostate, bool, int32_t, float, std::string, int64_t>;

/// A named, ordered set of values in the preference store, under the keys name + 0, name + 1, ... A value written
/// with a variable name is a typed record: type digit, value text, "#", name. Nothing is escaped.
class PrefsSaver {
public:
    explicit PrefsSaver(std::string name);

    /// For writing (`load` false) marks the set as existing; for reading answers none when it was never made.
    static std::unique_ptr<PrefsSaver> Create(std::string name, bool load);

    /// The key of the current index.
    std::string GetVarKey() const;
    /// Stores the value (a typed record when `varName` is given, else the bare value) and moves on.
    void Write(const PrefsValue& obj, const std::optional<std::string>& varName = std::nullopt);

    // Each reads the current key, or the kind's empty value when it is missing, and moves on. A stored text that is
    // not such a number throws std::invalid_argument.
    std::string ReadStr();
    int32_t ReadInt();
    bool ReadBool();
    float ReadFloat();
    /// Holds the requested kind, or nothing when the key is missing or the kind is not read.
    template <class T> std::optional<T> ReadObj();

    /// Stores the count of values written or read, and writes the store to disk.
    void Save();
    /// Removes the set; false when there was nothing to remove.
    bool DeleteAndSave();

    /// The text of a value: the value alone, or a typed record.
    static std::string RecordText(const PrefsValue& obj, const std::optional<std::string>& varName);
    /// The value of a typed record by its type digit; a record without "#" is the integer 0 with an empty name.
    static std::pair<std::string, PrefsValue> ParseRecord(std::string_view record);

    const std::string& Name() const { return mName; }

private:
    std::string CountKey() const;
    std::optional<std::string> TakeText();

    std::string mName;
    int32_t mIndexVar = 0;
};

} // namespace VX
