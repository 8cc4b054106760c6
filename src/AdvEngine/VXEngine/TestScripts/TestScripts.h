#pragma once

#include "AdvEngine/Game.h"

#include <string>

// Small probes that developers put on objects of their own test scenes to watch timings, life-cycle steps, input and
// files. None of them takes part in normal play.

namespace VX {

/// A plain stopwatch, started when it is made.
class TimerTester {
public:
    TimerTester();
    /// Logs the whole milliseconds since it was made.
    void Stop(const std::string& name) const;

    /// Ticks of 100 ns.
    int64_t timer = 0;

    static int64_t NowTicks();
};

/// Keeps scripts that only authored objects refer to.
class CompileThisScriptsPlease : public Component {};

/// Does nothing.
class TestPs4CloudRaw : public Component {};

/// Looks at a path and logs what is there.
class DelMy : public Component {
public:
    /// Whether a file of that path exists; a folder of that path has its files listed in the log.
    static bool IsValidPath(const std::string& path);
};

/// Logs its life-cycle steps, each when its flag is set, to the console's on-screen log.
class Ps4Debug : public Component {
public:
    bool onAwake = false;
    bool onStart = false;
    bool onEnable = false;
    bool onDisable = false;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnEnable() override;
    void OnDisable() override;
    void LogStep(const char* step) const;
};

/// Logs whether its object carries the colour-adjust filter.
class Test : public Component {
private:
    void OnFirstFrame() override;
};

/// Logs each life-cycle step as it happens, and "Tic" every frame.
class TestSequence : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// Logs each press of the primary mouse button.
class TestXBox : public Component {
private:
    void OnFrame() override;
};

} // namespace VX
