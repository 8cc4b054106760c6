#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"

#include "AdvEngine/Game.h"
#include "Engine/Core/Json.h"

ENGINE_ENUM(VX::OtherAnalyticsEventType, AdvEvent_ScreenVisit, AdvEvent_FbPress, AdvEvent_CutsceneSkip,
            AdvEvent_EndChapter, AdvEvent_FreeCheckPoint, AdvEvent_UseBonusMaterials, AdvEvent_GameSessionTime,
            AdvEvent_CreateProfile, AdvEvent_GamepadUse, AdvEvent_MinigameSkip, AdvEvent_LongTouch,
            AdvEvent_Move2Finger, AdvEvent_UseScroll, AdvEvent_HintUse, AdvEvent_Achievement,
            AdvEvent_CollectedFigurines, AdvEvent_GameStart, AdvEvent_LockGameTime, AdvEvent_LoadDialogsTime,
            AdvEvent_GamepadClick, AdvEvent_ItemMismatch);

namespace VX {
namespace {

constexpr const char* kSettingsResource = "Analytics/OtherAnalyticSettings";

struct AnalyticsState {
    std::optional<Json> settings;
    std::optional<std::vector<std::shared_ptr<IOtherAnalyticsWorker>>> analytics;
};

RunStatic<AnalyticsState> state;

/// Sends each event to the platform's analytics service under its type's name, its parameters numbered in order.
/// Which events count, and how often, is for the settings' event rules, which this worker does not apply yet.
class OtherAnalyticsWorker_Service : public IOtherAnalyticsWorker {
public:
    /// The service drops what comes before it has started.
    OtherAnalyticsWorker_Service() { Services::Analytics().Start({}); }

    void OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters) override {
        const std::string name = EnumName(static_cast<OtherAnalyticsEventType>(eventType));
        if (name.empty()) return;
        AnalyticsParameters named;
        for (size_t index = 0; index < parameters.size(); ++index) {
            named.emplace_back("p" + std::to_string(index), parameters[index]);
        }
        if (Services::Analytics().LogEvent(name, named)) AnalyticInPoint::OnAnalyticsSended.Raise(name);
    }
};

void LoadSettings() {
    const std::optional<std::string> text = Resources::LoadText(kSettingsResource);
    if (!text || text->empty()) return;
    try {
        state->settings = Json::Parse(*text);
    } catch (const JsonError& error) {
        Log::Error(fmt::format("{} cannot be read: {}", kSettingsResource, error.what()));
    }
}

void CreateAnalyticsWorker() {
    state->analytics.emplace();
    if (state->settings) state->analytics->push_back(std::make_shared<OtherAnalyticsWorker_Service>());
}

} // namespace

Engine::StaticEvent<std::string> AnalyticInPoint::OnAnalyticsSended;

void AnalyticInPoint::Init() {
    LoadSettings();
    CreateAnalyticsWorker();
}

void AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType eventType,
                                   const std::vector<AnalyticsParameter>& parameters) {
    OutsideEvent(static_cast<int32_t>(eventType), parameters);
}

void AnalyticInPoint::OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters) {
    if (!state->analytics) return;
    // A copy: a worker may add another.
    const std::vector<std::shared_ptr<IOtherAnalyticsWorker>> workers = *state->analytics;
    for (const std::shared_ptr<IOtherAnalyticsWorker>& worker : workers) worker->OutsideEvent(eventType, parameters);
}

bool AnalyticInPoint::IsInitialized() { return state->analytics.has_value(); }

void AnalyticInPoint::AddWorker(std::shared_ptr<IOtherAnalyticsWorker> worker) {
    if (!state->analytics) state->analytics.emplace();
    state->analytics->push_back(std::move(worker));
}

} // namespace VX
