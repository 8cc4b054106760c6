// 200 changes of location in the shipped game: what it holds, printed every 20 changes, must stay level.
#include "ShippedRooms.h"

#include "../tests/reliability/LeakCounts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

// Each change goes to index change % 5. The walk starts in the last room, and the reports fall on
// multiples of 5, so each reported row after the first is taken in Intro_Room and those rows can
// be compared.
constexpr std::array<const char*, 5> kRooms{"Intro_Room", "Gate_Courtyard", "Sisters_Livingroom", "Mothers_Hall",
                                            "Admissions_Entrance"};
constexpr int kChanges = 200;
// Must stay a multiple of the number of rooms, or the rows would compare different rooms.
constexpr int kReportEvery = 20;

void PrintRow(int changes, const LeakCounts& counts) {
    std::printf("%8d %9zu %9zu %9zu %9zu %11zu %7zu\n", changes, counts.residentBytes >> 20, counts.heapBytes >> 20,
                counts.objects, counts.texturesHeld, counts.textureBytes >> 20, counts.soundsInMemory);
    // Flushed so that a row shows at once during the long run, even when the output is piped.
    std::fflush(stdout);
}

void SetCounters(benchmark::State& state, const char* prefix, const LeakCounts& counts) {
    const std::string name(prefix);
    state.counters[name + "RssMB"] = static_cast<double>(counts.residentBytes >> 20);
    state.counters[name + "Objects"] = static_cast<double>(counts.objects);
    state.counters[name + "Textures"] = static_cast<double>(counts.texturesHeld);
}

/// From the first report on, the same room must hold the same objects, pictures and sounds; memory may swing with
/// what the allocators keep, but by the end it must not stand above the highest it reached in the first half.
void PrintVerdict(const std::vector<LeakCounts>& rows) {
    constexpr size_t kMargin = 16u << 20;
    // Row 0 is passed over because it was taken in another room before any change; row 1 is the
    // state after 20 changes. The caller must pass at least two rows.
    const LeakCounts& settled = rows[1];
    const LeakCounts& last = rows.back();
    size_t residentPeak = 0;
    size_t heapPeak = 0;
    // A full run has 11 rows, so 11 / 2 = 5 and the peaks come from rows 1 to 5, changes 20 to
    // 100.
    for (size_t row = 1; row <= rows.size() / 2; ++row) {
        residentPeak = std::max(residentPeak, rows[row].residentBytes);
        heapPeak = std::max(heapPeak, rows[row].heapBytes);
    }
    // Counts must match exactly, while the two memory figures may exceed their peaks by up to 16
    // MB.
    const bool level = last.objects == settled.objects && last.texturesHeld == settled.texturesHeld &&
                       last.soundsInMemory == settled.soundsInMemory && last.residentBytes <= residentPeak + kMargin &&
                       last.heapBytes <= heapPeak + kMargin;
    const auto megabytes = [](size_t now, size_t then) {
        // Converted before subtracting, because a size_t difference would wrap when memory has
        // fallen.
        return (static_cast<double>(now) - static_cast<double>(then)) / (1 << 20);
    };
    std::printf("Holdings %s after %d changes: RSS %+.1f MB and heap %+.1f MB against the first half's highest, "
                "%+td objects and %+td textures since change %d\n",
                level ? "level" : "GROW", kChanges, megabytes(last.residentBytes, residentPeak),
                megabytes(last.heapBytes, heapPeak), static_cast<ptrdiff_t>(last.objects - settled.objects),
                static_cast<ptrdiff_t>(last.texturesHeld - settled.texturesHeld), kReportEvery);
}

void TwoHundredChangesOfLocation(benchmark::State& state) {
    for (auto _ : state) {
        ShippedRooms game(Engine::PictureMode::Offscreen, /*fixedClock=*/true);
        if (!game.Enter(kRooms.back())) state.SkipWithError("the game did not reach the first room");
        std::printf("%8s %9s %9s %9s %9s %11s %7s\n", "changes", "RSS MB", "heap MB", "objects", "textures",
                    "texture MB", "sounds");
        std::vector<LeakCounts> rows{LeakCounts::Now()};
        PrintRow(0, rows.back());
        for (int change = 1; change <= kChanges; ++change) {
            if (!game.MoveTo(kRooms[change % kRooms.size()])) {
                state.SkipWithError("a change of location did not settle");
                // Leaves only the walk; the rows gathered so far are still reported below.
                break;
            }
            if (change % kReportEvery != 0) continue;
            rows.push_back(LeakCounts::Now());
            PrintRow(change, rows.back());
        }
        SetCounters(state, "first", rows.front());
        SetCounters(state, "last", rows.back());
        // Fewer than three rows leave no later state to set against row 1.
        if (rows.size() > 2) PrintVerdict(rows);
    }
}
BENCHMARK(TwoHundredChangesOfLocation)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
