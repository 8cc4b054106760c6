/*
 * Turns bytes in memory into numbers and text, and back. Every read goes through Take, which
 * checks the bound and moves the position, so the readers need no checks of their own. Items carry
 * no type mark, so they must be read in the order they were written.
 */
#include "AdvEngine/VXEngine/Profile/Old/OldBinaryStream.h"

#include <bit>
#include <cstring>

namespace VX {

namespace {

template <class Number> Number FromLittleEndian(std::string_view bytes) {
    static_assert(std::endian::native == std::endian::little, "the old files are little-endian");
    Number value;
    // Copying bytes works at any alignment; an item may start at an odd address in the file.
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

template <class Number> void AppendLittleEndian(std::string& bytes, Number value) {
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.append(raw, sizeof value);
}

} // namespace

std::string_view BinaryReader::Take(size_t count) {
    // Comparing with the rest, instead of adding to the position, cannot overflow. A throw leaves
    // the position unmoved.
    if (count > Remaining()) throw OldStreamEnd("the old profile file ends inside a record");
    const std::string_view taken = bytes_.substr(position_, count);
    position_ += count;
    return taken;
}

std::string BinaryReader::ReadString() {
    uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Five groups hold any 32-bit length; more is no length of this format.
        if (shift > 28) throw OldStreamEnd("a text length of the old profile file is malformed");
        const auto group = static_cast<uint8_t>(Take(1)[0]);
        // The lowest group comes first: bytes AC 02 give 44 + (2 << 7) = 300. The fifth group can
        // pass bit 31, hence the 64-bit sum.
        length |= uint64_t{group & 0x7Fu} << shift;
        if ((group & 0x80u) == 0) break;
    }
    // A length beyond the rest of the file is a damaged record, however it was meant.
    return std::string(Take(length));
}

int32_t BinaryReader::ReadInt32() { return FromLittleEndian<int32_t>(Take(4)); }
int64_t BinaryReader::ReadInt64() { return FromLittleEndian<int64_t>(Take(8)); }
float BinaryReader::ReadSingle() { return FromLittleEndian<float>(Take(4)); }
bool BinaryReader::ReadBoolean() { return Take(1)[0] != 0; }

void BinaryWriter::WriteString(std::string_view text) {
    for (auto length = static_cast<uint32_t>(text.size());; length >>= 7) {
        const auto group = static_cast<uint8_t>(length & 0x7Fu);
        if (length < 0x80u) {
            bytes_.push_back(static_cast<char>(group));
            break;
        }
        // The high bit says that another group follows; empty text is a single zero byte.
        bytes_.push_back(static_cast<char>(group | 0x80u));
    }
    bytes_.append(text);
}

void BinaryWriter::WriteInt32(int32_t value) { AppendLittleEndian(bytes_, value); }
void BinaryWriter::WriteInt64(int64_t value) { AppendLittleEndian(bytes_, value); }
void BinaryWriter::WriteSingle(float value) { AppendLittleEndian(bytes_, value); }
void BinaryWriter::WriteBoolean(bool value) { bytes_.push_back(value ? '\1' : '\0'); }

} // namespace VX
