#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class XmlNode;
}

namespace VX {

class RootObject;
class TestBase;
class TestsLauncher;

/// The settings of an unattended test run, read from "Tests.json" in the working folder.
struct TestsSettings {
    /// The resource name of the tests template.
    std::string Prefab;
    bool AutoWalkthrough = false;
    std::vector<std::string> Scenes;
};

/// Runs unattended tests inside the game: a tests template (a launcher and test components) is armed from
/// "Tests.json", a developer button or a tool; the main menu then starts the run, which resets the current profile,
/// plays the game, lets each test collect its failures and ends with an XML report.
class TestsManager : public SingletonMB<TestsManager> {
public:
    static constexpr const char* TestsSettingsFilePath = "Tests.json";
    static constexpr const char* LogSceneName = "LogScene";
    /// Below the data folder.
    static constexpr const char* ReportPath = "PerfTest/TestsResults.xml";

    /// Registered tests, in registration order.
    std::vector<Ref<TestBase>> Tests;
    bool IsFullscreenAtStart = false;
    float SoundVolumeAtStart = 0;
    float MusicVolumeAtStart = 0;
    /// Set by the developer-tool entry points.
    bool _PerfTestFromEditor = false;

    void AddTest(Ref<TestBase> test);

    // Arm a run from the shipped templates and start it.
    void StartPerformanceTests();
    void StartCommonTests();
    static void StartPerformanceTestsFromEditor();
    static void StartCommonTestsFromEditor();

    /// Gets the game ready, then starts the run after some frames and seconds.
    void StartTesting();
    void StartTests();
    void EndTests(bool showResults);
    /// With `recheck`, decides every test's result again.
    void ShowTestsResults(bool recheck);
    /// The report of every registered test, as saved.
    Engine::XmlNode ResultsReport() const;
    void SaveResultsToXML();

    /// Arms the template named by "Tests.json", when there is one.
    void LoadFromFile();
    /// Instantiates the tests template under the manager and makes its launcher the active one.
    void LoadTestsPrefab(const std::string& resourceName);
    static std::string GetComandLineParam(const std::string& key);
    /// Writes an example settings file.
    static void SaveToFile(const std::filesystem::path& path);
    /// Reads a settings file; none, with an error logged, when it is malformed.
    static std::optional<TestsSettings> ReadSettings(const std::string& text);

    bool IsCustomWaitTime() const;
    float GetWaitTime() const;
    bool IsTestsStarted() const { return _isTestsStarted; }
    bool IsTestStartAwaiting() const { return _isTestStartAwaiting; }
    Ref<TestsLauncher> Launcher() const { return _testsLauncher; }
    /// The data folder, where the report and the tests' files go.
    static std::filesystem::path ResultsFolder();
    /// The registered tests that still exist.
    std::vector<Ref<TestBase>> LiveTests() const;

private:
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleOnSceneLoad(Ref<RootObject> root);
    Routine StartTestsRoutine();

    bool _isTestsStarted = false;
    bool _isTestStartAwaiting = false;
    Ref<TestsLauncher> _testsLauncher;
    bool _listening = true;
};

} // namespace VX
