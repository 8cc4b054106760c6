/*
 * Measures frame rate, long frames and scene change times while the game runs, and writes them as
 * text tables. Each test subscribes to loader events in OnStartTest and unsubscribes in OnDestroy.
 * In between, the frame tests run a routine that takes a reading per frame and books it under the
 * current scene; a finished load restarts that routine after a short wait, so that the load's own
 * frames stay out. CheckResults never reports success: the outcome is the table that WriteToFile
 * makes, which DetailedReport also asks for in the editor.
 */
#include "AdvEngine/VXEngine/Test/PerformanceTests.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/SceneManager/LevelLoader.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Core/App.h"
#include "Engine/Services/Files/Folders.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

ENGINE_TYPE(VX::FPSMeasure, VX::TestBase, FpsSamples);
ENGINE_TYPE(VX::FPSMeasureLow, VX::TestBase, FpsSamples);
ENGINE_TYPE(VX::MissingFrames, VX::TestBase, WarningTime, MaxFramesPerScene);
ENGINE_TYPE(VX::SceneTransition, VX::TestBase, WarningTimeFullScreen, WarningTimeZoom);

namespace VX {
namespace {

constexpr int SceneNameWidth = 35;

// Empty when there is no game manager; readings are then booked under an empty name until a level
// loads.
std::string CurrentLevelName() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->GetCurrentLevelName() : std::string();
}

std::string NameOf(const Ref<RootObject>& root) { return root ? root->Owner().Name() : std::string(); }

// Names of different length do not match: "Hall" equals "hall" but not "hall2".
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// Pads to the column width but does not cut: "Hall" gets 31 spaces, a name of 40 characters stays
// whole.
std::string Padded(const std::string& scene) { return fmt::format("{:<{}}", scene, SceneNameWidth); }

// Spelled out here because fmt prints a bool as lower-case true or false.
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

/// The folder of the result files below the one the harness names.
std::filesystem::path ResultsIn(const std::filesystem::path& folder) { return folder / "PerfTest"; }

/// Writes a result file through `write`; a file that cannot be made is skipped. False then.
template <class Write> bool WriteTable(const std::filesystem::path& path, Write write) {
    const std::unique_ptr<std::ofstream> file = SceneTransition::CreateTextFile(path);
    if (!file) return false;
    write(*file);
    file->flush();
    file->close();
    return true;
}

/// The report of an editor run goes beside the data folder; a built game writes only where the harness says.
void WriteInEditor(TestBase& test) {
    if (App::IsEditor()) test.WriteToFile(Folders::Developer());
}

} // namespace

// --- Frame rate ---

float FrameRateWindow::Sample() {
    const double now = Time::RealNow();
    FrameTimeQueue.push_back(now);
    // -1 stands for a window that is not yet full; FrameRateTable::Record passes over it.
    if (static_cast<int>(FrameTimeQueue.size()) < FpsSamples) return -1;
    const double oldest = FrameTimeQueue.front();
    // Leaves FpsSamples - 1 stamps, so the next call fills the window again and gives a sample
    // too.
    FrameTimeQueue.pop_front();
    // Ten stamps span nine intervals: if they cover 0.15 s, a frame took 0.15 / 9 = 0.0167 s,
    // which is 60 frames per second. FpsSamples must be at least 2, or there is no interval to
    // divide by.
    return static_cast<float>(1.0 / ((now - oldest) / (FpsSamples - 1)));
}

void FrameRateTable::Record(const std::string& scene, float sample) {
    // Returns before the scene is looked up, so that a skipped sample neither creates an entry nor
    // changes FPSLastScene.
    if (sample == 999 || sample == -1) return;
    FPSLastScene = scene;
    FPSData& data = MinFPSByScene[scene];
    data.MinFPS = std::min(data.MinFPS, sample);
    const int n = ++data.MeasurementCount;
    // Running mean without a stored sum: the n-th sample weighs 1/n and the mean so far the rest.
    // Samples of 60, 30 and 60 give 60, then 15 + 30 = 45, then 20 + 30 = 50. The first sample
    // replaces whatever FPS held.
    data.FPS = n == 1 ? sample : sample / n + (1 - 1.0f / n) * data.FPS;
}

