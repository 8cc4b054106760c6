#pragma once

/// Plays the audio tracks of timelines on the sound output, one voice for each clip that sounds.
namespace Engine::TimelineAudio {

/// Hands this run's timelines their sound output.
void Start();
/// Gives back played buffers and decodes ahead, before the output renders.
void Update();
/// Lets go of every voice, while the device is still open.
void Stop();

} // namespace Engine::TimelineAudio
