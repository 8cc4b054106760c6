#include "reliability/MonkeyGame.h"

#include <cstdlib>
#include <optional>

namespace {

std::optional<long> FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::strtol(value, nullptr, 10);
}

class Monkey : public MonkeyGame, public testing::WithParamInterface<uint32_t> {};

// A few thousand frames of random play in chapters of the story and on the front end; the locks clear afterwards and
// the play-through finishes the chapter from wherever the monkey left it.
TEST_P(Monkey, LeavesTheChapterPlayable) {
    Play(GetParam(), 3000);
    if (HasFatalFailure()) return;
    Finish();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(0u, 8u, 10u, 11u),
                         [](const testing::TestParamInfo<uint32_t>& seed) {
                             return MonkeyGame::ChapterOf(seed.param).name + std::to_string(seed.param);
                         });

// The long runs of scripts/monkey: one seed, and how many frames it plays, from the environment.
TEST_F(MonkeyGame, PlaysTheSeedOfTheEnvironment) {
    const std::optional<long> seed = FromEnvironment("MONKEY_SEED");
    if (!seed) GTEST_SKIP() << "MONKEY_SEED is not set";
    Play(static_cast<uint32_t>(*seed), static_cast<int>(FromEnvironment("MONKEY_FRAMES").value_or(20000)));
    if (HasFatalFailure()) return;
    Finish();
}

} // namespace
