#include "Engine/Core/Systems.h"
#include "Engine/Core/Time.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Media/SoundDevice.h"
#include "Engine/Media/TimelineAudio.h"
#include "Engine/Media/VideoPlayer.h"

namespace Engine {
namespace {

// The fields as the last frame left them go to the device; then the sound of the frame that has passed, as the last
// frame left the sources; then their clocks move on over the same time, so what is heard and what the clocks say stay
// together.
void AdvanceMedia() {
    const double seconds = Time::UnscaledDelta();
    AudioSource::SyncAll();
    TimelineAudio::Update();
    SoundDevice::Render(seconds);
    AudioSource::AdvanceAll(seconds);
    VideoPlayer::AdvanceAll(seconds);
}

void StopMedia() {
    TimelineAudio::Stop();
    SoundDevice::Close();
}

} // namespace
} // namespace Engine

ENGINE_SYSTEM(Engine::SystemStep::Start, 400, &Engine::TimelineAudio::Start);
ENGINE_SYSTEM(Engine::SystemStep::Input, 400, &Engine::AdvanceMedia);
ENGINE_SYSTEM(Engine::SystemStep::Stop, 400, &Engine::StopMedia);
