#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

/// Sounds written by hand for the tests: 16-bit mono WAV.
namespace SoundFiles {

/// A 440 Hz tone of `amplitude` (0..1) for each of the given stretches of seconds, one after the other.
inline std::vector<int16_t> Tones(int rate, std::initializer_list<std::pair<double, double>> stretches) {
    std::vector<int16_t> samples;
    for (const auto& [seconds, amplitude] : stretches) {
        const auto count = static_cast<size_t>(seconds * rate);
        for (size_t i = 0; i < count; ++i) {
            const double phase = 2 * std::numbers::pi * 440 * static_cast<double>(samples.size()) / rate;
            samples.push_back(static_cast<int16_t>(std::lround(amplitude * 32767 * std::sin(phase))));
        }
    }
    return samples;
}

/// `dataBytes` lets a header claim more than follows, as in a file cut short.
inline std::string Wave(int rate, const std::vector<int16_t>& samples, uint32_t dataBytes = 0) {
    std::string file;
    const auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    const auto size = static_cast<uint32_t>(samples.size() * 2);
    if (dataBytes == 0) dataBytes = size;
    file += "RIFF";
    put(36 + dataBytes, 4);
    file += "WAVEfmt ";
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    file += "data";
    put(dataBytes, 4);
    for (const int16_t sample : samples) put(static_cast<uint16_t>(sample), 2);
    return file;
}

inline std::string ToneWave(double seconds, double amplitude = 0.5, int rate = 48000) {
    return Wave(rate, Tones(rate, {{seconds, amplitude}}));
}

} // namespace SoundFiles
