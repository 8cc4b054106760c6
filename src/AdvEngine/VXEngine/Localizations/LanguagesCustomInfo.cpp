/*
 * Keeps one record of the build's language flags for the run, filled from a JSON file in the
 * package on first request or set directly by a caller.
 */
#include "AdvEngine/VXEngine/Localizations/LanguagesCustomInfo.h"

#include "AdvEngine/Game.h"
#include "Engine/Core/Json.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"

namespace VX {
namespace {

RunStatic<std::optional<LanguagesCustomInfo>> savedInfo;

LanguagesCustomInfo ReadInfo() {
    const std::filesystem::path file = Folders::Package() / LanguagesCustomInfoReader::_PATH_TO_FILE;
    const std::optional<std::string> text = Files::Read(file);
    if (!text) throw std::runtime_error("cannot read " + file.string());
    const Json json = Json::Parse(*text);
    // A key absent from the file counts as false.
    return {json.Get("OnlyKorean", false), json.Get("WithoutKorean", false)};
}

} // namespace

LanguagesCustomInfo LanguagesCustomInfoReader::GetLanguageModelEditor() {
    // The first star reaches the per-run slot, the second the record inside the optional.
    if (*savedInfo) return **savedInfo;
    try {
        *savedInfo = ReadInfo();
        return **savedInfo;
    } catch (const std::exception& error) {
        Log::Error(std::string("Failed to get languages in build info ") + error.what());
        // The slot stays empty after a failure, so the next call tries the file again.
        return {};
    }
}

// Replaces a record already read; later requests then return this one without touching the file.
void LanguagesCustomInfoReader::SetUsedLanguages(LanguagesCustomInfo info) { *savedInfo = info; }

} // namespace VX
