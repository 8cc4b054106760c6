#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Runtime/Run.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <mutex>

/// The fixture of every test: a real run on the fixed clock, with a data folder of its own. The test fails on any
/// logged error that it did not expect.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;
    void TearDown() override;

    /// The baked content of the game, and the program itself.
    static std::filesystem::path ShippedContent();
    static std::filesystem::path ProgramPath();

    // Content of the test's own. It hides shipped files of the same name.
    void WriteScene(std::string_view name, std::string_view json) const;
    /// `file` has its extension.
    void WriteResource(std::string_view file, std::string_view contents) const;

    /// Starts a run with `options`, and with the given scene if there is one.
    void Launch(std::string firstScene = {});
    /// A normal quit.
    void Quit();
    /// Quits, and starts again on the same data folder a minute later.
    void Relaunch();

    /// Writes a scene, loads it inside the call and answers its top object. Launches first if need be.
    Engine::Ref<Engine::SceneObject> LoadScene(std::string_view json, std::string_view name = "Test");

    void Step(int frames = 1);
    /// Seconds of unscaled time, at 30 frames each.
    void StepSeconds(double seconds);
    /// Steps until the condition holds, and fails the test if it does not within the time.
    bool StepUntil(const std::function<bool()>& condition, double mostSeconds = 30);
    /// The same for what depends on other threads or processes, with a limit in real time.
    bool WaitUntil(const std::function<bool()>& condition, double mostRealSeconds = 30);

    /// The object at "Top/Child/Inner", active or not; none when there is no such object.
    static Engine::Ref<Engine::SceneObject> Find(std::string_view path);
    template <class T> static Engine::Ref<T> Find(std::string_view path) { return Find(path)->GetComponent<T>(); }

    /// Exactly this many errors containing the text must be logged by the end of the test, before this call or after.
    void ExpectError(std::string text, int count = 1);
    /// Any number of them may be.
    void AllowErrors(std::string text);
    /// How many lines of any level contain the text.
    int CountLogged(std::string_view text) const;

    const TemporaryFolder content;
    const TemporaryFolder data;
    /// Change these before Launch. By default there is no picture.
    Engine::RunOptions options;

private:
    struct ExpectedError {
        std::string text;
        std::optional<int> count;
    };

    void CheckErrors();

    std::optional<Engine::Run> run_;
    std::optional<Engine::Time::WallTime> quitTime_;
    std::vector<ExpectedError> expectedErrors_;
    mutable std::mutex logMutex_;
    std::vector<std::pair<Engine::LogLevel, std::string>> log_;
};
