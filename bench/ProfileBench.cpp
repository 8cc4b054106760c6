/*
 * Measures the profile system at two levels: single variable reads and writes through the static
 * Profile calls, and whole profiles turned into text and put on disk. The variable benchmarks
 * share a fixture that loads the profiles and fills the current one, and they count allocations as
 * well as time. The saving benchmarks build a separate ProfileData of a chosen size and do not
 * touch the current profile. Whole save, bare write and text alone run at the same four sizes, so
 * their rows can be compared to see where the time goes.
 */
#include "AllocationCounter.h"
#include "BenchRun.h"

#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Models/ProfileVars.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileFile.h"
#include "AdvEngine/VXEngine/Profile/NewProfileSystem/Savers/ProfileSavers_Base.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"

#include "Engine/Services/Files/Files.h"

#include <fmt/format.h>

using namespace VX;

namespace {

/// A run with the profiles loaded and a current profile holding the usual mix of progress.
struct ProfileBenchRun : BenchRun {
    // The filler loop spreads 200 flags over 20 levels, ten in each: Level_7 gets i = 7, 27, up to
    // 187. The three variables saved last are the ones the benchmarks read and write, so their
    // names, locations and final flags must stay in step with the calls below.
    ProfileBenchRun() {
        Profile::Init([] {});
        for (int i = 0; i < 3; ++i) run.Step();
        for (int i = 0; i < 200; ++i) {
            Profile::SaveLocalVar(fmt::format("action_{}_executed", i), true, fmt::format("Level_{}", i % 20));
            Profile::SaveGlobalVar(fmt::format("global_{}", i), i, false);
        }
        Profile::SaveGlobalVar("GameDifficulty", 1, false);
        Profile::SaveGlobalVar("Language", "English", true);
        Profile::SaveLocalVar("door_open", true, "Intro_Room");
    }
};

void ReadGlobalVariable(benchmark::State& state) {
    ProfileBenchRun bench;
    // Created after the fixture, so that filling the profile comes before the counting starts.
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(Profile::LoadGlobalVar<int>("GameDifficulty", false));
}
BENCHMARK(ReadGlobalVariable);

void ReadLocalVariable(benchmark::State& state) {
    ProfileBenchRun bench;
    const AllocationCounter allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(Profile::LoadLocalVar<bool>("door_open", "Intro_Room"));
}
BENCHMARK(ReadLocalVariable);

void ReadCommonText(benchmark::State& state) {
    ProfileBenchRun bench;
    const AllocationCounter allocations(state);
    // The flag is true here because the fixture saved Language with true; GameDifficulty is saved
    // and read with false.
    for (auto _ : state) benchmark::DoNotOptimize(Profile::LoadGlobalVar<std::string>("Language", true));
}
BENCHMARK(ReadCommonText);

void WriteGlobalVariable(benchmark::State& state) {
    ProfileBenchRun bench;
    int value = 0;
    const AllocationCounter allocations(state);
    // The values cycle 1, 2, 3, 0, so consecutive writes always differ. Only the very first
    // repeats what is stored, the 1 from the fixture.
    for (auto _ : state) Profile::SaveGlobalVar("GameDifficulty", ++value & 3, false);
}
BENCHMARK(WriteGlobalVariable);

void WriteLocalVariable(benchmark::State& state) {
    ProfileBenchRun bench;
    bool value = false;
    const AllocationCounter allocations(state);
    // Flips the flag before each save, so a write never repeats the one before it.
    for (auto _ : state) Profile::SaveLocalVar("door_open", value = !value, "Intro_Room");
}
BENCHMARK(WriteLocalVariable);

/// A profile of `count` variables, most of them local flags of 50 locations, as a long game leaves it.
ProfileData LargeProfile(int count) {
    ProfileData profile("player", ProfileGuids::NewGuid(), "device");
    for (int i = 0; i < count; ++i) {
        // There are 50 distinct names, not 250, because i % 50 already fixes i % 5: i = 7 and i =
        // 57 both give Chapter2_Location7.
        const std::string location = fmt::format("Chapter{}_Location{}", i % 5, i % 50);
        // A quarter of the variables goes to each kind. Locations with an even number receive
        // flags and angles, odd ones only counters: with 2500 variables, Location0 gets 25 flags
        // and 25 angles, and Location1 gets 25 counters.
        switch (i % 4) {
        case 0: profile.AddLocalVars(location).Set(fmt::format("action_{}_executed", i), true); break;
        case 1: profile.AddLocalVars(location).Set(fmt::format("counter_{}", i), i); break;
        case 2: profile.AddLocalVars(location).Set(fmt::format("angle_{}", i), i * 0.25f); break;
        default: profile.ProfileVars.Set(fmt::format("item_{}", i), fmt::format("inventory_item_{}", i));
        }
    }
    return profile;
}

/// The whole save of a profile through the saver: the file text, then the durable write.
void SaveProfile(benchmark::State& state) {
    BenchRun bench;
    const ProfileData profile = LargeProfile(static_cast<int>(state.range()));
    ProfileSavers_Base saver(bench.data.Path());
    for (auto _ : state) {
        saver.Save(profile, profile.FileName, profile.FileGuid, [&](bool saved, const ProfileInfo&) {
            if (!saved) state.SkipWithError("save failed");
        });
    }
    // The text is generated once more for its size, after the loop so that it is not timed.
    state.counters["bytes"] = static_cast<double>(ProfileFile::Write(profile).size());
}
// Real time is used because waiting for the disk takes no processor time and would otherwise be
// left out of the result.
BENCHMARK(SaveProfile)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same bytes written durably with nothing else: what SaveProfile costs beyond this is the profile's own work.
void BareDurableWriteOfAProfile(benchmark::State& state) {
    BenchRun bench;
    // Made before the loop, so that only the write is timed.
    const std::string bytes = ProfileFile::Write(LargeProfile(static_cast<int>(state.range())));
    const std::filesystem::path file = bench.data.Path() / "Profiles" / "bare.pfl";
    for (auto _ : state) {
        if (!Engine::Files::WriteDurably(file, bytes)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BareDurableWriteOfAProfile)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// Only the file text, without the disk.
void WriteProfileText(benchmark::State& state) {
    const ProfileData profile = LargeProfile(static_cast<int>(state.range()));
    for (auto _ : state) benchmark::DoNotOptimize(ProfileFile::Write(profile));
    // Gives the library the variable count as N, from which Complexity() fits a growth curve over
    // the four doubling sizes.
    state.SetComplexityN(state.range());
}
BENCHMARK(WriteProfileText)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