void FrameRateTable::Write(std::ostream& out) const {
    std::vector<std::pair<std::string, FPSData>> scenes(MinFPSByScene.begin(), MinFPSByScene.end());
    // Lowest average first; scenes with equal averages keep the map's order.
    std::ranges::stable_sort(scenes, {}, [](const auto& scene) { return scene.second.FPS; });
    out << "SceneName;Avg FPS;Min Fps\n";
    for (const auto& [scene, data] : scenes)
        out << fmt::format("{}\t{:.1f}\t{:.1f}\n", Padded(scene), data.FPS, data.MinFPS);
}

void FPSMeasure::OnStartTest() {
    ScenesLoader::OnLevelLoadStart.Add(this, &FPSMeasure::HandleLevelLoadStart);
    ScenesLoader::OnGameLevelSceneLoad.Add(this, &FPSMeasure::HandleGameLevelLoad);
    GameManager::OnLevelDeactivated.Add(this, &FPSMeasure::HandleLevelDeactivated);
    // Window has its own count, which must match the one RestartWindow fills by; otherwise the
    // first samples would be missing or divided by the wrong number of frames.
    Window.FpsSamples = FpsSamples;
    CurrentLevel = CurrentLevelName();
    measuring_ = StartRoutine(Measure());
}

void FPSMeasure::OnDestroy() {
    ScenesLoader::OnLevelLoadStart.Remove(this, &FPSMeasure::HandleLevelLoadStart);
    ScenesLoader::OnGameLevelSceneLoad.Remove(this, &FPSMeasure::HandleGameLevelLoad);
    GameManager::OnLevelDeactivated.Remove(this, &FPSMeasure::HandleLevelDeactivated);
}

void FPSMeasure::CheckResults() { _isSuccess = false; }

void FPSMeasure::DetailedReport(Engine::XmlNode& /*testCase*/) { WriteInEditor(*this); }

void FPSMeasure::WriteToFile(const std::filesystem::path& folder) {
    WriteTable(ResultsIn(folder) / "FPS.txt", [this](std::ostream& out) { Table.Write(out); });
}

void FPSMeasure::HandleLevelLoadStart(std::string /*name*/, RootObject::SceneType /*type*/, bool additive) {
    Pause(true);
    // Kept for HandleGameLevelLoad, whose event does not tell an additive load from a full one.
    bZoom = additive;
}

void FPSMeasure::HandleGameLevelLoad(Ref<RootObject> root) {
    // A zoom is laid over the level, whose name is kept for the time after it; a full load
    // replaces the level and ends the zoom.
    if (bZoom) {
        CurrentZoom = NameOf(root);
    } else {
        CurrentLevel = NameOf(root);
        CurrentZoom.reset();
    }
    // Must come before the new routine starts, as Measure ends once it sees the pause.
    Pause(false);
    LastSceneLoad = Time::RealNow();
    // The old routine may still be in one of its waits; stopped here, it cannot push stamps into
    // the same window as the new one.
    measuring_.Stop();
    measuring_ = StartRoutine(Measure());
}

void FPSMeasure::HandleLevelDeactivated(Ref<RootObject> /*root*/, bool zoom) {
    if (zoom) CurrentZoom.reset();
    // Asks Measure to refill the window, so that later samples do not span the change of scene.
    bResetFPSCounter = true;
}

// Waits a second and a frame, fills the window, then records a sample per frame until paused. It
// does not resume after a pause; HandleGameLevelLoad starts a new one.
Routine FPSMeasure::Measure() {
    co_await Seconds(1);
    Log::Info("Start Measure FPS");
    co_await NextFrame();
    co_await RestartWindow();
    for (;;) {
        if (bPaused) {
            Log::Info("End Measure FPS");
            co_return;
        }
        Table.Record(CurrentZoom.value_or(CurrentLevel), Window.Sample());
        co_await NextFrame();
        if (!std::exchange(bResetFPSCounter, false)) continue;
        co_await RestartWindow();
    }
}

