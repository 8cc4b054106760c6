/*
 * Turns each message into one line, with the context object's path in brackets, and gives it to
 * the installed sink or else to the terminal. One mutex covers both the sink and the output, so
 * lines from several threads don't mix.
 */
#include "Engine/Core/Log.h"

#include "Engine/Core/Object.h"

#include <cstdio>
#include <mutex>

namespace Engine::Log {
namespace {

std::mutex mutex;
Sink currentSink;

void Print(LogLevel level, const std::string& line) {
    if (level == LogLevel::Info) {
        std::printf("%s\n", line.c_str());
        return;
    }
    std::fflush(stdout); // Keeps the two streams in order when they go to one file.
    std::fprintf(stderr, "%s: %s\n", level == LogLevel::Error ? "error" : "warning", line.c_str());
}

} // namespace

void Write(LogLevel level, std::string_view message, LogContext context) {
    std::string line(message);
    if (context.object) line += " [" + context.object->Path() + "]";

    const std::scoped_lock lock(mutex);
    if (currentSink) {
        currentSink(level, line);
    } else {
        Print(level, line);
    }
}

void CurrentException(LogContext context) {
    try {
        // Rethrown so that the handlers below can tell its type; with no exception in flight this
        // would end the program.
        throw;
    } catch (const std::exception& error) {
        Error(error.what(), context);
    } catch (...) {
        Error("Unknown exception", context);
    }
}

void SetSink(Sink sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

} // namespace Engine::Log
