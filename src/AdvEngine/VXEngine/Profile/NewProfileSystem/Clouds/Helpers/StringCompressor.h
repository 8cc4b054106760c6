#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VX {

/// Text to raw LZF bytes and back: UTF-8 without a byte-order mark, no header, no length, no checksum.
class StringCompressor {
public:
    /// Empty for the empty text.
    static std::string CompressString(std::string_view str);
    /// Empty for no bytes; none for bytes that are not an LZF stream.
    static std::optional<std::string> DecompressString(std::string_view bytes);
};

} // namespace VX