// Nine stamps, so that the first frame after it already gives a sample.
Routine FPSMeasure::RestartWindow() {
    Window.FrameTimeQueue.clear();
    // A pause cuts the filling short; Measure tests bPaused before its next sample, so the partly
    // filled window is not used.
    for (int frame = 0; frame < FpsSamples - 1 && !bPaused; ++frame) {
        Window.FrameTimeQueue.push_back(Time::RealNow());
        co_await NextFrame();
    }
}

// Starts no routine: this test samples just after a level load, in the stretch that Measure opens
// and PauseSwitch ends.
void FPSMeasureLow::OnStartTest() {
    ScenesLoader::OnGameLevelSceneLoad.Add(this, &FPSMeasureLow::HandleGameLevelLoad);
    _frameTimeQueue.FpsSamples = FpsSamples;
    _currentLevel = CurrentLevelName();
}

void FPSMeasureLow::OnDestroy() {
    ScenesLoader::OnGameLevelSceneLoad.Remove(this, &FPSMeasureLow::HandleGameLevelLoad);
}

void FPSMeasureLow::CheckResults() { _isSuccess = false; }

void FPSMeasureLow::DetailedReport(Engine::XmlNode& /*testCase*/) { WriteInEditor(*this); }

void FPSMeasureLow::WriteToFile(const std::filesystem::path& folder) {
    WriteTable(ResultsIn(folder) / "FPSLow.txt", [this](std::ostream& out) { _table.Write(out); });
}

void FPSMeasureLow::HandleGameLevelLoad(Ref<RootObject> root) {
    _currentLevel = NameOf(root);
    _bPaused = false;
    // Both are stopped before either starts anew, since a PauseSwitch left from the last scene
    // would end this one's measuring early.
    measuring_.Stop();
    pauseSwitch_.Stop();
    measuring_ = StartRoutine(Measure());
    pauseSwitch_ = StartRoutine(PauseSwitch());
}

// Begins a second after the load and stops when PauseSwitch sets _bPaused at three seconds, so a
// scene is sampled for about two. The queue is cleared first because stamps from the previous
// scene would stretch the first intervals.
Routine FPSMeasureLow::Measure() {
    co_await RealSeconds(1);
    co_await NextFrame();
    _frameTimeQueue.FrameTimeQueue.clear();
    for (int frame = 0; frame < FpsSamples - 1 && !_bPaused; ++frame) {
        _frameTimeQueue.FrameTimeQueue.push_back(Time::RealNow());
        co_await NextFrame();
    }
    while (!_bPaused) {
        _table.Record(_currentLevel, _frameTimeQueue.Sample());
        co_await NextFrame();
    }
}

Routine FPSMeasureLow::PauseSwitch() {
    co_await RealSeconds(3);
    // Set before the scene is reported as measured, so that Measure takes no more samples for it.
    _bPaused = true;
    SetSceneMeasureCompleted();
}

// --- Long frames ---

void MissingFrames::OnStartTest() {
    ScenesLoader::OnLevelLoadStart.Add(this, &MissingFrames::HandleLevelLoadStart);
    ScenesLoader::OnGameLevelSceneLoad.Add(this, &MissingFrames::HandleGameLevelLoad);
    CurrentLevel = CurrentLevelName();
    watching_ = StartRoutine(WatchFrames());
}

void MissingFrames::OnDestroy() {
    ScenesLoader::OnLevelLoadStart.Remove(this, &MissingFrames::HandleLevelLoadStart);
    ScenesLoader::OnGameLevelSceneLoad.Remove(this, &MissingFrames::HandleGameLevelLoad);
}

void MissingFrames::CheckResults() { _isSuccess = false; }

void MissingFrames::DetailedReport(Engine::XmlNode& /*testCase*/) { WriteInEditor(*this); }

void MissingFrames::WriteToFile(const std::filesystem::path& folder) {
    std::vector<const std::pair<const std::string, std::set<FrameData, FramesComparer>>*> scenes;
    for (const auto& scene : FrameDataByScene) scenes.push_back(&scene);
    // Scenes go in falling order of their first frame's DeltaTime. begin() needs a set that is not
    // empty, which RecordFrame provides by inserting as soon as it creates the entry.
    std::ranges::stable_sort(scenes, std::greater{},
                             [](const auto* scene) { return scene->second.begin()->DeltaTime; });
    WriteTable(ResultsIn(folder) / "MissingFrames.txt", [&scenes](std::ostream& out) {
        out << "SceneName;DeltaTime;TimeSinceLoad;GameTime\n";
        for (const auto* scene : scenes) {
            for (const FrameData& frame : scene->second) {
                out << fmt::format("{}\t{:.1f}\t{:.1f}\t{:.2f}\n", Padded(scene->first), frame.DeltaTime,
                                   frame.TimeSinceSceneLoad, frame.GameTime);
            }
        }
    });
}

