/*
 * Reads a tab-separated scene list into rows when created, offers one drop-down option per row,
 * and starts the chosen row's scene on a reset profile. The link between the two halves is the
 * position: the drop-down's value is used as an index into the parsed rows.
 */
#include "AdvEngine/VXEngine/Debug/DebugLoadAnyScenes.h"

#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/UI/Dropdown.h"

ENGINE_TYPE(VX::DebugLoadAnyScenes, Engine::Component, ScennesNameListAsset, Dropdown, OnLoadScene);

namespace VX {
namespace {

std::string WithoutBlanks(std::string_view text) {
    std::string kept;
    // The parameter is unsigned because std::isspace is undefined for negative values, which bytes
    // outside ASCII can have as plain char. Blanks inside the text go too, so "Gate Start" becomes
    // "GateStart", and so does a carriage return at a line's end.
    std::ranges::copy_if(text, std::back_inserter(kept), [](unsigned char c) { return !std::isspace(c); });
    return kept;
}

// Empty parts are kept, so "a,,b" split at the comma gives three parts and an empty text gives
// one. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

} // namespace

std::vector<DebugLoadAnyScenes::SceneParseData> DebugLoadAnyScenes::Parse(std::string_view text) {
    std::vector<SceneParseData> rows;
    for (const std::string_view line : Split(text, '\n')) {
        // This also drops the empty part that Split returns after a final line break, and lines
        // holding nothing but tabs.
        if (WithoutBlanks(line).empty()) continue;
        const std::vector<std::string_view> fields = Split(line, '\t');
        if (fields.size() < 3) {
            Log::Error(fmt::format("DebugLoadAnyScenes: the line \"{}\" has fewer than three fields", line));
            continue;
        }
        // Fields after the third are ignored.
        rows.push_back({WithoutBlanks(fields[0]), WithoutBlanks(fields[1]), WithoutBlanks(fields[2])});
    }
    return rows;
}

std::string DebugLoadAnyScenes::OptionText(const SceneParseData& row) {
    return fmt::format("{0} <color=red>FPS: [{1} - {2}]</color>", row.SceneName, row.Fps, row.MinFps);
}

void DebugLoadAnyScenes::OnCreate() {
    const std::optional<std::string> text = Resources::LoadText(ScennesNameListAsset);
    if (!text) {
        Log::Error(fmt::format("DebugLoadAnyScenes: there is no scene list \"{}\"", ScennesNameListAsset), this);
        return;
    }
    _sceneParseDatas = Parse(*text);
    if (!Dropdown) return;
    std::vector<std::string> options;
    // Options keep the order of the rows, since OnLoadScene finds the row by the option's
    // position.
    std::ranges::transform(_sceneParseDatas, std::back_inserter(options), &DebugLoadAnyScenes::OptionText);
    Dropdown->AddOptions(options);
}

void DebugLoadAnyScenes::OnLoadScene() {
    if (!Dropdown) return;
    const int selected = Dropdown->Value();
    // Checked before the reset, so a selection without a row leaves the profile untouched.
    if (selected < 0 || selected >= static_cast<int>(_sceneParseDatas.size())) return;
    Profile::Reset();
    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->StartLevel(_sceneParseDatas[static_cast<size_t>(selected)].SceneName, /*bFader=*/true,
                         /*bWindowZoom=*/false, /*bZoom=*/false, /*bUnloadAllPanels=*/true,
                         /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
    }
}

} // namespace VX
