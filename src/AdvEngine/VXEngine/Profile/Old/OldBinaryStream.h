#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace VX {

/// A read beyond the end of an old binary file, or a length that the rest of it cannot hold.
class OldStreamEnd : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the little-endian items of the older binary profile files from bytes held in memory.
class BinaryReader {
public:
    /// The bytes must outlive the reader.
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}
    BinaryReader(std::string&&) = delete;

    bool AtEnd() const { return position_ >= bytes_.size(); }
    size_t Remaining() const { return bytes_.size() - position_; }

    // Each throws OldStreamEnd when the file ends first.
    /// A length in groups of 7 bits, then that many bytes of UTF-8.
    std::string ReadString();
    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadSingle();
    bool ReadBoolean();

private:
    std::string_view Take(size_t count);

    std::string_view bytes_;
    size_t position_ = 0;
};

/// Writes the same items, for the records of the older format.
class BinaryWriter {
public:
    void WriteString(std::string_view text);
    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteSingle(float value);
    void WriteBoolean(bool value);

    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

} // namespace VX
