#pragma once

#include "Engine/Core/Geometry.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// Reading and writing picture files. Safe on any thread.
namespace Engine::PictureCodec {

struct Picture {
    Vec2i size;
    /// Straight RGBA8, rows from the bottom.
    std::vector<uint8_t> texels;
    /// Set when the bytes were not a picture.
    std::string error;
};

Picture Decode(std::string_view bytes);

enum class Format { Png, Jpeg };
/// By the extension; none for another.
std::optional<Format> FormatOf(const std::filesystem::path& file);
/// Empty when it fails.
std::string Encode(Vec2i size, std::span<const uint8_t> texels, Format format, int quality = 90);

/// Turns premultiplied texels into straight ones, in place.
void Unpremultiply(std::span<uint8_t> texels);

} // namespace Engine::PictureCodec
