#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {

class RootObject;

/// The root of a tests template: how a test run plays the game, either automatically from the main menu or through a
/// list of scenes, each started some seconds after the one before has loaded.
class TestsLauncher : public Component {
public:
    bool AutoWalkthrough = false;
    /// Seconds between a scene's load and the next one's start; below 0 stands for 5.
    float WaitTime = -1;
    std::vector<std::string> SceneList;
    int mCurrentSceneIndex = 0;

    static constexpr float DefaultWaitTime = 5;

    /// Gets the game ready for a run; called before the run's routine.
    virtual void Initialize() {}
    virtual void StartTests();
    virtual void EndTests();

    /// Starts the first scene of the list at once.
    void LaunchScenes();
    /// Starts the scene at the index, and moves the index on.
    void LaunchNextSceneManual();
    /// The scene started last.
    std::string GetCurrentSceneName() const;

protected:
    /// Waits, then starts the scene at the index, or ends the run past the end of the list.
    Routine LaunchNextScene(float delay);
    /// A one-event sequence that runs the level with a fade, unloading every panel.
    static void RunLevel(const std::string& sceneName);

    bool HasScene(int index) const;

private:
    void HandleOnSceneLoad(Ref<RootObject> root);
};

/// Plays the game unattended in a small quiet window, then puts the player's window and volumes back, saves and quits.
class CommonTestsLauncher : public TestsLauncher {
public:
    void Initialize() override;
    void EndTests() override;

private:
    /// `Initialize` recorded the window and the volumes, so they are to be put back.
    bool _recorded = false;
};

/// Measures at the normal speed of time, then saves and quits.
class PerformanceTestsLauncher : public TestsLauncher {
public:
    void Initialize() override;
    void EndTests() override;
};

/// Starts each scene of the list by hand once the frame-rate test on its object has measured the one before, with a
/// screenshot of each; then saves and quits.
class ScenesTestsLauncher : public TestsLauncher {
public:
    void Initialize() override;
    void StartTests() override;
    void EndTests() override;

    void OnSceneMeasureCompleted();

private:
    Routine CaptureAndLaunchNext();
};

} // namespace VX
