#pragma once

#include <memory>

namespace Engine {

struct DecodedSound;

/// The output device of the run, opened at the first sound. Main thread.
namespace SoundDevice {

/// Opens the device if it has not been tried yet; false when there is none.
bool Ready();
/// The device's buffer holding a whole sound, made once per sound.
unsigned BufferFor(const std::shared_ptr<const DecodedSound>& sound);
/// Renders `seconds` of output into memory, when the device is the in-memory one.
void Render(double seconds);
void Close();

} // namespace SoundDevice
} // namespace Engine
