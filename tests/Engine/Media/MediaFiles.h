#pragma once

#include "Engine/Core/Geometry.h"

#include <array>
#include <filesystem>
#include <string>

/// Videos and sounds encoded at test time: each frame one flat colour, the sound a steady 440 Hz tone.
namespace MediaFiles {

struct Video {
    Engine::Vec2i size{64, 48};
    int frames = 30;
    int rate = 30;
    bool sound = true;
    const char* container = "webm";
    const char* videoCodec = "libvpx";
    const char* soundCodec = "libvorbis";
    /// The top quarter of every frame white, so that the picture's way up shows.
    bool whiteTop = false;
};

/// The colour of frame `index`, red, green and blue.
std::array<int, 3> ColorOf(int index);

/// Empty, or what went wrong.
std::string Write(const std::filesystem::path& file, const Video& clip = {});
/// A sound alone, Ogg Vorbis unless told otherwise.
std::string WriteSound(const std::filesystem::path& file, double seconds, const char* container = "ogg",
                       const char* codec = "libvorbis");

} // namespace MediaFiles
