#pragma once

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Loger/DebugIt.h"

namespace Engine::UI {
class Text;
}

namespace VX {

/// Keeps every line that passes the filtered log, from the first developer panel on, for the panels' log view.
class LogPacker : public IDebugItResendOwner {
public:
    /// "<importance>[context]-[sender]:message".
    static std::string Format(const std::string& message, const std::string& sender, const std::string& context,
                              EDebugImportance importance);

    void ResendMe(const std::string& message, const std::string& sender, const std::string& context,
                  EDebugImportance importance) override;

    std::vector<std::string> Logs;
};

/// Shows collected log lines in a text, one "-" line each.
class DebugLogs : public Component {
public:
    Ref<UI::Text> _debugText;

    void ShowLog(const std::vector<std::string>& lines);
};

} // namespace VX
