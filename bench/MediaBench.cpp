#include "BenchRun.h"

#include "../tests/Engine/Media/SoundFiles.h"

#include "Engine/Engine.h"
#include "Engine/Media/AudioClip.h"
#include "Engine/Media/AudioSource.h"

using namespace Engine;

namespace {

/// A frame with this many looping sources, mixed by the in-memory device.
void FrameWithPlayingSources(benchmark::State& state) {
    BenchRun bench;
    bench.content.Write("resources/Sounds/Loop.wav", SoundFiles::ToneWave(1.0));
    const Ref<AudioClip> clip = Resources::Load<AudioClip>("Sounds/Loop");
    for (int i = 0; i < state.range(); ++i) {
        const Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
        source->Loop = true;
        source->SetClip(clip);
        source->Play();
    }
    for (auto _ : state) bench.run.Step();
}
BENCHMARK(FrameWithPlayingSources)->Arg(1)->Arg(32)->Unit(benchmark::kMicrosecond);

/// Decoding a clip of this many seconds whole, as the first play of an effect does.
void DecodeWholeClip(benchmark::State& state) {
    BenchRun bench;
    bench.content.Write("resources/Sounds/Long.wav", SoundFiles::ToneWave(static_cast<double>(state.range())));
    for (auto _ : state) {
        const Ref<AudioClip> clip = AudioClip::FromFile("Long", *Resources::FindFile("Sounds/Long", {".wav"}));
        benchmark::DoNotOptimize(clip->Length());
        DestroyNow(clip);
    }
}
BENCHMARK(DecodeWholeClip)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

} // namespace
