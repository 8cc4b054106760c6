/*
 * Moves a test run through the game. The base launcher either switches on the auto-play cheat and
 * loads the main menu, or walks SceneList by an index. In the timed walk, each awaited scene load
 * moves the index on and starts a routine that waits and runs the next scene; once the index
 * leaves the list, the run is ended through TestsManager. ScenesTestsLauncher instead moves on
 * when the test on its own object reports a finished measurement. The derived launchers end
 * through the base first, then save the profile and quit.
 */
#include "AdvEngine/VXEngine/Test/TestsLauncher.h"

#include "AdvEngine/Platforms/PlatformsFactorys/PlatformSettingBase.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Sequences/Sequence.h"
#include "AdvEngine/VXEngine/Sequences/SequenceEvents.h"
#include "AdvEngine/VXEngine/Sequences/SequenceMB.h"
#include "AdvEngine/VXEngine/Sound/SoundManager.h"
#include "AdvEngine/VXEngine/Test/TestBase.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Graphics/Screen.h"

ENGINE_TYPE(VX::TestsLauncher, Engine::Component, AutoWalkthrough, WaitTime, SceneList);
ENGINE_TYPE(VX::CommonTestsLauncher, VX::TestsLauncher);
ENGINE_TYPE(VX::PerformanceTestsLauncher, VX::TestsLauncher);
ENGINE_TYPE(VX::ScenesTestsLauncher, VX::TestsLauncher);

