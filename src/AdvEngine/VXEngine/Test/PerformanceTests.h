#pragma once

#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/Test/TestBase.h"
#include "Engine/Core/OrderedMap.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace VX {

/// The frame rate of one scene: a running average and the lowest sample.
struct FPSData {
    float FPS = 0;
    int MeasurementCount = 0;
    float MinFPS = 999;
};

/// The real times of the last frames, giving the frame rate over them.
struct FrameRateWindow {
    int FpsSamples = 10;
    std::deque<double> FrameTimeQueue;

    /// Stamps this frame; the frames per second over the window's intervals, or -1 while it is not full.
    float Sample();
};

/// Frame-rate samples by scene; a sample of 999 or -1 counts for nothing.
struct FrameRateTable {
    OrderedMap<std::string, FPSData> MinFPSByScene;
    std::string FPSLastScene;

    void Record(const std::string& scene, float sample);
    /// "SceneName;Avg FPS;Min Fps", then a scene a line, the slowest first.
    void Write(std::ostream& out) const;
};

/// The frame rate per scene (or open zoom) while the game is played, from a second after each load to the next.
class FPSMeasure : public TestBase {
public:
    int FpsSamples = 10;
    bool bPaused = false;
    std::string CurrentLevel;
    std::optional<std::string> CurrentZoom;
    double LastSceneLoad = 0;
    bool bResetFPSCounter = false;
    bool bZoom = false;
    FrameRateWindow Window;
    FrameRateTable Table;

    void OnStartTest() override;
    void CheckResults() override;
    void DetailedReport(Engine::XmlNode& testCase) override;
    void WriteToFile(const std::filesystem::path& folder) override;
    void Pause(bool paused) { bPaused = paused; }

private:
    void OnDestroy() override;
    void HandleLevelLoadStart(std::string name, RootObject::SceneType type, bool additive);
    void HandleGameLevelLoad(Ref<RootObject> root);
    void HandleLevelDeactivated(Ref<RootObject> root, bool zoom);
    Routine Measure();
    Routine RestartWindow();

    /// One measure at a time: a load that comes before the last one saw its pause takes its place.
    Routine measuring_;
};

/// The frame rate of a fixed window after each scene load, for the launcher that walks a list of scenes.
class FPSMeasureLow : public TestBase {
public:
    int FpsSamples = 10;
    bool _bPaused = false;
    std::string _currentLevel;
    FrameRateWindow _frameTimeQueue;
    FrameRateTable _table;

    void OnStartTest() override;
    void CheckResults() override;
    void DetailedReport(Engine::XmlNode& testCase) override;
    void WriteToFile(const std::filesystem::path& folder) override;

private:
    void OnDestroy() override;
    void HandleGameLevelLoad(Ref<RootObject> root);
    Routine Measure();
    Routine PauseSwitch();

    /// Those of the last load: an earlier scene's stop no longer ends this one's window.
    Routine measuring_;
    Routine pauseSwitch_;
};

/// One long frame.
struct FrameData {
    static inline RunStatic<int> Indexer;

    float DeltaTime = 0;
    float TimeSinceSceneLoad = 0;
    double GameTime = 0;
    int Count = 1;
    int Index = (*Indexer)++;
};

/// Longer frames first; equally long ones by their order of coming.
struct FramesComparer {
    bool operator()(const FrameData& a, const FrameData& b) const {
        return a.DeltaTime != b.DeltaTime ? a.DeltaTime > b.DeltaTime : a.Index < b.Index;
    }
};

/// The longest frames of each scene while the game is played.
class MissingFrames : public TestBase {
public:
    float WarningTime = 20;
    int MaxFramesPerScene = 10;
    bool bPaused = false;
    double LastSceneLoad = 0;
    std::string CurrentLevel;
    OrderedMap<std::string, std::set<FrameData, FramesComparer>> FrameDataByScene;

    void OnStartTest() override;
    void CheckResults() override;
    void DetailedReport(Engine::XmlNode& testCase) override;
    void WriteToFile(const std::filesystem::path& folder) override;
    void Pause(bool paused) { bPaused = paused; }
    /// Keeps the frame among the scene's longest.
    void RecordFrame(const std::string& scene, FrameData frame);

private:
    void OnDestroy() override;
    void HandleLevelLoadStart(std::string name, RootObject::SceneType type, bool additive);
    void HandleGameLevelLoad(Ref<RootObject> root);
    Routine WatchFrames();

    /// One watch at a time, so that no frame is counted twice.
    Routine watching_;
};

struct SceneTransitionData {
    double Time = 0;
    std::string SceneName;
    bool bZoom = false;
    bool bFirstTime = false;
};

/// How long each change of scene takes, from the new level's fade-out to the end of the change.
class SceneTransition : public TestBase {
public:
    float WarningTimeFullScreen = 0.2f;
    float WarningTimeZoom = 0.1f;
    double SceneTransitionTime = 0;
    bool bSceneTransitionZoom = false;
    std::optional<std::string> SceneTransitionName;
    std::vector<SceneTransitionData> SceneTransitions;
    OrderedMap<std::string, int> SceneLoads;

    void OnStartTest() override;
    void CheckResults() override;
    void DetailedReport(Engine::XmlNode& testCase) override;
    void WriteToFile(const std::filesystem::path& folder) override;

    /// A fresh file at that path, its folder made when missing; none, with an error logged, when it cannot be made.
    static std::unique_ptr<std::ofstream> CreateTextFile(const std::filesystem::path& path);

private:
    void OnDestroy() override;
    void StartSceneTransition(const std::string& name, bool zoom);
    void EndSceneTransition();
    void HandleWaitBegin(std::string name, bool zoom);
    void HandleWaitEnd(std::string name);
    void HandleLevelLoadStart(std::string name, RootObject::SceneType type, bool additive);
    void HandleGameLevelLoad(Ref<RootObject> root);
    Routine EndNextFrame();
};

} // namespace VX