void MissingFrames::HandleLevelLoadStart(std::string /*name*/, RootObject::SceneType /*type*/, bool /*additive*/) {
    Pause(true);
}

void MissingFrames::HandleGameLevelLoad(Ref<RootObject> root) {
    CurrentLevel = NameOf(root);
    Pause(false);
    LastSceneLoad = Time::RealNow();
    watching_.Stop();
    watching_ = StartRoutine(WatchFrames());
}

void MissingFrames::RecordFrame(const std::string& scene, FrameData frame) {
    std::set<FrameData, FramesComparer>& frames = FrameDataByScene[scene];
    frames.insert(frame);
    // Keeps the set within its limit by dropping the frame that FramesComparer orders last, which
    // may be the one just added. With a limit of 10, the eleventh frame goes in and one goes out.
    // The limit must be at least 1 for WriteToFile to find a first frame.
    if (static_cast<int>(frames.size()) > MaxFramesPerScene) frames.erase(std::prev(frames.end()));
}

Routine MissingFrames::WatchFrames() {
    // Skips three frames, so that those right after a load are not counted as long ones.
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    while (!bPaused) {
        // In milliseconds, as is WarningTime: a frame of 0.05 s gives 50.
        const float delta = Time::Delta() * 1000;
        if (delta > WarningTime) {
            const double now = Time::RealNow();
            // TimeSinceSceneLoad is in milliseconds and GameTime in seconds: a frame at 12.5 with
            // the load at 10 stores 2500 and 12.5.
            RecordFrame(CurrentLevel, FrameData{.DeltaTime = delta,
                                                .TimeSinceSceneLoad = static_cast<float>((now - LastSceneLoad) * 1000),
                                                .GameTime = now});
        }
        co_await NextFrame();
    }
}

// --- Scene changes ---

void SceneTransition::OnStartTest() {
    // Two pairs of events time a change: the loader's wait from begin to end, and for additive
    // loads the start of the load to the frame after its arrival.
    LevelLoader::OnWaitBegin.Add(this, &SceneTransition::HandleWaitBegin);
    LevelLoader::OnWaitEnd.Add(this, &SceneTransition::HandleWaitEnd);
    ScenesLoader::OnGameLevelSceneLoad.Add(this, &SceneTransition::HandleGameLevelLoad);
    ScenesLoader::OnLevelLoadStart.Add(this, &SceneTransition::HandleLevelLoadStart);
}

void SceneTransition::OnDestroy() {
    LevelLoader::OnWaitBegin.Remove(this, &SceneTransition::HandleWaitBegin);
    LevelLoader::OnWaitEnd.Remove(this, &SceneTransition::HandleWaitEnd);
    ScenesLoader::OnGameLevelSceneLoad.Remove(this, &SceneTransition::HandleGameLevelLoad);
    ScenesLoader::OnLevelLoadStart.Remove(this, &SceneTransition::HandleLevelLoadStart);
}

void SceneTransition::CheckResults() { _isSuccess = false; }

void SceneTransition::DetailedReport(Engine::XmlNode& /*testCase*/) { WriteInEditor(*this); }

