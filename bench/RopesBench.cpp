#include "AdvEngine/Minigames/Ropes/RopeRules.h"

#include <benchmark/benchmark.h>

#include <array>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

/// The crossing test of the shrine's expert board at its start: thirteen ribbons, each listed by both of its tacks,
/// every entry against every other, as a drop runs it.
void CrossingTestOfTheExpertBoard(benchmark::State& state) {
    const std::array<Vec2, 8> tacks{Vec2{0, 179}, {290, 117},  {-50, 55}, {390, -94},
                                    {0, -179},    {-340, -94}, {50, -70}, {180, -55}};
    std::vector<std::pair<int, int>> ropes;
    for (int i = 0; i < 8; ++i) ropes.emplace_back(i, (i + 1) % 8);
    for (const auto& chord : {std::pair{0, 2}, {2, 4}, {4, 6}, {6, 0}, {0, 4}}) ropes.push_back(chord);
    std::vector<std::pair<int, int>> entries;
    for (const auto& rope : ropes) entries.insert(entries.end(), {rope, rope});
    for (auto _ : state) {
        int crossings = 0;
        for (const auto& [a, b] : entries) {
            for (const auto& [c, d] : entries) {
                if (a == c || a == d || b == c || b == d) continue;
                crossings += Minigames::RopeRules::SegmentsCross(tacks[a], tacks[b], tacks[c], tacks[d]);
            }
        }
        benchmark::DoNotOptimize(crossings);
    }
}
BENCHMARK(CrossingTestOfTheExpertBoard);

} // namespace
