/*
 * Hands picture decoding and encoding to the module behind PictureFiles, and does the rest itself:
 * choosing a format by extension and undoing premultiplied alpha. When the module is missing,
 * Decode reports it in the error and Encode returns an empty string.
 */
#include "Engine/Graphics/PictureCodec.h"

#include "Engine/Graphics/PictureFiles.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace Engine::PictureCodec {

Picture Decode(std::string_view bytes) {
    const PictureFiles* files = PictureFiles::Get();
    if (!files) return {.error = "not a picture that can be read: the pictures module is missing"};
    return files->Decode(bytes);
}

void ReleaseThreadState() { SDL_TLSCleanup(); }

std::optional<Format> FormatOf(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".png") return Format::Png;
    if (extension == ".jpg" || extension == ".jpeg") return Format::Jpeg;
    return std::nullopt;
}

std::string Encode(Vec2i size, std::span<const uint8_t> texels, Format format, int quality) {
    const PictureFiles* files = PictureFiles::Get();
    return files ? files->Encode(size, texels, format, quality) : std::string();
}

// Divides with rounding to nearest: a part of 64 under alpha 128 gives (16320 + 64) / 128 = 128.
// Parts larger than their alpha are held to 255, and trailing bytes short of a whole texel stay as
// they are.
void Unpremultiply(std::span<uint8_t> texels) {
    for (size_t i = 0; i + 3 < texels.size(); i += 4) {
        const int alpha = texels[i + 3];
        if (alpha == 255) continue;
        for (size_t part = 0; part < 3; ++part) {
            texels[i + part] =
                alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255, (texels[i + part] * 255 + alpha / 2) / alpha));
        }
    }
}

} // namespace Engine::PictureCodec
