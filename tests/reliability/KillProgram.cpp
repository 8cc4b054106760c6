/*
 * Starts the program as a child process and follows it until it has ended. `child_` is above zero
 * only while the child has not been waited for; Reap, reached from IsRunning and Kill, resets it
 * and records how the child ended. An exit or a crash is therefore noticed only when one of these
 * is called, or WaitForExit, which polls IsRunning.
 */
#include "reliability/KillProgram.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

KillProgram::KillProgram(const fs::path& working, const fs::path& dataFolder, const fs::path& logFile,
                         std::vector<std::string> extraArguments)
    : logFile_(logFile) {
    std::vector<std::string> arguments{MOURNVALE_PROGRAM, "--offscreen", "--fixed-clock",    "--size",
                                       "320x180",         "--data-dir",  dataFolder.string()};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    // The pointers lead into `arguments`, which must not change from here until the spawn.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // One drawing thread: the picture is small, and other tests share the machine.
    std::vector<std::string> variables{"LP_NUM_THREADS=1"};
    // Ours stands first, so getenv finds it before an inherited one.
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    // The child takes these steps in order: a relative log path would count from `working`, and
    // stderr joins stdout once that is the log.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, working.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int spawned = posix_spawn(&child_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number instead of setting errno.
    if (spawned != 0) {
        child_ = -1;
        throw std::runtime_error(std::string("cannot start the program: ") + std::strerror(spawned));
    }
}

KillProgram::~KillProgram() {
    if (child_ > 0) Kill();
}

// An exit with 3 gives the code 3; a signal leaves the code empty and is a crash unless
// `killedHere_` was set before.
void KillProgram::Reap(int status) {
    child_ = -1;
    if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
    crashed_ = WIFSIGNALED(status) && !killedHere_;
}

bool KillProgram::IsRunning() {
    if (child_ <= 0) return false;
    int status = 0;
    if (waitpid(child_, &status, WNOHANG) == 0) return true;
    Reap(status);
    return false;
}

void KillProgram::Kill() {
    // A child that has already ended is reaped here with `killedHere_` still false, so its crash
    // stays a crash.
    if (!IsRunning()) return;
    killedHere_ = true;
    ::kill(child_, SIGKILL);
    int status = 0;
    while (waitpid(child_, &status, 0) < 0 && errno == EINTR) continue;
    Reap(status);
}

std::optional<int> KillProgram::WaitForExit(std::chrono::milliseconds most) {
    const auto deadline = std::chrono::steady_clock::now() + most;
    while (IsRunning()) {
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return exitCode_;
}

std::string KillProgram::Log() const {
    std::ifstream stream(logFile_, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}
