#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Developer button: starts the performance tests and closes its panel, or stops a run in progress.
class StartPerformanceTestsButton : public Component {
public:
    void OnStartPerformanceTests();
};

/// Developer button: ends a run in progress with its report.
class StopPerformanceTestsButton : public Component {
public:
    void OnPressStopPerformanceTestsButton();
};

/// Developer button: measures the frame rate of each scene of a list, through a launcher of its own.
class StartPerformanceTestsFpsButton : public Component {
public:
    /// The text resource of scene names, one a line; a tab ends the name.
    std::string ScennesNameListAsset;

    void OnStartPerformanceFpsTests();
    /// The scene names of such a list.
    static std::vector<std::string> SceneNames(std::string_view text);
};

} // namespace VX
