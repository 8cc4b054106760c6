/*
 * Arms, starts and ends an unattended test run and writes its report. On the first frame a
 * template comes from the settings file or, failing that, from the command line, and the next
 * main-menu load calls StartTesting. The developer entry points load their own template and go
 * there directly. StartTesting may prepare the launcher, then waits before StartTests. Both
 * StartTests and EndTests turn to the live tests first and to the launcher last, with the report
 * written in between at the end, because a launcher may quit the game.
 */
#include "AdvEngine/VXEngine/Test/TestsManager.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettingBase.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Test/TestBase.h"
#include "AdvEngine/VXEngine/Test/TestsLauncher.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Json.h"
#include "Engine/Services/Data/Xml.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"

ENGINE_TYPE(VX::TestsManager, Engine::Component);

namespace VX {
namespace {

/// A template name from a settings file stays inside the resources: nothing absolute, no "..". Either slash
/// separates folders.
bool IsResourceName(std::string name) {
    // Where the backslash is an ordinary file name character, "a\..\b" would otherwise be a single
    // part and its ".." would go unseen.
    std::ranges::replace(name, '\\', '/');
    const std::filesystem::path path(name);
    // Parts are compared whole, so "tests..old" passes while "tests/../old" does not. On Windows a
    // root path also includes a bare drive such as "C:".
    return !path.has_root_path() &&
           std::ranges::none_of(path, [](const std::filesystem::path& part) { return part == ".."; });
}

std::vector<std::string> ReadNames(const Json& list) {
    std::vector<std::string> names;
    for (const Json& name : list.AsArray()) names.push_back(name.AsString());
    return names;
}

} // namespace

// Not at creation: the template's tests register with the instance, which is set only once creation is over.
void TestsManager::OnFirstFrame() {
    LoadFromFile();
    // The settings file wins; the command line is asked only when the file gave no launcher.
    if (!_testsLauncher) LoadTestsPrefab(GetComandLineParam("Test"));
    // Main-menu loads heard before this point do not start the run, since the flag is still false.
    _isTestStartAwaiting = bool(_testsLauncher);
}

void TestsManager::OnEnable() {
    // Once the log scene has loaded, _listening stays false, so enabling the object again does not
    // subscribe it again.
    if (_listening) ScenesLoader::OnSceneLoad.Add(this, &TestsManager::HandleOnSceneLoad);
}

void TestsManager::OnDisable() { ScenesLoader::OnSceneLoad.Remove(this, &TestsManager::HandleOnSceneLoad); }

void TestsManager::HandleOnSceneLoad(Ref<RootObject> root) {
    if (!root) return;
    const std::string name = root->Owner().Name();
    if (name == LogSceneName) {
        _listening = false;
        ScenesLoader::OnSceneLoad.Remove(this, &TestsManager::HandleOnSceneLoad);
        return;
    }
    if (name != "MainMenu" || !_isTestStartAwaiting) return;
    // Cleared before starting: an automatic launcher loads the main menu itself, and that load
    // would otherwise start testing a second time.
    _isTestStartAwaiting = false;
    StartTesting();
}

void TestsManager::AddTest(Ref<TestBase> test) {
    // An empty or already registered test is ignored; a duplicate would be started, ended and
    // reported twice.
    if (test && std::ranges::find(Tests, test) == Tests.end()) Tests.push_back(test);
}

// --- Arming ---

std::optional<TestsSettings> TestsManager::ReadSettings(const std::string& text) {
    try {
        const Json json = Json::Parse(text);
        // Well-formed JSON of another shape, such as a bare list, takes the same way out as a
        // syntax error through the catch below.
        if (!json.IsObject()) throw JsonError("expected an object");
        TestsSettings settings;
        settings.Prefab = json.Get("Prefab", "");
        settings.AutoWalkthrough = json.Get("AutoWalkthrough", false);
        // A missing or null "Scenes" leaves the list empty, which is no error.
        if (const Json* scenes = json.Find("Scenes"); scenes && !scenes->IsNull()) settings.Scenes = ReadNames(*scenes);
        return settings;
    } catch (const JsonError& error) {
        Log::Error(fmt::format("TestsManager: {} is malformed: {}", TestsSettingsFilePath, error.what()));
        return std::nullopt;
    }
}

void TestsManager::LoadFromFile() {
    const std::filesystem::path file = Folders::Working() / TestsSettingsFilePath;
    // A missing file is the normal case and stays quiet.
    if (!Files::Exists(file)) return;
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        Log::Error(fmt::format("TestsManager: cannot read {}", file.string()));
        return;
    }
    const std::optional<TestsSettings> settings = ReadSettings(*text);
    if (!settings) return;
    LoadTestsPrefab(settings->Prefab);
    if (!_testsLauncher) return;
    // These replace whatever the template itself was set to. Keys left out of the file do so too,
    // with false and an empty list.
    _testsLauncher->AutoWalkthrough = settings->AutoWalkthrough;
    _testsLauncher->SceneList = settings->Scenes;
}

