#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Clouds/Helpers/StringCompressor.h"

#include "Engine/Services/Data/Lzf.h"

namespace VX {

namespace {
/// A profile's text is far smaller; a stream that claims more is hostile.
constexpr size_t kMostTextBytes = size_t{64} << 20;
} // namespace

std::string StringCompressor::CompressString(std::string_view str) { return Engine::Lzf::Compress(str); }

std::optional<std::string> StringCompressor::DecompressString(std::string_view bytes) {
    return Engine::Lzf::Decompress(bytes, kMostTextBytes);
}

} // namespace VX
