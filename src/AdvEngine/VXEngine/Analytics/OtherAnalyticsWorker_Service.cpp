/*
 * Builds the in-game analytics events around one shared sender and keeps them for the life of the
 * service. Events reach Custom in two ways: through what they subscribed to themselves, or through
 * OutsideEvent, which picks them by type number. Discard passes the end of listening on to each
 * event.
 */
#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsWorker_Service.h"

#include "AdvEngine/VXEngine/Analytics/AnalyticsSender_Service.h"
#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsEvents.h"
#include "AdvEngine/VXEngine/ContentPacks/AdditionalContent.h"
#include "AdvEngine/VXEngine/ContentPacks/AddressablesSettings.h"

namespace OtherAnalyticsSystem {
namespace {

// Null settings count as no packs. The constructor asks once, so packages listed later do not
// bring in the events that depend on this.
bool ContentPacksInUse() {
    const Engine::Ref<VX::AddressablesSettings> settings = VX::AdditionalContent::Settings();
    return settings && !settings->AddressablePackages.empty();
}

} // namespace

OtherAnalyticsWorker_Service::OtherAnalyticsWorker_Service(OtherAnalyticsSettings analyticsSettings,
                                                           Engine::Callback<std::string> analyticsSendCallback)
    : _analyticsSettings(std::move(analyticsSettings)) {
    auto sender = std::make_shared<AnalyticsSender_Service>(std::move(analyticsSendCallback));
    // The sender is started before the first Add, because an event may raise something as soon as
    // it is subscribed.
    sender->Start();
    _sender = sender;
    // Read from the member: the constructor's parameter has already been moved from.
    const OtherAnalyticsSettings& settings = _analyticsSettings;
    Add(std::make_shared<OtherAnalyticsEvent_ScreenVisit>(_sender, settings.ScreenVisitUsage));
    Add(std::make_shared<OtherAnalyticsEvent_FbPress>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_GameStart>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_CutsceneSkip>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_EndChapter>(_sender, settings.SceneToChapter));
    Add(std::make_shared<OtherAnalyticsEvent_FreeCheckPoint>(_sender, settings.LevelStartUsage));
    Add(std::make_shared<OtherAnalyticsEvent_UseBonusMaterials>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_GameSessionTime>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_CreateProfile>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_GamepadUse>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_MinigameSkip>(_sender, settings.ChapterLevelQuitUsageHomi,
                                                           settings.LevelQuitUsageHomi));
    Add(std::make_shared<OtherAnalyticsEvent_LongTouch>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_Move2Finger>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_UseScroll>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_HintUse>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_AchievementRecived>(_sender, settings.AchievementsPacks));
    Add(std::make_shared<OtherAnalyticsEvent_CollectedFigurines>(_sender, settings.FiguresPacks));
    Add(std::make_shared<OtherAnalyticsEvent_GamepadClick>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_ItemMismatch>(_sender));
    // Events added below this line exist only with content packs; one that is needed regardless
    // belongs above it.
    if (!ContentPacksInUse()) return;
    Add(std::make_shared<OtherAnalyticsEvent_LockGameTime>(_sender));
    Add(std::make_shared<OtherAnalyticsEvent_LoadDialogsTime>(_sender, settings.AnalyticsDialogsIds));
}

// Subscribing happens here and not in the event constructors because several events use
// enable_shared_from_this, which works only once a shared_ptr owns the object.
void OtherAnalyticsWorker_Service::Add(std::shared_ptr<BaseOtherAnalyticsEvent> event) {
    event->Subscribe();
    _analyticsEvents.push_back(std::move(event));
}

// The loop does not stop at the first match, so every event of that type gets the call, and a type
// nobody has is ignored. Parameters go through unchecked: their order and count are a matter
// between the caller and that event's Custom, for example [action, level] for
// OtherAnalyticsEvent_MinigameSkip.
void OtherAnalyticsWorker_Service::OutsideEvent(int32_t eventType, const std::vector<AnalyticsParameter>& parameters) {
    for (const std::shared_ptr<BaseOtherAnalyticsEvent>& event : _analyticsEvents) {
        if (event->EventType() == eventType) event->Custom(parameters);
    }
}

void OtherAnalyticsWorker_Service::Discard() {
    for (const std::shared_ptr<BaseOtherAnalyticsEvent>& event : _analyticsEvents) event->Discard();
}

} // namespace OtherAnalyticsSystem
