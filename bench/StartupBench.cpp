#include "../tests/support/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kRounds = 15;

/// A program started afresh, timed from just before its start to the moment the probe saw its first picture.
struct Start {
    std::vector<std::string> arguments;
    /// Whether a plain cleared screen is not yet a picture.
    bool withContent = false;
};

/// Milliseconds from the start of the process to its first picture, or a negative number when it showed none.
double TimeToFirstPicture(const Start& start, const std::filesystem::path& stamp) {
    std::filesystem::remove(stamp);
    std::vector<std::string> environment = {"LD_PRELOAD=" MOURNVALE_FIRST_PICTURE_PROBE,
                                            "FIRST_PICTURE_STAMP=" + stamp.string()};
    if (start.withContent) environment.emplace_back("FIRST_PICTURE_WITH_CONTENT=1");
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        result.reserve(strings.size() + 1);
        for (std::string& text : strings) result.push_back(text.data());
        result.push_back(nullptr);
        return result;
    };
    std::vector<std::string> arguments = start.arguments;
    const std::vector<char*> argv = pointers(arguments);
    const std::vector<char*> envp = pointers(environment);

    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    timespec begun{};
    clock_gettime(CLOCK_MONOTONIC, &begun);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &quiet, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (failed != 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);

    long long shown = 0;
    std::ifstream(stamp) >> shown;
    if (shown == 0) return -1;
    const long long from = static_cast<long long>(begun.tv_sec) * 1000000000LL + begun.tv_nsec;
    return static_cast<double>(shown - from) / 1e6;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The game and a bare window, started in turn in the same run, each many times; the medians are compared.
void StartToFirstPicture(benchmark::State& state) {
    const TemporaryFolder folder;
    const std::string data = (folder.Path() / "data").string();
    const std::vector<std::string> game = {MOURNVALE_PROGRAM, "--offscreen", "--size", "1280x720", "--data-dir", data};
    const Start bare{{MOURNVALE_BARE_WINDOW, "--offscreen"}};
    const Start gameFrame{game};
    const Start gameContent{game, /*withContent=*/true};
    const std::filesystem::path stamp = folder.Path() / "stamp";

    // The first start makes the profile and fills the file caches; a player's every later start is what counts.
    for (const Start* start : {&bare, &gameContent}) TimeToFirstPicture(*start, stamp);
    std::vector<double> bareTimes;
    std::vector<double> frameTimes;
    std::vector<double> contentTimes;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            bareTimes.push_back(TimeToFirstPicture(bare, stamp));
            frameTimes.push_back(TimeToFirstPicture(gameFrame, stamp));
            contentTimes.push_back(TimeToFirstPicture(gameContent, stamp));
        }
    }
    const auto missing = [](const std::vector<double>& times) { return std::ranges::min(times) < 0; };
    if (missing(bareTimes) || missing(frameTimes) || missing(contentTimes)) {
        state.SkipWithError("a program ended without presenting a picture");
        return;
    }
    state.counters["bare_ms"] = Median(bareTimes);
    state.counters["game_ms"] = Median(frameTimes);
    state.counters["ratio"] = Median(frameTimes) / Median(bareTimes);
    state.counters["game_content_ms"] = Median(contentTimes);
    state.counters["content_ratio"] = Median(contentTimes) / Median(bareTimes);
}
BENCHMARK(StartToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