void SceneTransition::WriteToFile(const std::filesystem::path& folder) {
    std::vector<SceneTransitionData> slow;
    std::ranges::copy_if(SceneTransitions, std::back_inserter(slow), [this](const SceneTransitionData& transition) {
        // Zooms and full-screen changes have limits of their own; a time equal to its limit is not
        // listed.
        return transition.Time > (transition.bZoom ? WarningTimeZoom : WarningTimeFullScreen);
    });
    std::ranges::stable_sort(slow, std::greater{}, &SceneTransitionData::Time);
    const bool timesWritten = WriteTable(ResultsIn(folder) / "SceneTransitionTime.txt", [&slow](std::ostream& out) {
        out << "SceneName;bZoom;bFirstTime;Time\n";
        for (const SceneTransitionData& transition : slow) {
            out << fmt::format("{}\t{}\t{}\t{}\n", Padded(transition.SceneName), TrueFalse(transition.bZoom),
                               TrueFalse(transition.bFirstTime), transition.Time);
        }
    });
    // When the first file cannot be made, the second is not tried.
    if (!timesWritten) return;
    WriteTable(ResultsIn(folder) / "SceneTransitionCount.txt", [this](std::ostream& out) {
        out << "SceneName;Count\n";
        // Counts cover finished transitions of whatever length, unlike the filtered table above.
        for (const auto& [scene, count] : SceneLoads) out << fmt::format("{}\t{}\n", Padded(scene), count);
    });
}

// Makes the folder when it is missing, otherwise removes an old file of that name, then opens a
// new one. A failed step is logged and gives null, so callers must test the pointer.
std::unique_ptr<std::ofstream> SceneTransition::CreateTextFile(const std::filesystem::path& path) {
    const auto fail = [&path](const std::string& message) {
        Log::Error("Cann't create file: " + path.string() + "; " + message);
        return std::unique_ptr<std::ofstream>();
    };
    std::error_code error;
    if (!std::filesystem::exists(path.parent_path(), error)) {
        std::filesystem::create_directories(path.parent_path(), error);
    } else if (std::filesystem::exists(path, error)) {
        std::filesystem::remove(path, error);
    }
    // The calls above set or clear error as they go, so this sees the outcome of the last one
    // made.
    if (error) return fail(error.message());
    auto file = std::make_unique<std::ofstream>(path, std::ios::trunc);
    if (!*file) return fail(std::strerror(errno));
    return file;
}

void SceneTransition::StartSceneTransition(const std::string& name, bool zoom) {
    // One transition is timed at a time. An unfinished one is logged with both names and then
    // overwritten, so it is neither timed nor counted.
    if (SceneTransitionName) {
        Log::Error("StartSceneTransition: Небыло завершения загрузки предыдущей сцены: " + *SceneTransitionName +
                   "; Имя новой сцены: " + name);
    }
    SceneTransitionTime = Time::RealNow();
    bSceneTransitionZoom = zoom;
    SceneTransitionName = name;
}

void SceneTransition::EndSceneTransition() {
    // The wait's end and EndNextFrame may both come for one zoom; the later one then finds no name
    // and adds nothing.
    if (!SceneTransitionName) return;
    // Raised first, so that a count of 1 marks the first visit; a third visit has 3 and bFirstTime
    // is false.
    const int count = ++SceneLoads[*SceneTransitionName];
    SceneTransitions.push_back({.Time = Time::RealNow() - SceneTransitionTime,
                                .SceneName = *SceneTransitionName,
                                .bZoom = bSceneTransitionZoom,
                                .bFirstTime = count == 1});
    SceneTransitionName.reset();
    bSceneTransitionZoom = false;
}

void SceneTransition::HandleWaitBegin(std::string name, bool zoom) { StartSceneTransition(name, zoom); }

void SceneTransition::HandleWaitEnd(std::string name) {
    if (SceneTransitionName && SameIgnoringCase(name, *SceneTransitionName)) EndSceneTransition();
}

void SceneTransition::HandleLevelLoadStart(std::string name, RootObject::SceneType /*type*/, bool additive) {
    // Full loads are left to HandleWaitBegin.
    if (additive) StartSceneTransition(name, /*zoom=*/true);
}

void SceneTransition::HandleGameLevelLoad(Ref<RootObject> root) {
    // Only the arrival of the zoom being timed ends it; a full-screen change waits for
    // HandleWaitEnd.
    if (!SceneTransitionName || !bSceneTransitionZoom || !SameIgnoringCase(NameOf(root), *SceneTransitionName)) return;
    StartRoutine(EndNextFrame());
}

Routine SceneTransition::EndNextFrame() {
    // The extra frame brings the scene's first frame into the measured time.
    co_await NextFrame();
    EndSceneTransition();
}

} // namespace VX
