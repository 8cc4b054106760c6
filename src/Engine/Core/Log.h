#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

/// The object a log line is about; its path is added to the line.
struct LogContext {
    LogContext() = default;
    LogContext(const Object* object) : object(object) {}
    LogContext(const Object& object) : object(&object) {}
    LogContext(RefBase ref) : object(ref.Resolve()) {}

    const Object* object = nullptr;
};

/// The engine's log. Lines without a context may be written from any thread.
namespace Log {

void Write(LogLevel level, std::string_view message, LogContext context = {});
inline void Info(std::string_view message, LogContext context = {}) { Write(LogLevel::Info, message, context); }
inline void Warning(std::string_view message, LogContext context = {}) { Write(LogLevel::Warning, message, context); }
inline void Error(std::string_view message, LogContext context = {}) { Write(LogLevel::Error, message, context); }

/// Logs the exception being handled as an error. Call it only inside a catch block.
void CurrentException(LogContext context = {});

/// Takes the lines instead of the terminal; an empty sink gives them back. Called under a lock, so it must not log.
using Sink = std::function<void(LogLevel level, const std::string& line)>;
void SetSink(Sink sink);

} // namespace Log

/// Runs `work`; whatever it throws costs one error line. Answers whether it ran to its end.
template <class Work> bool Guard(LogContext context, Work&& work) {
    try {
        work();
        return true;
    } catch (...) {
        Log::CurrentException(context);
        return false;
    }
}

} // namespace Engine
