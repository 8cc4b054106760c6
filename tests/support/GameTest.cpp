/*
 * Keeps what one test shares with its run: the options that Launch copies, the run itself, the
 * time it was quit and the lines it logged. Stepping needs a launched run and advances it by whole
 * frames; the waiting methods repeat that until a condition holds. TearDown ends the run and then
 * matches the logged errors against those the test announced.
 */
#include "support/GameTest.h"

#include <thread>

using namespace Engine;

namespace {

int FramesIn(double seconds) { return CeilToInt(seconds / Time::kFixedClockFrame - 1e-6); }

bool Mentions(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

} // namespace

GameTest::GameTest() {
    options.contentFolders = {content.Path(), ShippedContent()};
    options.dataFolder = data.Path();
    options.picture = PictureMode::None;
    options.size = Vec2i(1280, 720);
    options.fixedClock = true;
    options.seed = 1;
    // The sink holds this fixture's address, so the destructor has to take it away again.
    Log::SetSink([this](LogLevel level, const std::string& line) {
        const std::scoped_lock lock(logMutex_);
        log_.emplace_back(level, line);
    });
}

GameTest::~GameTest() { Log::SetSink({}); }

// Here and not in the destructor, so that the run ends while the members of a derived fixture still stand.
void GameTest::TearDown() {
    // Quit comes before the check so that errors logged while the run shuts down count too.
    Quit();
    RunScoped::ResetAll(); // A test that never launched may still have used a static.
    CheckErrors();
}

std::filesystem::path GameTest::ShippedContent() { return ProgramPath().parent_path().parent_path() / "content"; }

// With the test binary at /b/bin/tests this is /b/bin/mournvale, and ShippedContent is /b/content.
std::filesystem::path GameTest::ProgramPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "mournvale";
}

void GameTest::WriteScene(std::string_view name, std::string_view json) const {
    content.Write(fmt::format("scenes/{}.json", name), json);
}

void GameTest::WriteResource(std::string_view file, std::string_view contents) const {
    content.Write(fmt::format("resources/{}", file), contents);
}

void GameTest::Launch(std::string firstScene) {
    // Stays in the options, so a Relaunch, which names no scene, starts with the same one.
    if (!firstScene.empty()) options.firstScene = std::move(firstScene);
    RunOptions launch = options;
    if (quitTime_) launch.startTime = *quitTime_ + std::chrono::minutes(1);
    run_.emplace(std::move(launch));
}

void GameTest::Quit() {
    if (!run_) return;
    quitTime_ = Time::UtcNow();
    run_.reset();
}

void GameTest::Relaunch() {
    Quit();
    Launch();
}

Ref<SceneObject> GameTest::LoadScene(std::string_view json, std::string_view name) {
    if (!run_) Launch();
    WriteScene(name, json);
    // Taken before the load, so that an older top object of the same name is not answered.
    const std::vector<Ref<SceneObject>> before = Scenes::TopObjects();
    Scenes::LoadNow(name);
    // Looked for everywhere, since a top object may leave its scene as it is created.
    return Lists::FirstOrNone(Scenes::TopObjects(), [&](Ref<SceneObject> top) {
        return top->Name() == name && !Lists::Contains(before, top);
    });
}

void GameTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) run_.value().Step();
}

void GameTest::StepSeconds(double seconds) { Step(FramesIn(seconds)); }

bool GameTest::StepUntil(const std::function<bool()>& condition, double mostSeconds) {
    // The condition is checked before the first step and after each one: 1 s allows 30 steps and
    // 31 checks, 0 s a single check.
    for (int framesLeft = FramesIn(mostSeconds); !condition(); Step()) {
        if (framesLeft-- > 0) continue;
        ADD_FAILURE() << "The condition did not come true within " << mostSeconds << " s of game time";
        return false;
    }
    return true;
}

bool GameTest::WaitUntil(const std::function<bool()>& condition, double mostRealSeconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(mostRealSeconds);
    for (; !condition(); Step()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (std::chrono::steady_clock::now() < deadline) continue;
        ADD_FAILURE() << "The condition did not come true within " << mostRealSeconds << " s";
        return false;
    }
    return true;
}

Ref<SceneObject> GameTest::Find(std::string_view path) {
    const size_t slash = path.find('/');
    const Ref<SceneObject> top = Lists::FirstOrNone(
        Scenes::TopObjects(), [&](Ref<SceneObject> object) { return object->Name() == path.substr(0, slash); });
    return top && slash != std::string_view::npos ? top->FindChild(path.substr(slash + 1)) : top;
}

void GameTest::ExpectError(std::string text, int count) { expectedErrors_.push_back({std::move(text), count}); }

void GameTest::AllowErrors(std::string text) { expectedErrors_.push_back({std::move(text), std::nullopt}); }

int GameTest::CountLogged(std::string_view text) const {
    const std::scoped_lock lock(logMutex_);
    return static_cast<int>(
        std::ranges::count_if(log_, [text](const auto& entry) { return Mentions(entry.second, text); }));
}

void GameTest::CheckErrors() {
    for (const auto& entry : log_) {
        if (entry.first != LogLevel::Error) continue;
        // The first entry that matches and is not used up takes the error. A count of 2 goes to 1,
        // then 0, and a third such error is unexpected; an entry without a count never runs out.
        // Where texts overlap the earlier entry wins, so an AllowErrors made first can leave a
        // later ExpectError short.
        const auto expected = std::ranges::find_if(expectedErrors_, [&](const ExpectedError& error) {
            return error.count != 0 && Mentions(entry.second, error.text);
        });
        if (expected == expectedErrors_.end()) {
            ADD_FAILURE() << "Unexpected error in the log: " << entry.second;
        } else if (expected->count) {
            --*expected->count;
        }
    }
    for (const ExpectedError& error : expectedErrors_) {
        EXPECT_EQ(error.count.value_or(0), 0) << "An expected error was not logged: " << error.text;
    }
}
