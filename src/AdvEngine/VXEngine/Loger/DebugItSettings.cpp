/*
 * Registers the log settings types with their fields and supplies the constructor that fills in a
 * colour table.
 */
#include "AdvEngine/VXEngine/Loger/DebugItSettings.h"

ENGINE_ENUM(VX::EDebugImportance, All, Medium, Important, Critical);
ENGINE_RECORD(VX::DebugItContextCollorInfo, ContextName, ImportanceColor);
ENGINE_RECORD(VX::DebugItImportanceCollorInfo, Importance, ImportanceColor);
ENGINE_RECORD(VX::DebugItSettings, Senders, ListenContext, Importance, ContextCollorInfos, ImportanceCollorInfos);

namespace VX {

DebugItSettings::DebugItSettings(std::vector<std::string> senders, EDebugImportance importance)
    : Senders(std::move(senders)), Importance(importance) {
    // Only this constructor fills the table; a default-constructed DebugItSettings leaves it
    // empty. Channels run from 0 to 1, so the Medium yellow is 255, 235, 4 in bytes.
    ImportanceCollorInfos = {
        {EDebugImportance::All, Rgba{1, 1, 1, 1}},
        {EDebugImportance::Medium, Rgba{1, 0.92156863f, 0.015686275f, 1}},
        {EDebugImportance::Important, Rgba{1, 0, 1, 1}},
        {EDebugImportance::Critical, Rgba{1, 0, 0, 1}},
    };
}

} // namespace VX
