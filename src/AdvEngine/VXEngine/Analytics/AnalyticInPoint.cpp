/*
 * Passes in-game events on to a list of workers and keeps the markers that let an event be
 * reported once. Init reads the settings before it makes the workers, because the service worker
 * is built from them. Both live in one run-wide state, and events that arrive while the list is
 * absent are dropped. Names of sent events come back through AnalyticsSendCallback and are raised
 * to listeners.
 */
#include "AdvEngine/VXEngine/Analytics/AnalyticInPoint.h"

#include "AdvEngine/Game.h"
#include "AdvEngine/VXEngine/Analytics/CustomParamsNames.h"
#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsWorker_Service.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "Engine/Core/Json.h"

ENGINE_ENUM(OtherAnalyticsSystem::OtherAnalyticsEventType, AdvEvent_ScreenVisit, AdvEvent_FbPress,
            AdvEvent_CutsceneSkip, AdvEvent_EndChapter, AdvEvent_FreeCheckPoint, AdvEvent_UseBonusMaterials,
            AdvEvent_GameSessionTime, AdvEvent_CreateProfile, AdvEvent_GamepadUse, AdvEvent_MinigameSkip,
            AdvEvent_LongTouch, AdvEvent_Move2Finger, AdvEvent_UseScroll, AdvEvent_HintUse, AdvEvent_Achievement,
            AdvEvent_CollectedFigurines, AdvEvent_GameStart, AdvEvent_LockGameTime, AdvEvent_LoadDialogsTime,
            AdvEvent_GamepadClick, AdvEvent_ItemMismatch);

ENGINE_ENUM(OtherAnalyticsSystem::CustomParamsNames, AdvPar_SceneName, AdvPar_ChapterName, AdvPar_ChapterID,
            AdvPar_ProfileNum, AdvPar_LockGameTime, AdvPar_MediumWiFiSpeedId, AdvPar_MediumMobileSpeedId,
            AdvPar_DialogTime, AdvPar_HoMGActionName, AdvPar_HoMGLevelName, AdvPar_TargetName, AdvPar_ItemName,
            AdvPar_Achievement, AdvPar_Figurine, AdvPar_ZoneName);

namespace OtherAnalyticsSystem {
namespace {

using namespace Engine;

constexpr const char* kSettingsResource = "Analytics/OtherAnalyticSettings";
constexpr const char* kMarkerPrefix = "Analytics_";

struct AnalyticsState {
    std::optional<OtherAnalyticsSettings> settings;
    // Absent means not set up yet; an empty list means set up with nothing to report to.
    // IsInitialized answers true for the empty list as well.
    std::optional<std::vector<std::shared_ptr<IOtherAnalyticsWorker>>> analytics;
};

RunStatic<AnalyticsState> state;

/// Sets the marker unless it is set; answers whether it was.
bool TestAndSetMarker(const std::string& marker) {
    // Only the marker's existence counts, not its stored value.
    if (VX::Profile::IsGlobalVarExist(marker, /*bCommon=*/true)) return true;
    VX::Profile::SaveGlobalVar(marker, true, /*bCommon=*/true);
    return false;
}

} // namespace

Engine::StaticEvent<std::string> AnalyticInPoint::OnAnalyticsSended;

void AnalyticInPoint::Init() {
    LoadSettings();
    CreateAnalyticsWorker();
}

void AnalyticInPoint::LoadSettings() {
    // Cleared first, so a reload that finds nothing or fails to parse leaves no old settings
    // behind.
    state->settings.reset();
    const std::optional<std::string> text = Resources::LoadText(kSettingsResource);
    if (!text || text->empty()) return;
    try {
        state->settings = OtherAnalyticsSettings::Parse(*text);
    } catch (const JsonError& error) {
        Log::Error(fmt::format("{} cannot be read: {}", kSettingsResource, error.what()));
    }
}

void AnalyticInPoint::CreateAnalyticsWorker() {
    // Made once per run; should it be made again, the old workers must stop counting first.
    if (state->analytics) {
        for (const std::shared_ptr<IOtherAnalyticsWorker>& worker : *state->analytics) worker->Discard();
    }
    // Comes before the settings test, so the list exists even without settings. Workers added
    // through AddWorker are dropped here too.
    state->analytics.emplace();
    if (!state->settings) return;
    state->analytics->push_back(std::make_shared<OtherAnalyticsWorker_Service>(
        *state->settings, Callback<std::string>(&AnalyticsSendCallback)));
}

void AnalyticInPoint::OutsideEvent(OtherAnalyticsEventType eventType,
                                   const std::vector<AnalyticsParameter>& parameters) {
    OutsideEvent(static_cast<int32_t>(eventType), parameters);
}

void AnalyticInPoint::OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters) {
    if (!state->analytics) return;
    // A copy: a worker may add another.
    const std::vector<std::shared_ptr<IOtherAnalyticsWorker>> workers = *state->analytics;
    // The copy shares ownership, so a worker removed from the list during the loop still lives
    // until the loop ends.
    for (const std::shared_ptr<IOtherAnalyticsWorker>& worker : workers) worker->OutsideEvent(eventType, parameters);
}

void AnalyticInPoint::AnalyticsSendCallback(std::string name) { OnAnalyticsSended.Raise(name); }

bool AnalyticInPoint::IsAlreadyAdded(const std::string& key) { return TestAndSetMarker(kMarkerPrefix + key); }

bool AnalyticInPoint::IsAlreadyAdded(const std::string& prefix, const std::string& key) {
    // The key comes before the prefix, unlike in the parameter list: prefix "A" with key "B" gives
    // "Analytics_B_A". Markers already saved depend on this order; changing it would make old
    // events count as new. The one-argument form with key "B_A" reaches the same marker.
    return TestAndSetMarker(kMarkerPrefix + key + "_" + prefix);
}

const std::optional<OtherAnalyticsSettings>& AnalyticInPoint::Settings() { return state->settings; }

bool AnalyticInPoint::IsInitialized() { return state->analytics.has_value(); }

void AnalyticInPoint::AddWorker(std::shared_ptr<IOtherAnalyticsWorker> worker) {
    // Before Init this makes the list itself, but a later Init discards the worker and starts an
    // empty list.
    if (!state->analytics) state->analytics.emplace();
    state->analytics->push_back(std::move(worker));
}

} // namespace OtherAnalyticsSystem
