/*
 * Counts the seconds played between chapter-start scenes and raises AdvEvent_GameSessionTime for
 * the chapter being left. OnSceneLoaded moves the status from chapter to chapter, while AddElapsed
 * folds the time since StartTime into CurrentTime. Losing focus or quitting folds and saves;
 * regaining focus restarts StartTime. KeepCheckerAcrossLoads is shared with the other checker.
 */
#include "AdvEngine/VXEngine/Analytics/AnalyticsTimeChecker.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Json.h"
#include "Engine/Scenes/Scenes.h"
#include "Engine/Services/Files/Preferences.h"

ENGINE_TYPE(OtherAnalyticsSystem::AnalyticsTimeChecker, Engine::Component);

namespace OtherAnalyticsSystem {
namespace {

using namespace Engine;

constexpr const char* kChapterScenes = "Analytics/TimeChapterScenes";

float Now() { return static_cast<float>(Time::Now()); }

/// Every piece between commas, blanks and empty pieces kept as they are.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    size_t begin = 0;
    // "a,,b" gives "a", "" and "b"; the search goes on just behind the comma last found.
    for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', begin)) {
        pieces.push_back(text.substr(begin, comma - begin));
        begin = comma + 1;
    }
    // The rest after the last comma is a piece too, so even an empty text yields one empty piece.
    pieces.push_back(text.substr(begin));
    return pieces;
}

// The member names have to match those Save writes; a missing member falls back to the default
// given here.
AnalyticsTimeCheckerStatus ReadStatus() {
    AnalyticsTimeCheckerStatus status;
    if (!Preferences::Has(AnalyticsTimeChecker::PrefsKey)) return status;
    try {
        const Json record = Json::Parse(Preferences::GetText(AnalyticsTimeChecker::PrefsKey));
        status.StartTime = record.Get("StartTime", 0.0f);
        status.CurrentTime = record.Get("CurrentTime", 0.0f);
        status.Chapter = record.Get("Chapter", 0);
        status.IsStart = record.Get("IsStart", false);
    } catch (const JsonError&) {
        // A damaged record starts the measurement afresh.
        Log::Warning(std::string(AnalyticsTimeChecker::PrefsKey) + " cannot be read; the chapter timer starts afresh");
        return {};
    }
    return status;
}

} // namespace

// Detaches the object before marking it as kept. Both checkers call this in OnCreate and move
// under the game manager later, in OnFirstFrame, if there is one.
void KeepCheckerAcrossLoads(Component& checker, const std::string& name) {
    checker.Owner().SetName(name);
    checker.Owner().SetParent(nullptr);
    Scenes::KeepAcrossLoads(checker.Owner());
}

void AnalyticsTimeChecker::OnCreate() {
    KeepCheckerAcrossLoads(*this, "AnalyticsTimeChecker");
    // Without the list no scene can match, so OnSceneLoaded does nothing and no chapter is
    // reported.
    if (const std::optional<std::string> text = Resources::LoadText(kChapterScenes)) {
        _levelStartUsage = SplitAtCommas(*text);
    }
    _status = ReadStatus();
    // Replaces the restored start, so the time between two runs is not counted; the seconds in
    // CurrentTime carry over.
    _status.StartTime = Now();
}

void AnalyticsTimeChecker::OnFirstFrame() {
    if (const Ref<VX::GameManager> game = VX::GameManager::Instance()) Owner().SetParent(&game->Owner());
    VX::ScenesLoader::OnSceneLoad.Add(this, &AnalyticsTimeChecker::OnSceneLoaded);
}

void AnalyticsTimeChecker::OnDestroy() {
    VX::ScenesLoader::OnSceneLoad.Remove(this, &AnalyticsTimeChecker::OnSceneLoaded);
}

void AnalyticsTimeChecker::OnSceneLoaded(Ref<VX::RootObject> root) {
    if (!root) return;
    const std::string& name = root->Owner().Name();
    const auto entry = std::ranges::find(_levelStartUsage, name);
    if (entry == _levelStartUsage.end()) return;
    if (!_status.IsStart) {
        // Timing begins at the first listed scene; reaching a later one beforehand has no effect.
        if (name != _levelStartUsage.front()) return;
        // Also drops whatever seconds AddElapsed gathered before the first chapter began.
        _status = {.StartTime = Now(), .CurrentTime = 0, .Chapter = 0, .IsStart = true};
    }
    const auto chapter = static_cast<int32_t>(entry - _levelStartUsage.begin());
    // Loading the current chapter's start scene again leaves its timer running.
    if (chapter == _status.Chapter) return;
    // Has to precede the report, as CurrentTime lacks the seconds since the last fold. A first
    // chapter entered at 100 and left at 160 without interruption is reported with 60.
    AddElapsed();
    // The chapter may come from a stored record, so it is checked against the present list before
    // it is used as an index.
    if (_status.Chapter >= 0 && static_cast<size_t>(_status.Chapter) < _levelStartUsage.size()) {
        AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType::AdvEvent_GameSessionTime,
                                      {_levelStartUsage[_status.Chapter], static_cast<double>(_status.CurrentTime)});
    }
    _status.CurrentTime = 0;
    // Any other listed scene becomes the current chapter, an earlier one included.
    _status.Chapter = chapter;
    _status.StartTime = Now();
}

// Moving StartTime up to now keeps the same seconds from being added again by the next call.
void AnalyticsTimeChecker::AddElapsed() {
    const float now = Now();
    _status.CurrentTime += now - _status.StartTime;
    _status.StartTime = now;
}

void AnalyticsTimeChecker::OnFocus(bool focused) {
    if (!focused) {
        // Folding comes first, so the saved record holds the seconds up to this moment.
        AddElapsed();
        Save();
        return;
    }
    // Time in the background does not count.
    _status.StartTime = Now();
}

void AnalyticsTimeChecker::OnQuit() {
    AddElapsed();
    Save();
}

void AnalyticsTimeChecker::Save() const {
    Json record(Json::Members{});
    record.Add("StartTime", Json(_status.StartTime));
    record.Add("CurrentTime", Json(_status.CurrentTime));
    record.Add("Chapter", Json(_status.Chapter));
    record.Add("IsStart", Json(_status.IsStart));
    Preferences::SetText(PrefsKey, record.Write());
}

} // namespace OtherAnalyticsSystem
