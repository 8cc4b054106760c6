/*
 * Formats log lines and appends them to a growing list, and writes a given list of lines into a
 * text component, replacing what it showed.
 */
#include "AdvEngine/VXEngine/Debug/DebugLogs.h"

#include "Engine/UI/Text.h"

ENGINE_TYPE(VX::DebugLogs, Engine::Component, _debugText);

namespace VX {

std::string LogPacker::Format(const std::string& message, const std::string& sender, const std::string& context,
                              EDebugImportance importance) {
    // The numbered placeholders reorder the arguments: message "opened", sender "Door" and context
    // "Hall" give the importance in angle brackets, then "[Hall]-[Door]:opened".
    return fmt::format("<{3}>[{0}]-[{1}]:{2}", context, sender, message, EnumName(importance));
}

void LogPacker::ResendMe(const std::string& message, const std::string& sender, const std::string& context,
                         EDebugImportance importance) {
    Logs.push_back(Format(message, sender, context, importance));
}

void DebugLogs::ShowLog(const std::vector<std::string>& lines) {
    if (!_debugText) return;
    std::string shown;
    for (const std::string& line : lines) shown += "-" + line + "\n";
    _debugText->SetText(std::move(shown));
}

} // namespace VX