namespace VX {
namespace {

void SetAutoPlay(bool on) {
    if (const Ref<CheatsManager> cheats = CheatsManager::Instance())
        cheats->SetCheatOn(CheatsManager::AutoPlayCheat, on);
}

void SetTimeScaleFactor(float scale) {
    if (const Ref<advAutoPlay> autoPlay = advAutoPlay::Instance()) autoPlay->SetTimeScaleManual(scale);
}

void EndTestRun() {
    if (const Ref<TestsManager> manager = TestsManager::Instance()) manager->EndTests(true);
}

void SaveAndQuit() {
    Profile::Save();
    App::Quit();
}

/// A scene's name as part of a file name: no folder separators.
std::string FileNamePart(std::string name) {
    // Scene names may carry folders: "Levels/Forest" becomes "Levels_Forest", so the name adds no
    // subfolder to the path it is built into.
    std::ranges::replace(name, '/', '_');
    std::ranges::replace(name, '\\', '_');
    return name;
}

constexpr const char* kEndTestsLog = "^^^^^^^^^^^^^^^^^^ TestsManager.Instance.EndTests";

} // namespace

// --- The base: the automatic play-through, or a list of scenes ---

void TestsLauncher::StartTests() {
    // An automatic run ignores SceneList: the cheat drives the play, and only the main menu is
    // loaded here.
    if (AutoWalkthrough) {
        SetAutoPlay(true);
        if (const Ref<GameScenesManager> scenes = GameScenesManager::Instance()) {
            scenes->UnloadAllScenes(/*isUnloadMenu=*/true);
            scenes->LoadPanel("MainMenu");
        }
        return;
    }
    if (SceneList.empty()) return;
    LaunchScenes();
}

void TestsLauncher::LaunchScenes() {
    // Subscribed before the first scene starts, because that scene's load is what moves the index
    // on.
    ScenesLoader::OnSceneLoad.Add(this, &TestsLauncher::HandleOnSceneLoad);
    mCurrentSceneIndex = 0;
    // A delay of 0, not a negative one, which would stand for the default wait.
    StartRoutine(LaunchNextScene(0));
}

void TestsLauncher::EndTests() {
    // The conditions mirror StartTests: an automatic run switches its cheat off, a list run drops
    // its load handler.
    if (AutoWalkthrough) {
        SetAutoPlay(false);
        return;
    }
    if (SceneList.empty()) return;
    Log::Info("^^^^^^^^^^^^^^^^^^ SceneManager.OnSceneLoad -= HandleOnSceneLoad");
    ScenesLoader::OnSceneLoad.Remove(this, &TestsLauncher::HandleOnSceneLoad);
}

// The size is cast to int so that the comparison is signed. GetCurrentSceneName asks for index -1
// before the first launch and must get false.
bool TestsLauncher::HasScene(int index) const { return index >= 0 && index < int(SceneList.size()); }

Routine TestsLauncher::LaunchNextScene(float delay) {
    // A WaitTime of -1 waits 5 seconds here, while 0 is kept as a wait of its own.
    co_await Seconds(delay < 0 ? DefaultWaitTime : delay);
    if (HasScene(mCurrentSceneIndex)) {
        // The index stays put here; HandleOnSceneLoad moves it on once this scene has really
        // loaded.
        RunLevel(SceneList[mCurrentSceneIndex]);
        co_return;
    }
    Log::Info(kEndTestsLog);
    EndTestRun();
}

void TestsLauncher::HandleOnSceneLoad(Ref<RootObject> root) {
    Log::Info("^^^^^^^^^^^^^^^^^^ HandleOnSceneLoad");
    if (!root) return;
    const std::string expected = HasScene(mCurrentSceneIndex) ? SceneList[mCurrentSceneIndex] : std::string();
    // Loads of other names do not count. With scenes A and B and index 0, a menu load is ignored,
    // while a load of A sets the index to 1 and schedules B.
    if (root->Owner().Name() != expected) return;
    // Moved on before the routine starts, since the routine reads the index after its wait. After
    // the last scene the index equals the list size, and the routine ends the run.
    ++mCurrentSceneIndex;
    StartRoutine(LaunchNextScene(WaitTime));
}

void TestsLauncher::LaunchNextSceneManual() {
    Log::Info("LaunchNextSceneManual");
    if (HasScene(mCurrentSceneIndex)) {
        RunLevel(SceneList[mCurrentSceneIndex]);
    } else {
        Log::Info(kEndTestsLog);
    }
    // Moves on past the end as well. With two scenes, the third call leaves the index at 3, and
    // GetCurrentSceneName then finds no entry at 2 and returns an empty name.
    ++mCurrentSceneIndex;
}

std::string TestsLauncher::GetCurrentSceneName() const {
    // A manual launch leaves the index one past the started scene, hence the minus one: after the
    // first launch the index is 1 and entry 0 is named.
    return HasScene(mCurrentSceneIndex - 1) ? SceneList[mCurrentSceneIndex - 1] : std::string();
}

void TestsLauncher::RunLevel(const std::string& sceneName) {
    const Ref<Sequence> sequence = CreateAsset<Sequence>("TestsLevel");
    sequence->AddSequenceEvent(
        SequenceEvent_RunLevel::Create(sceneName, /*bFader=*/true, /*bZoom=*/false, /*bUnloadAllPanels=*/true));
    if (const Ref<SequenceMB> runner = SequenceMB::Create(sequence, {})) runner->Run();
}

// --- The common run: a small quiet window, put back at the end ---

void CommonTestsLauncher::Initialize() {
    Owner().SetActive(true);
    const Ref<TestsManager> manager = TestsManager::Instance();
    const Ref<SoundManager> sound = SoundManager::Instance();
    // Both are needed, one to hold the old values and one to give them. Without either, nothing is
    // changed or marked as recorded.
    if (!manager || !sound) return;
    // Each value is read before it is overwritten; the other way round, the small window and the
    // zero volumes would be what EndTests puts back.
    manager->IsFullscreenAtStart = Screen::IsFullScreen();
    Screen::SetResolution(Vec2i(640, 360), /*fullScreen=*/false);
    manager->SoundVolumeAtStart = sound->GetSoundVolume();
    sound->SetSoundVolume(0);
    manager->MusicVolumeAtStart = sound->GetMusicVolume();
    sound->SetMusicVolume(0);
    _recorded = true;
}

void CommonTestsLauncher::EndTests() {
    TestsLauncher::EndTests();
    // Only what was recorded is put back: the player's own volumes stay otherwise.
    const Ref<TestsManager> manager = TestsManager::Instance();
    const Ref<SoundManager> sound = SoundManager::Instance();
    if (_recorded && manager && sound) {
        vxApplication::CalcNewScreenSize(manager->IsFullscreenAtStart);
        sound->SetSoundVolume(manager->SoundVolumeAtStart);
        sound->SetMusicVolume(manager->MusicVolumeAtStart);
    }
    // Cleared so that a later EndTests does not put back values from a finished run.
    _recorded = false;
    SaveAndQuit();
}

// --- Performance ---

void PerformanceTestsLauncher::Initialize() {
    Owner().SetActive(true);
    SetTimeScaleFactor(1);
}

void PerformanceTestsLauncher::EndTests() {
    TestsLauncher::EndTests();
    SaveAndQuit();
}

// --- A measured list of scenes ---

void ScenesTestsLauncher::Initialize() {
    Log::Info("---------- ScenesTestsLauncher Initialize");
    Owner().SetActive(true);
    SetTimeScaleFactor(1);
    const Ref<TestBase> measure = Owner().GetComponent<TestBase>();
    if (!measure) return;
    // Subscribed before StartTest, so that no completion is missed. This event is what moves the
    // launcher from scene to scene.
    measure->OnSceneMeasureCompleted.Add(this, &ScenesTestsLauncher::OnSceneMeasureCompleted);
    measure->SetIsSuccess(false);
    measure->StartTest();
}

// Bypasses the base's walk, AutoWalkthrough included: the first scene starts here and the later
// ones from CaptureAndLaunchNext.
void ScenesTestsLauncher::StartTests() { LaunchNextSceneManual(); }

void ScenesTestsLauncher::EndTests() {
    TestsLauncher::EndTests();
    SaveAndQuit();
}

void ScenesTestsLauncher::OnSceneMeasureCompleted() { StartRoutine(CaptureAndLaunchNext()); }

Routine ScenesTestsLauncher::CaptureAndLaunchNext() {
    const std::filesystem::path folder = TestsManager::ResultsFolder() / "PerfTest";
    std::error_code error;
    // The error-code overloads do not throw for a file system failure, so the run goes on even if
    // the folder cannot be made.
    if (!std::filesystem::exists(folder, error)) {
        Log::Info("ScenesTestsLauncher.OnSceneMeasureCompleted(): Path = " + (folder.string() + "/"));
        std::filesystem::create_directories(folder, error);
    }
    // Captured before the next launch, while GetCurrentSceneName still names the measured scene.
    Screen::SaveCapture(folder / ("scene_" + FileNamePart(GetCurrentSceneName()) + ".png"));
    co_await RealSeconds(1);
    LaunchNextSceneManual();
}

} // namespace VX
