#pragma once

// The sound output's own: the functions of the sound library. Included by the .cpp files of the sound device, its
// voices and the module that hands the functions out.

#include <AL/al.h>
#include <AL/alc.h>

namespace Engine {

/// The sound library's functions that the engine calls. They live in a module of their own (mournvale_sound.so beside
/// the program), opened at the first sound: the library and the sound systems that it needs would otherwise be
/// opened at every start, before the first picture, which plays no sound. Main thread.
struct OpenAl {
    /// The symbol of the module that hands out the functions.
    static constexpr const char* kEntry = "MournValeOpenAl";

    /// Opens the module the first time; null, logged once, when it cannot be opened.
    static const OpenAl* Get();

    decltype(&alcIsExtensionPresent) IsDeviceExtensionPresent;
    decltype(&alcGetProcAddress) GetDeviceProcAddress;
    decltype(&alcOpenDevice) OpenDevice;
    decltype(&alcCloseDevice) CloseDevice;
    decltype(&alcCreateContext) CreateContext;
    decltype(&alcMakeContextCurrent) MakeContextCurrent;
    decltype(&alcDestroyContext) DestroyContext;

    decltype(&alGenBuffers) GenBuffers;
    decltype(&alDeleteBuffers) DeleteBuffers;
    decltype(&alBufferData) BufferData;
    decltype(&alGetBufferi) GetBufferi;

    decltype(&alGenSources) GenSources;
    decltype(&alDeleteSources) DeleteSources;
    decltype(&alSourcei) Sourcei;
    decltype(&alSourcef) Sourcef;
    decltype(&alGetSourcei) GetSourcei;
    decltype(&alSourceQueueBuffers) SourceQueueBuffers;
    decltype(&alSourceUnqueueBuffers) SourceUnqueueBuffers;
    decltype(&alSourcePlay) SourcePlay;
    decltype(&alSourcePause) SourcePause;
    decltype(&alSourceStop) SourceStop;
};

} // namespace Engine
