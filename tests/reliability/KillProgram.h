#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

/// The real program, started offscreen on the fixed clock in a working folder of its own, its output going to a log
/// file. The destructor kills it if it still runs.
class KillProgram {
public:
    KillProgram(const std::filesystem::path& working, const std::filesystem::path& dataFolder,
                const std::filesystem::path& logFile, std::vector<std::string> extraArguments = {});
    ~KillProgram();
    KillProgram(const KillProgram&) = delete;
    KillProgram& operator=(const KillProgram&) = delete;

    bool IsRunning();
    /// SIGKILL, as the system or a power button would end it; waits until it is gone.
    void Kill();
    /// The exit code once it quits by itself; none when it is still running after `most`, or died of a signal.
    std::optional<int> WaitForExit(std::chrono::milliseconds most);
    /// Whether it ended by a signal it did not get from here (a crash).
    bool Crashed() const { return crashed_; }
    /// What it has written so far: errors and warnings at once, other lines as the program flushes them.
    std::string Log() const;

private:
    void Reap(int status);

    pid_t child_ = -1;
    std::filesystem::path logFile_;
    std::optional<int> exitCode_;
    bool crashed_ = false;
    bool killedHere_ = false;
};