void TestsManager::LoadTestsPrefab(const std::string& resourceName) {
    // No name means that no tests were asked for, so nothing is logged.
    if (resourceName.empty()) return;
    const Ref<SceneObject> prefab =
        IsResourceName(resourceName) ? Resources::Load<SceneObject>(resourceName) : Ref<SceneObject>();
    if (!prefab) {
        Log::Error(fmt::format("TestsManager: tests template \"{}\" not found", resourceName));
        return;
    }
    const Ref<SceneObject> instance = Instantiate(prefab, &Owner());
    const Ref<TestsLauncher> launcher = instance ? instance->GetComponent<TestsLauncher>() : Ref<TestsLauncher>();
    if (!launcher) {
        Log::Error("Component ITestsLauncher not exist!");
        // Without a launcher the instance cannot be run, so it is not left behind under the
        // manager.
        if (instance) DestroyNow(instance);
        return;
    }
    _testsLauncher = launcher;
}

std::string TestsManager::GetComandLineParam(const std::string& key) {
    std::string value;
    vxApplication::GetCommandLineArg(key, value);
    return value;
}

void TestsManager::SaveToFile(const std::filesystem::path& path) {
    Json example;
    example.Add("Prefab", Json("PerformanceTests"));
    example.Add("AutoWalkthrough", Json(false));
    example.Add("Scenes", Json(Json::Array{Json("scene1"), Json("scene2")}));
    const FileResult written = Files::WriteDurably(path, example.Write(2));
    if (!written) Log::Error(written.Message());
}

// --- Starting ---

void TestsManager::StartPerformanceTests() {
    LoadTestsPrefab("PerformanceTests");
    if (!_testsLauncher) return;
    _testsLauncher->AutoWalkthrough = true;
    StartTesting();
}

void TestsManager::StartCommonTests() {
    LoadTestsPrefab("CommonTests");
    if (!_testsLauncher) return;
    _testsLauncher->AutoWalkthrough = true;
    StartTesting();
}

void TestsManager::StartPerformanceTestsFromEditor() {
    const Ref<TestsManager> manager = Instance();
    if (!manager) return;
    manager->_PerfTestFromEditor = true;
    manager->StartPerformanceTests();
}

void TestsManager::StartCommonTestsFromEditor() {
    const Ref<TestsManager> manager = Instance();
    if (!manager) return;
    manager->_PerfTestFromEditor = true;
    // CommonTestsLauncher does not touch the time scale in Initialize, unlike the performance and
    // scene launchers, which set it to 1.
    if (const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance()) autoPlay->SetTimeScaleManual(2);
    manager->StartCommonTests();
}

void TestsManager::StartTesting() {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    // Only with the debug cheat on is the launcher prepared; the run is scheduled either way. An
    // unprepared CommonTestsLauncher has recorded nothing and so puts nothing back at the end.
    if (cheats && cheats->GetCheatOn(CheatsManager::DebugCheat)) {
        Owner().SetActive(true);
        // A starting value, which CommonTestsLauncher overwrites with the window's real state.
        IsFullscreenAtStart = true;
        if (_testsLauncher) _testsLauncher->Initialize();
    }
    StartRoutine(StartTestsRoutine());
}

