#pragma once

#include "Engine/Core/Geometry.h"

#include <array>
#include <filesystem>
#include <string>

/// Videos written at test time, each frame one flat colour, with a steady tone for sound.
namespace VideoFiles {

struct Spec {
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
std::string Write(const std::filesystem::path& file, const Spec& spec = {});

} // namespace VideoFiles
