/*
 * Fills the table of OpenAL functions through which the engine calls the library without linking
 * to it by name.
 */
#include "Engine/Media/OpenAl.h"

// C linkage keeps the symbol equal to OpenAl::kEntry, and default visibility exports it. The table
// is static, so the pointer holds as long as the module stays loaded.
extern "C" __attribute__((visibility("default"))) const Engine::OpenAl* MournValeOpenAl() {
    static const Engine::OpenAl functions{
        .IsDeviceExtensionPresent = alcIsExtensionPresent,
        .GetDeviceProcAddress = alcGetProcAddress,
        .OpenDevice = alcOpenDevice,
        .CloseDevice = alcCloseDevice,
        .CreateContext = alcCreateContext,
        .MakeContextCurrent = alcMakeContextCurrent,
        .DestroyContext = alcDestroyContext,
        .GenBuffers = alGenBuffers,
        .DeleteBuffers = alDeleteBuffers,
        .BufferData = alBufferData,
        .GetBufferi = alGetBufferi,
        .GenSources = alGenSources,
        .DeleteSources = alDeleteSources,
        .Sourcei = alSourcei,
        .Sourcef = alSourcef,
        .GetSourcei = alGetSourcei,
        .SourceQueueBuffers = alSourceQueueBuffers,
        .SourceUnqueueBuffers = alSourceUnqueueBuffers,
        .SourcePlay = alSourcePlay,
        .SourcePause = alSourcePause,
        .SourceStop = alSourceStop,
    };
    return &functions;
}
