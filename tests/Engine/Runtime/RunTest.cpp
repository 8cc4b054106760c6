#include "support/ChildProgram.h"
#include "support/GameTest.h"

#include "Engine/Core/ObjectTable.h"
#include "Engine/Runtime/CommandLine.h"
#include "Engine/Services/Files/Preferences.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <map>
#include <thread>

using namespace Engine;
using testing::HasSubstr;

namespace {

RunStatic<int> counter;
StaticEvent<> OnTick;

class Ticker : public Component {
public:
    int ticks = 0;

private:
    void OnCreate() override { OnTick.Add(this, &Ticker::Tick); }
    void Tick() { ++ticks; }
};

struct Program {
    int status = -1;
    std::string output;
};

class Runs : public GameTest {
protected:
    /// Runs the game's program with the arguments, and gathers what it prints on both streams.
    static Program RunGame(const std::string& arguments) {
        Program result;
        const std::string command = ProgramPath().string() + " " + arguments + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        std::array<char, 256> buffer{};
        while (const size_t count = fread(buffer.data(), 1, buffer.size(), pipe))
            result.output.append(buffer.data(), count);
        const int status = pclose(pipe);
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    /// Every file below the data folder, with its contents and time, to see that nothing was written there.
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> DataFolderNow() const {
        std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
            const std::string name = entry.path().lexically_relative(data.Path()).string();
            files[name] = {entry.is_regular_file() ? data.Read(name) : "(folder)", entry.last_write_time()};
        }
        return files;
    }
};

} // namespace

ENGINE_TYPE(Ticker, Engine::Component);

TEST_F(Runs, TwoRunsInOneProcessShareNothing) {
    Launch();
    const size_t liveAtStart = ObjectTable::LiveCount();
    const Ref<Ticker> ticker = SceneObject::Create("Ticker")->AddComponent<Ticker>();
    *counter = 5;
    std::vector<float> firstNumbers;
    firstNumbers.reserve(3);
    for (int i = 0; i < 3; ++i) firstNumbers.push_back(Random::Value());
    Step(10);
    const double firstNow = Time::Now();

    Relaunch();
    EXPECT_FALSE(ticker);
    EXPECT_EQ(*counter, 0);
    EXPECT_FALSE(OnTick.HasListeners());
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::Now(), 0);
    EXPECT_GT(firstNow, 0);
    // The same seed gives the same numbers; the wall clock has moved on by the minute between the runs.
    for (const float number : firstNumbers) EXPECT_EQ(Random::Value(), number);
    EXPECT_EQ(ObjectTable::LiveCount(), liveAtStart);
}

TEST_F(Runs, TheProgramTakesItsOptionsAndRefusesOthersWithOneLine) {
    const Program help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    for (const char* option : {"--data-dir DIR", "--size WxH", "--offscreen", "--fixed-clock", "--seed N", "--frames N",
                               "--screenshot FILE", "-Test TEMPLATE"}) {
        EXPECT_THAT(help.output, HasSubstr(option));
    }

    for (const char* wrong : {"--colour", "--size 12", "--frames", "--seed -1", "--frames 0"}) {
        const Program refused = RunGame(wrong);
        EXPECT_NE(refused.status, 0) << wrong;
        EXPECT_EQ(std::ranges::count(refused.output, '\n'), 1) << refused.output;
        EXPECT_THAT(refused.output, HasSubstr("--help")) << wrong;
    }

    const Program played =
        RunGame(fmt::format("--data-dir {} --offscreen --fixed-clock --frames 3", data.Path().string()));
    EXPECT_EQ(played.status, 0) << played.output;
}

TEST_F(Runs, AMissingContentFolderStopsTheRunWithOneClearLine) {
    options.contentFolders = {data.Path() / "nowhere"};
    try {
        Launch();
        FAIL() << "The run started";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("nowhere"));
    }
}

TEST_F(Runs, TheShippedFirstSceneComesUpWithoutAnError) {
    Launch("Boot");
    Step(30);
    EXPECT_TRUE(Find("Boot/Camera"));
}

// A double click starts the game twice: the second finds the first through the lock on its data folder, says so and
// quits without touching a file there, so that the two never overwrite each other's progress.
TEST_F(Runs, ASecondGameOnTheSameDataFolderSaysSoAndWritesNothing) {
    Launch();
    Preferences::SetInt("progress", 7);
    ASSERT_TRUE(Preferences::Flush());
    const auto before = DataFolderNow();

    const std::string arguments =
        fmt::format("--data-dir {} --offscreen --fixed-clock --size 320x180 --frames 300", data.Path().string());
    const Program second = RunGame(arguments);
    EXPECT_EQ(second.status, EXIT_FAILURE) << second.output;
    EXPECT_THAT(second.output, HasSubstr("Mourn Vale is open already")) << "the player's line, from the game's texts";
    EXPECT_THAT(second.output, HasSubstr(data.Path().string()));
    EXPECT_EQ(DataFolderNow(), before);

    Quit();
    EXPECT_EQ(RunGame(arguments).status, 0) << "the folder is free once the first game has quit";
    EXPECT_NE(DataFolderNow(), before) << "and a game that plays there saves there";
}

// The lock goes with its process, however it ends: a game killed on the spot leaves the folder free for the next.
TEST_F(Runs, AKilledGameLeavesItsDataFolderFreeForTheNext) {
    const TemporaryFolder working;
    {
        ChildProgram first(ProgramPath(), working.Path(), data.Path(), working.Path() / "first.log");
        // Held from before the first file is read until the last is written.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!std::filesystem::exists(data.Path() / ".lock") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_TRUE(first.IsRunning()) << first.Log();
        ASSERT_TRUE(std::filesystem::exists(data.Path() / ".lock")) << first.Log();
        first.Kill();
    }
    EXPECT_NO_THROW(Launch());
}
