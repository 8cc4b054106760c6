#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Raw LZF blocks, with no header: the reader must know, or guess, how long the original was.
namespace Engine::Lzf {

/// Input that does not shrink is still encoded. Empty for empty input, and for input of 2 GB or more.
std::string Compress(std::string_view bytes);
/// None when the block is damaged or would grow beyond `mostBytes`.
std::optional<std::string> Decompress(std::string_view block, size_t mostBytes = size_t{256} << 20);

} // namespace Engine::Lzf
