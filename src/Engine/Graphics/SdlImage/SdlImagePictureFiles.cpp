/*
 * Decodes picture files into tightly packed texels of four bytes, and encodes such texels as PNG
 * or JPEG, through SDL2 and SDL_image. Texels keep their bottom row first and SDL surfaces their
 * top row first, so both directions flip the rows. Reading tries a direct conversion into the
 * texels and falls back on a converted surface; writing fills a surface and has SDL_image stream
 * it into a string. The exported function at the end hands out the object through which both are
 * reached.
 */
#include "Engine/Graphics/PictureFiles.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Engine {
namespace {

using PictureCodec::Format;
using PictureCodec::Picture;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Copies rows between a top-down surface and bottom-up texels.
void CopyFlipped(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int rowBytes, int height) {
    // With a height of 3, rows 0, 1, 2 land in rows 2, 1, 0. The two pitches are separate because
    // a surface may pad its rows while texels have no padding.
    for (int row = 0; row < height; ++row) {
        std::memcpy(to + static_cast<ptrdiff_t>(height - 1 - row) * toPitch,
                    from + static_cast<ptrdiff_t>(row) * fromPitch, rowBytes);
    }
}

/// An SDL stream that appends what is written to a string.
SDL_RWops* StringWriter(std::string& out) {
    SDL_RWops* stream = SDL_AllocRW();
    // Only the address is kept, so the string must outlive the stream.
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    // Nothing moves: whatever offset is asked for, the answer is the end of the string. This suits
    // encoders that write from front to back.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts items here, not bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

/// Rows top to bottom become rows bottom to top, in place.
void FlipRows(std::span<uint8_t> texels, size_t rowBytes) {
    // Needs at least one row of at least one byte, else the division or `rows - 1` goes wrong;
    // Read checks the size first. Of 5 rows, 0 and 4 swap, then 1 and 3, and row 2 stays.
    const size_t rows = texels.size() / rowBytes;
    for (size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(texels.begin() + static_cast<ptrdiff_t>(top * rowBytes),
                         texels.begin() + static_cast<ptrdiff_t>((top + 1) * rowBytes),
                         texels.begin() + static_cast<ptrdiff_t>(bottom * rowBytes));
    }
}

/// Converts straight into the texels, without a converted surface between: a large picture is held once less while
/// it is decoded. False for what only a surface's conversion reads right (a palette, a colour key).
bool ConvertInto(SDL_Surface& loaded, std::vector<uint8_t>& texels) {
    // SDL_ConvertPixels is given only pixels and a format, so it could not see a palette or key,
    // which belong to the surface.
    if (SDL_ISPIXELFORMAT_INDEXED(loaded.format->format) || SDL_HasColorKey(&loaded)) return false;
    const int rowBytes = loaded.w * 4;
    texels.resize(static_cast<size_t>(rowBytes) * loaded.h);
    SDL_LockSurface(&loaded);
    const int result = SDL_ConvertPixels(loaded.w, loaded.h, loaded.format->format, loaded.pixels, loaded.pitch,
                                         SDL_PIXELFORMAT_ABGR8888, texels.data(), rowBytes);
    SDL_UnlockSurface(&loaded);
    // The texels are already resized here; ConvertBySurface then overwrites or clears them, so a
    // failed conversion is not taken for a picture.
    if (result != 0) return false;
    FlipRows(texels, rowBytes);
    return true;
}

void ConvertBySurface(SDL_Surface& loaded, std::vector<uint8_t>& texels) {
    const Surface rgba(SDL_ConvertSurfaceFormat(&loaded, SDL_PIXELFORMAT_ABGR8888, 0));
    if (!rgba) {
        texels.clear();
        return;
    }
    texels.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba.get());
    CopyFlipped(static_cast<const uint8_t*>(rgba->pixels), rgba->pitch, texels.data(), rgba->w * 4, rgba->w * 4,
                rgba->h);
    SDL_UnlockSurface(rgba.get());
}

Picture Read(std::string_view bytes) {
    Picture picture;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const Surface loaded(stream ? IMG_Load_RW(stream, /*freesrc=*/1) : nullptr);
    // The surface's conversion runs only when the direct one declines or fails. Empty texels are
    // the one sign of failure below, whether loading, the size or both conversions were at fault.
    if (loaded && loaded->w > 0 && loaded->h > 0 && !ConvertInto(*loaded, picture.texels)) {
        ConvertBySurface(*loaded, picture.texels);
    }
    if (picture.texels.empty()) {
        picture.error = "not a picture that can be read";
        return picture;
    }
    picture.size = {loaded->w, loaded->h};
    return picture;
}

std::string Write(Vec2i size, std::span<const uint8_t> texels, Format format, int quality) {
    // The texels must fill the size exactly: 2 by 3 needs 24 bytes. Failures here and below answer
    // an empty string.
    if (size.x <= 0 || size.y <= 0 || texels.size() != static_cast<size_t>(size.x) * size.y * 4) return {};
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) return {};
    CopyFlipped(texels.data(), size.x * 4, static_cast<uint8_t*>(surface->pixels), surface->pitch, size.x * 4, size.y);
    std::string out;
    const int result = format == Format::Png ? IMG_SavePNG_RW(surface.get(), StringWriter(out), /*freedst=*/1)
                                             : IMG_SaveJPG_RW(surface.get(), StringWriter(out), /*freedst=*/1, quality);
    // What a failed save had already written is dropped.
    return result == 0 ? out : std::string();
}

/// The reader and writer that the pictures module hands to the engine.
class SdlImagePictureFiles final : public PictureFiles {
public:
    Picture Decode(std::string_view bytes) const override { return Read(bytes); }
    std::string Encode(Vec2i size, std::span<const uint8_t> texels, Format format, int quality) const override {
        return Write(size, texels, format, quality);
    }
};

} // namespace
} // namespace Engine

// C linkage keeps the name unmangled, so it can be looked up as written. The object is static:
// callers must not delete it.
extern "C" __attribute__((visibility("default"))) const Engine::PictureFiles* MournValePictureFiles() {
    static const Engine::SdlImagePictureFiles files;
    return &files;
}