Routine TestsManager::StartTestsRoutine() {
    for (int frame = 0; frame < 4; ++frame) co_await NextFrame();
    co_await Seconds(5);
    // The profile is reset and the difficulty set before any test or launcher starts, so a run
    // does not depend on earlier progress.
    Profile::Reset();
    if (const Ref<GameManager> game = GameManager::Instance()) game->SetDifficulty(GameManager::GameDifficulty::Expert);
    StartTests();
}

void TestsManager::StartTests() {
    if (_isTestsStarted) {
        Log::Error("TestManager: Tests already started!");
        return;
    }
    _isTestsStarted = true;
    Owner().SetActive(true);
    // Tests start before the launcher, so they are already under way when it begins to load
    // scenes.
    for (const Ref<TestBase>& test : LiveTests()) test->StartTest();
    if (_testsLauncher) _testsLauncher->StartTests();
}

// --- Ending ---

void TestsManager::EndTests(bool showResults) {
    if (!_isTestsStarted) return;
    // Cleared before the tests and the launcher are told, so a call back into EndTests from one of
    // them returns at once.
    _isTestsStarted = false;
    Owner().SetActive(false);
    for (const Ref<TestBase>& test : LiveTests()) test->EndTest();
    if (showResults) ShowTestsResults(false);
    // Must come before the launcher's EndTests, which may save and quit.
    SaveResultsToXML();
    if (_testsLauncher) _testsLauncher->EndTests();
}

void TestsManager::ShowTestsResults(bool recheck) {
    if (!recheck) return;
    for (const Ref<TestBase>& test : LiveTests()) test->CheckResults();
}

std::vector<Ref<TestBase>> TestsManager::LiveTests() const {
    std::vector<Ref<TestBase>> live;
    // A reference turns false once its test is gone. The result is a separate list, so tests that
    // register during a caller's loop do not disturb it.
    std::ranges::copy_if(Tests, std::back_inserter(live), [](const Ref<TestBase>& test) { return bool(test); });
    return live;
}

XmlNode TestsManager::ResultsReport() const {
    const std::vector<Ref<TestBase>> tests = LiveTests();
    XmlNode suite("testsuite");
    // The count and the entries below come from one snapshot, so they agree.
    suite.SetAttribute("tests", std::to_string(tests.size()));
    for (const Ref<TestBase>& test : tests) {
        XmlNode& testCase = suite.Add(XmlNode("testcase"));
        testCase.SetAttribute("classname", test->ClassName);
        testCase.SetAttribute("name", test->TestName);
        // Only a failing test adds details; a passing one stays an entry with its two names.
        if (!test->IsSuccess()) test->DetailedReport(testCase);
    }
    return suite;
}

void TestsManager::SaveResultsToXML() {
    const XmlNode report = ResultsReport();
    const std::filesystem::path folder = ResultsFolder();
    for (const Ref<TestBase>& test : LiveTests()) {
        // The files of failing tests go straight to the data folder, while the report goes to its
        // own subfolder.
        if (!test->IsSuccess()) test->WriteToFile(folder);
    }
    const FileResult written = Files::WriteDurably(folder / ReportPath, report.Write(2));
    // A failed write is only logged, so that EndTests still reaches the launcher.
    if (!written) Log::Error(fmt::format("TestsManager: the report was not written: {}", written.Message()));
}

std::filesystem::path TestsManager::ResultsFolder() { return PlatformSettingBase::PersistentDataPath(); }

// --- Wait times ---

bool TestsManager::IsCustomWaitTime() const { return _testsLauncher && _testsLauncher->WaitTime >= 0; }

// Without a launcher this gives -1, the same as a launcher left at its default. A WaitTime of 0
// counts as custom, so the sign tells the two cases apart.
float TestsManager::GetWaitTime() const { return _testsLauncher ? _testsLauncher->WaitTime : -1; }

} // namespace VX
