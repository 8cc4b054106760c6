#include "BenchRun.h"

#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Preferences.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

using namespace Engine;

namespace {

/// Dominated by the two syncs, which is the price of never losing a save.
void DurableWrite(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::string bytes(static_cast<size_t>(state.range()), 'p');
    for (auto _ : state) {
        if (!Files::WriteDurably(folder.Path() / "Profiles" / "save.pfl", bytes)) state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * state.range());
}
BENCHMARK(DurableWrite)->Arg(4 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Setting a value is what the game does every frame; flushing is what it does at a save.
void PreferenceChanges(benchmark::State& state) {
    BenchRun bench;
    for (int i = 0; i < 1000; ++i) Preferences::SetText(fmt::format("record{}", i), "1:42#some_variable_name");
    int value = 0;
    for (auto _ : state) Preferences::SetInt("record500", ++value);
}
BENCHMARK(PreferenceChanges);

void PreferenceFlush(benchmark::State& state) {
    BenchRun bench;
    for (int i = 0; i < 1000; ++i) Preferences::SetText(fmt::format("record{}", i), "1:42#some_variable_name");
    int value = 0;
    for (auto _ : state) {
        Preferences::SetInt("record500", ++value);
        if (!Preferences::Flush()) state.SkipWithError("flush failed");
    }
}
BENCHMARK(PreferenceFlush)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
