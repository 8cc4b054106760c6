#pragma once

#include "Engine/Graphics/PictureCodec.h"

namespace Engine {

/// Reads and writes picture files. It lives in a module of its own (mournvale_pictures.so beside the program), opened
/// by the first picture read or written: the libraries of the picture formats would otherwise be opened at every
/// start, before the first picture, which reads none. Any thread.
class PictureFiles {
public:
    /// The symbol of the module that hands out its reader and writer.
    static constexpr const char* kEntry = "MournValePictureFiles";

    /// Opens the module the first time; null, logged once, when it cannot be opened.
    static const PictureFiles* Get();

    virtual ~PictureFiles() = default;
    virtual PictureCodec::Picture Decode(std::string_view bytes) const = 0;
    /// Empty when it fails.
    virtual std::string Encode(Vec2i size, std::span<const uint8_t> texels, PictureCodec::Format format,
                               int quality) const = 0;
};

} // namespace Engine
