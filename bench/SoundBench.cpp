#include "BenchRun.h"

#include "../tests/Engine/Media/SoundFiles.h"

#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "Engine/Engine.h"
#include "Engine/Media/AudioClip.h"

using namespace Engine;

namespace {

/// A frame in which the sound manager keeps this many looping effects at the player's volumes.
void FrameWithTrackedSounds(benchmark::State& state) {
    BenchRun bench;
    bench.content.Write("resources/Sounds/Loop.wav", SoundFiles::ToneWave(1.0));
    const Ref<AudioClip> clip = Resources::Load<AudioClip>("Sounds/Loop");
    const Ref<VX::SoundManager> manager = VX::SoundManager::Instance();
    for (int i = 0; i < state.range(); ++i) manager->PlaySound(clip, 0, /*loop=*/true, 1, nullptr);
    for (auto _ : state) bench.run.Step();
}
BENCHMARK(FrameWithTrackedSounds)->Arg(1)->Arg(32)->Unit(benchmark::kMicrosecond);

} // namespace
