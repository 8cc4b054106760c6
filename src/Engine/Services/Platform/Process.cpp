/*
 * Starts other programs, follows them until they end, and uses this to open addresses and folders
 * on the desktop. Process::Start adds each new child to a shared list, and ReapChildren polls that
 * list in the input step and calls back for those that ended. The Desktop functions check their
 * target and pass it to Open, which puts it after the opener's own arguments and calls Start. No
 * lock guards the list, so these calls belong on the thread that runs the systems.
 */
#include "Engine/Services/Platform/Process.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"
#include "Engine/Core/Systems.h"
#include "Engine/Services/Net/Http.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace Engine {
namespace {

struct Child {
    pid_t pid = 0;
    Callback<int> exited;
};

struct Children {
    std::vector<Child> running;
    // Must not become empty, as Open takes its first element as the program; SetOpener keeps to
    // this by ignoring an empty command.
    std::vector<std::string> opener = {"xdg-open"};
};

RunStatic<Children> children;

/// Reaps the programs that have ended, without waiting for the others. Those still running at quit are left to the
/// system.
void ReapChildren() {
    Children* all = children.IfCreated();
    if (!all || all->running.empty()) return;
    struct Ended {
        int code;
        Callback<int> exited;
    };
    // Callbacks wait until the list has been cleaned, because one may call Process::Start, which
    // adds to the very list being walked.
    std::vector<Ended> ended;
    std::erase_if(all->running, [&](Child& child) {
        int status = 0;
        const pid_t result = waitpid(child.pid, &status, WNOHANG);
        // With WNOHANG, zero means still running. An error also drops the child, with code -1, or
        // it would be polled in every frame.
        if (result == 0) return false;
        const int code = result == child.pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        ended.push_back({code, std::move(child.exited)});
        return true;
    });
    for (const Ended& end : ended) Guard(end.exited.Owner(), [&end] { end.exited(end.code); });
}

ENGINE_SYSTEM(SystemStep::Input, 710, &ReapChildren);

// The prefix must be given in lower case, as only the text is converted: "MAILTO:x" matches
// "mailto:".
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool HasControlCharacters(std::string_view text) {
    // The cast keeps bytes of UTF-8 letters, which are negative where char is signed, from
    // counting as below 0x20.
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool Open(const std::string& target) {
    const std::vector<std::string>& opener = children->opener;
    std::vector<std::string> arguments(opener.begin() + 1, opener.end());
    arguments.push_back(target);
    return Process::Start(opener.front(), arguments);
}

} // namespace

namespace Process {

bool Start(const std::string& program, const std::vector<std::string>& arguments, Callback<int> exited) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // The argument list must end with a null pointer. The others point into the caller's strings,
    // which outlive the call.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // The error comes back as the return value, not through errno.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Warning(fmt::format("Could not start {}: {}", program, std::strerror(error)));
        return false;
    }
    children->running.push_back({pid, std::move(exited)});
    return true;
}

int RunningCount() {
    const Children* all = children.IfCreated();
    return all ? static_cast<int>(all->running.size()) : 0;
}

} // namespace Process

namespace Desktop {

bool IsOpenableUrl(std::string_view url) {
    if (HasControlCharacters(url)) return false;
    // "mailto:" has 7 characters, so a bare one without an address is refused.
    if (StartsWithIgnoringCase(url, "mailto:")) return url.size() > 7;
    return Http::IsWebUrl(url);
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Only http, https and mailto addresses are opened");
        return false;
    }
    return Open(std::string(url));
}

bool OpenFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Made absolute so that the opener gets a full path, which also cannot start with a dash and
    // be taken for an option.
    const std::filesystem::path absolute = std::filesystem::absolute(folder, error);
    if (error || !std::filesystem::is_directory(absolute, error)) {
        Log::Warning(fmt::format("There is no folder {} to show", folder.string()));
        return false;
    }
    return Open(absolute.string());
}

void SetOpener(std::vector<std::string> command) {
    if (!command.empty()) children->opener = std::move(command);
}

} // namespace Desktop
} // namespace Engine
