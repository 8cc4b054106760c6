#pragma once

#include <vector>

/// Where sound goes: the machine's device, or on the fixed clock a device that renders into memory one frame at a
/// time, so that a run repeats and a test can hear it. With neither, sources still keep time.
namespace Engine::SoundOutput {

/// Samples a second of each channel of the output.
inline constexpr int kRate = 48000;

/// True once the in-memory device has been opened for this run; a device opens at the first sound.
bool IsLoopback();

/// Starts keeping what the in-memory device renders; opens it if need be.
void StartCapture();
/// Stereo frames, interleaved left and right, rendered since the last call or StartCapture.
std::vector<float> TakeCaptured();

} // namespace Engine::SoundOutput
