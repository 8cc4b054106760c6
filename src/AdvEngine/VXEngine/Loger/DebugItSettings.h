#pragma once

#include "AdvEngine/Game.h"
#include "Engine/Core/Rgba.h"

#include <string>
#include <vector>

namespace VX {

enum class EDebugImportance { All = 0, Medium = 1, Important = 2, Critical = 3 };

struct DebugItContextCollorInfo {
    std::string ContextName;
    Rgba ImportanceColor = Rgba::White();
};

struct DebugItImportanceCollorInfo {
    DebugItImportanceCollorInfo() = default;
    DebugItImportanceCollorInfo(EDebugImportance importance, Rgba importanceColor)
        : Importance(importance), ImportanceColor(importanceColor) {}

    EDebugImportance Importance = EDebugImportance::All;
    Rgba ImportanceColor = Rgba::White();
};

/// Which messages of the filtered log pass, and how they are coloured.
struct DebugItSettings {
    DebugItSettings() = default;
    /// Colours the four importances white, yellow, magenta and red.
    DebugItSettings(std::vector<std::string> senders, EDebugImportance importance);

    std::vector<std::string> Senders;
    std::vector<std::string> ListenContext;
    /// The lowest importance that passes.
    EDebugImportance Importance = EDebugImportance::All;
    std::vector<DebugItContextCollorInfo> ContextCollorInfos;
    std::vector<DebugItImportanceCollorInfo> ImportanceCollorInfos;
};

} // namespace VX
