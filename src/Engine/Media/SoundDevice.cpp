/*
 * Opens one output on demand, keeps an OpenAL buffer for each decoded sound in use, and renders
 * the in-memory output in step with the frames. All of it shares one Device, which Ready fills on
 * its first call. BufferFor, Render and IsLoopback never open anything: without a context they
 * return 0, nothing or false. Close releases everything but leaves tried set, so Ready does not
 * open that Device again.
 */
#include "Engine/Media/SoundDevice.h"

#include "Engine/Core/App.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Media/OpenAl.h"
#include "Engine/Media/SoundDecoder.h"
#include "Engine/Media/SoundOutput.h"

#include <AL/alext.h>

#include <cmath>
#include <unordered_map>

namespace Engine {
namespace {

struct CachedBuffer {
    // Weak, so the cache does not keep a sound in memory; once it expires, the buffer can go.
    std::weak_ptr<const DecodedSound> sound;
    ALuint buffer = 0;
};

struct Device {
    /// Set once the sound module has been opened.
    const OpenAl* al = nullptr;
    bool tried = false;
    bool loopback = false;
    bool capturing = false;
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    // The fraction of a frame still owed to the output, carried from one Render to the next.
    double unrendered = 0;
    std::vector<float> scratch;
    std::vector<float> captured;
    std::unordered_map<const DecodedSound*, CachedBuffer> buffers;
};

RunStatic<Device> device;

// Both functions belong to an extension and have to be looked up at run time. Null when the
// extension or either function is absent; Open then stays silent and does not turn to the
// machine's device.
ALCdevice* OpenLoopback(Device& state) {
    const OpenAl& al = *state.al;
    if (!al.IsDeviceExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
    auto open =
        reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(al.GetDeviceProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    state.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(al.GetDeviceProcAddress(nullptr, "alcRenderSamplesSOFT"));
    return open && state.render ? open(nullptr) : nullptr;
}

bool Open(Device& state) {
    state.tried = true;
    state.al = OpenAl::Get();
    if (!state.al) {
        Log::Info("No sound device: sounds keep time in silence.");
        return false;
    }
    // On the fixed clock the output is rendered in step with the frames, so a run sounds the same every time.
    state.loopback = App::Options().fixedClock;
    state.device = state.loopback ? OpenLoopback(state) : state.al->OpenDevice(nullptr);
    if (!state.device) {
        Log::Info("No sound device: sounds keep time in silence.");
        return false;
    }
    // Render relies on this layout: two floats for each frame, at kRate. The list ends with 0.
    const ALCint loopbackAttributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                         ALC_STEREO_SOFT,
                                         ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT,
                                         ALC_FREQUENCY,
                                         SoundOutput::kRate,
                                         0};
    state.context = state.al->CreateContext(state.device, state.loopback ? loopbackAttributes : nullptr);
    if (!state.context || !state.al->MakeContextCurrent(state.context)) {
        Log::Info("The sound device does not start: sounds keep time in silence.");
        // Close copes with a half-opened state: it skips a null context and still closes the
        // device.
        SoundDevice::Close();
        return false;
    }
    return true;
}

// Opens nothing itself: gives the state only while a context exists, and null before Ready or
// after Close.
Device* OpenDevice() {
    Device* state = device.IfCreated();
    return state && state->context ? state : nullptr;
}

void ForgetExpiredBuffers(Device& state) {
    std::erase_if(state.buffers, [&state](auto& entry) {
        if (!entry.second.sound.expired()) return false;
        state.al->DeleteBuffers(1, &entry.second.buffer);
        return true;
    });
}

} // namespace

bool SoundDevice::Ready() {
    Device& state = *device;
    if (!state.tried) Open(state);
    return state.context != nullptr;
}

unsigned SoundDevice::BufferFor(const std::shared_ptr<const DecodedSound>& sound) {
    Device* state = OpenDevice();
    if (!state || !sound) return 0;
    // The key is an address, which a new sound can take over from a freed one. Comparing the
    // locked pointer keeps the old sound's buffer from being played for the new one.
    if (const auto found = state->buffers.find(sound.get());
        found != state->buffers.end() && found->second.sound.lock() == sound)
        return found->second.buffer;
    // Runs before the new entry is stored, so that an expired one under the same address has its
    // buffer deleted and not just overwritten.
    ForgetExpiredBuffers(*state);
    ALuint buffer = 0;
    state->al->GenBuffers(1, &buffer);
    state->al->BufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound->samples.data(),
                          static_cast<ALsizei>(sound->samples.size() * sizeof(int16_t)), sound->frequency);
    state->buffers[sound.get()] = {sound, buffer};
    return buffer;
}

void SoundDevice::Render(double seconds) {
    Device* state = OpenDevice();
    if (!state || !state->loopback) return;
    // Whole frames are rendered and the rest is kept, so the output does not drift from the clock.
    // At 1/256 s a call, 187.5 frames are due: the first call renders 187, the second 188.
    state->unrendered += seconds * SoundOutput::kRate;
    const auto frames = static_cast<ALCsizei>(std::floor(state->unrendered));
    if (frames <= 0) return;
    state->unrendered -= frames;
    state->scratch.resize(static_cast<size_t>(frames) * 2);
    state->render(state->device, state->scratch.data(), frames);
    if (state->capturing) state->captured.insert(state->captured.end(), state->scratch.begin(), state->scratch.end());
}

void SoundDevice::Close() {
    Device* state = device.IfCreated();
    if (!state) return;
    if (state->context) {
        // The order matters: buffers are deleted while their context is still current, the context
        // is released before it is destroyed, and the device closes last.
        for (auto& [sound, cached] : state->buffers) state->al->DeleteBuffers(1, &cached.buffer);
        state->buffers.clear();
        state->al->MakeContextCurrent(nullptr);
        state->al->DestroyContext(state->context);
        state->context = nullptr;
    }
    if (state->device) state->al->CloseDevice(std::exchange(state->device, nullptr));
}

bool SoundOutput::IsLoopback() {
    const Device* state = OpenDevice();
    return state && state->loopback;
}

void SoundOutput::StartCapture() {
    SoundDevice::Ready();
    // Set even when no device opened; samples arrive only if Render has an in-memory device to
    // work on.
    device->capturing = true;
    device->captured.clear();
}

// Leaves an empty buffer behind and capturing on, so the next call returns only what came later.
std::vector<float> SoundOutput::TakeCaptured() { return std::exchange(device->captured, {}); }

} // namespace Engine
