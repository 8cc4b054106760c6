/*
 * Turns game happenings and outside calls into analytics events, one class per kind. Custom checks
 * the parameters and sends; kinds that follow the game add listeners in Subscribe, remove them in
 * Discard, and mostly repack what they hear for their own Custom. Many kinds first ask
 * AnalyticInPoint about a marker and go out once for it, while CreateProfile, MinigameSkip,
 * HintUse and ItemMismatch are sent each time. The marker question comes last among the checks, so
 * that input which is turned down does not touch the marker.
 */
#include "AdvEngine/VXEngine/Analytics/OtherAnalyticsEvents.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Analytics/AnalyticsSender_Service.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Input/DropZone.h"
#include "AdvEngine/VXEngine/Input/GestureManager.h"
#include "AdvEngine/VXEngine/Input/vxInputManager.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

#include <fmt/format.h>

namespace OtherAnalyticsSystem {
namespace {

using namespace Engine;
using Type = OtherAnalyticsEventType;

// Compared with a collection's own name in CollectedPackItemEvent::OnItemCollected, so a differing
// spelling would silence the event.
constexpr const char* kAchievementsCollection = "Achievements";
constexpr const char* kFigurinesCollection = "Figurines";

// A missing root gives an empty name, which spares the scene listeners a null test.
std::string RootName(Ref<VX::RootObject> root) { return root ? root->Owner().Name() : std::string(); }

std::pair<std::string, AnalyticsValue> Param(CustomParamsNames name, AnalyticsValue value) {
    return {ParamName(name), std::move(value)};
}

/// The pack whose list holds the name first, in the settings' order.
std::optional<std::string> PackOf(const OrderedMap<std::vector<std::string>>& packs, const std::string& name) {
    return FirstKeyListing(packs, name);
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

} // namespace

// Once-only events without parameters.

OnceOnlyAnalyticsEvent::OnceOnlyAnalyticsEvent(OtherAnalyticsEventType type, std::shared_ptr<IAnalyticsSender> sender,
                                               std::string marker)
    : BaseOtherAnalyticsEvent(type, std::move(sender)), marker_(std::move(marker)) {}

// Parameters play no part here; the marker alone decides, so repeated calls are harmless to the
// count.
void OnceOnlyAnalyticsEvent::Custom(const std::vector<AnalyticsParameter>& /*parameters*/) {
    if (!AnalyticInPoint::IsAlreadyAdded(marker_)) Send();
}

// The markers that already begin with "Analytics_" end up with it twice; kept, as installations hold them so.
OtherAnalyticsEvent_FbPress::OtherAnalyticsEvent_FbPress(std::shared_ptr<IAnalyticsSender> sender)
    : OnceOnlyAnalyticsEvent(Type::AdvEvent_FbPress, std::move(sender), "Analytics_FbPress") {}

OtherAnalyticsEvent_GameStart::OtherAnalyticsEvent_GameStart(std::shared_ptr<IAnalyticsSender> sender)
    : OnceOnlyAnalyticsEvent(Type::AdvEvent_GameStart, std::move(sender), "Analytics_GameStart") {}

// The spelling of a marker has to stay: a changed one would not match what an installation has
// stored, and the event would be counted there again.
OtherAnalyticsEvent_LongTouch::OtherAnalyticsEvent_LongTouch(std::shared_ptr<IAnalyticsSender> sender)
    : OnceOnlyAnalyticsEvent(Type::AdvEvent_LongTouch, std::move(sender), "aevent_LongTouch") {}

OtherAnalyticsEvent_Move2Finger::OtherAnalyticsEvent_Move2Finger(std::shared_ptr<IAnalyticsSender> sender)
    : OnceOnlyAnalyticsEvent(Type::AdvEvent_Move2Finger, std::move(sender), "aevent_Move2Finger") {}

OtherAnalyticsEvent_UseScroll::OtherAnalyticsEvent_UseScroll(std::shared_ptr<IAnalyticsSender> sender)
    : OnceOnlyAnalyticsEvent(Type::AdvEvent_UseScroll, std::move(sender), "b_event_UseScroll") {}

// Screens and levels reached.

void LevelLoadAnalyticsEvent::Subscribe() {
    // shared_from_this needs an object already owned by a shared_ptr, so the subscription cannot
    // be made in the constructor.
    VX::ScenesLoader::OnGameLevelSceneLoad.Add(shared_from_this(), &LevelLoadAnalyticsEvent::OnLevelLoaded);
}

void LevelLoadAnalyticsEvent::Discard() {
    // Has to name the same object and method as Subscribe for the listener to be found.
    VX::ScenesLoader::OnGameLevelSceneLoad.Remove(shared_from_this(), &LevelLoadAnalyticsEvent::OnLevelLoaded);
}

// Wraps the scene name as the first parameter, so a loaded level and a call from outside pass the
// same checks in the derived Custom.
void LevelLoadAnalyticsEvent::OnLevelLoaded(Ref<VX::RootObject> root) { Custom({RootName(root)}); }

OtherAnalyticsEvent_ScreenVisit::OtherAnalyticsEvent_ScreenVisit(std::shared_ptr<IAnalyticsSender> sender,
                                                                 std::vector<std::string> screenNames)
    : LevelLoadAnalyticsEvent(Type::AdvEvent_ScreenVisit, std::move(sender)), _screenNames(std::move(screenNames)) {}

void OtherAnalyticsEvent_ScreenVisit::Custom(const std::vector<AnalyticsParameter>& parameters) {
    const std::optional<std::string> name = TextAt(parameters, 0);
    // The tests run left to right: a scene that is not listed is turned down before its marker is
    // looked at. The marker is the bare scene name.
    if (!name || !Contains(_screenNames, *name) || AnalyticInPoint::IsAlreadyAdded(*name)) return;
    Send({Param(CustomParamsNames::AdvPar_SceneName, *name)});
}

OtherAnalyticsEvent_EndChapter::OtherAnalyticsEvent_EndChapter(std::shared_ptr<IAnalyticsSender> sender,
                                                               OrderedMap<std::string> sceneToChapter)
    : LevelLoadAnalyticsEvent(Type::AdvEvent_EndChapter, std::move(sender)),
      _sceneToChapter(std::move(sceneToChapter)) {}

void OtherAnalyticsEvent_EndChapter::Custom(const std::vector<AnalyticsParameter>& parameters) {
    const std::optional<std::string> name = TextAt(parameters, 0);
    if (!name) return;
    // Looks the scene up by the first half of each pair; if a scene stood there twice, the earlier
    // entry would win.
    const auto found = std::ranges::find(_sceneToChapter, *name, &std::pair<std::string, std::string>::first);
    // A scene with an empty chapter name is treated like one that is not listed.
    if (found == _sceneToChapter.end() || found->second.empty()) return;
    // The marker belongs to the chapter and not to the scene, so several scenes leading to one
    // chapter still give a single event.
    if (AnalyticInPoint::IsAlreadyAdded("chapter", found->second)) return;
    Send({Param(CustomParamsNames::AdvPar_ChapterName, found->second)});
}

OtherAnalyticsEvent_FreeCheckPoint::OtherAnalyticsEvent_FreeCheckPoint(std::shared_ptr<IAnalyticsSender> sender,
                                                                       std::vector<std::string> screenNames)
    : LevelLoadAnalyticsEvent(Type::AdvEvent_FreeCheckPoint, std::move(sender)), _screenNames(std::move(screenNames)) {}

// Works like the screen visit, but sends the scene together with its place in the list, so the
// order of the list is part of what is reported.
void OtherAnalyticsEvent_FreeCheckPoint::Custom(const std::vector<AnalyticsParameter>& parameters) {
    const std::optional<std::string> name = TextAt(parameters, 0);
    if (!name) return;
    const auto found = std::ranges::find(_screenNames, *name);
    if (found == _screenNames.end() || AnalyticInPoint::IsAlreadyAdded(*name)) return;
    // Places count from 1: with the list "Intro", "Cave", the scene "Cave" is sent as "2. Cave".
    const auto place = found - _screenNames.begin() + 1;
    Send({Param(CustomParamsNames::AdvPar_SceneName, fmt::format("{}. {}", place, *name))});
}

// Events raised from outside with their values.

OtherAnalyticsEvent_CutsceneSkip::OtherAnalyticsEvent_CutsceneSkip(std::shared_ptr<IAnalyticsSender> sender)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_CutsceneSkip, std::move(sender)) {}

void OtherAnalyticsEvent_CutsceneSkip::Custom(const std::vector<AnalyticsParameter>& parameters) {
    const std::optional<std::string> name = TextAt(parameters, 0);
    // The prefix belongs to the marker alone; the event carries the plain name.
    if (!name || AnalyticInPoint::IsAlreadyAdded("Analytics_" + *name)) return;
    Send({Param(CustomParamsNames::AdvPar_SceneName, *name)});
}

OtherAnalyticsEvent_UseBonusMaterials::OtherAnalyticsEvent_UseBonusMaterials(std::shared_ptr<IAnalyticsSender> sender)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_UseBonusMaterials, std::move(sender)) {}

// The kind of material serves as the marker and is sent under the scene-name key, so each kind is
// counted once.
void OtherAnalyticsEvent_UseBonusMaterials::Custom(const std::vector<AnalyticsParameter>& parameters) {
    const std::optional<std::string> kind = TextAt(parameters, 0);
    if (!kind || AnalyticInPoint::IsAlreadyAdded(*kind)) return;
    Send({Param(CustomParamsNames::AdvPar_SceneName, *kind)});
}

OtherAnalyticsEvent_GameSessionTime::OtherAnalyticsEvent_GameSessionTime(std::shared_ptr<IAnalyticsSender> sender)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_GameSessionTime, std::move(sender)) {}

// Takes the chapter's scene and its seconds in the order AnalyticsTimeChecker passes them. The
// first time reported for a chapter stands, and later ones for it are dropped.
void OtherAnalyticsEvent_GameSessionTime::Custom(const std::vector<AnalyticsParameter>& parameters) {
    const std::optional<std::string> chapter = TextAt(parameters, 0);
    const std::optional<std::string> seconds = TextAt(parameters, 1);
    if (!chapter || !seconds || AnalyticInPoint::IsAlreadyAdded("GameSessionTime_" + *chapter)) return;
    // Chapter "Cave" with 60.5 seconds is sent as the single value "Cave-60.5".
    Send({Param(CustomParamsNames::AdvPar_ChapterID, *chapter + "-" + *seconds)});
}

OtherAnalyticsEvent_CreateProfile::OtherAnalyticsEvent_CreateProfile(std::shared_ptr<IAnalyticsSender> sender)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_CreateProfile, std::move(sender)) {}

// Accepts a 64-bit integer and nothing else; a number held as text or as a double is ignored.
// There is no marker, so each profile created is an event of its own.
void OtherAnalyticsEvent_CreateProfile::Custom(const std::vector<AnalyticsParameter>& parameters) {
    if (parameters.empty() || !std::holds_alternative<int64_t>(parameters[0])) return;
    Send({Param(CustomParamsNames::AdvPar_ProfileNum, std::get<int64_t>(parameters[0]))});
}

OtherAnalyticsEvent_LockGameTime::OtherAnalyticsEvent_LockGameTime(std::shared_ptr<IAnalyticsSender> sender)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_LockGameTime, std::move(sender)) {}

void OtherAnalyticsEvent_LockGameTime::Custom(const std::vector<AnalyticsParameter>& parameters) {
    // The size is tested first, so an array that is too short leaves the marker free for a
    // complete one.
    if (parameters.size() < 3 || AnalyticInPoint::IsAlreadyAdded("LockGameTime")) return;
    // The keys follow the order of the parameters AnalyticsLockedTimeChecker passes: total time,
    // WiFi average, mobile average. Changing one side without the other would put values under the
    // wrong keys.
    const CustomParamsNames keys[] = {CustomParamsNames::AdvPar_LockGameTime,
                                      CustomParamsNames::AdvPar_MediumWiFiSpeedId,
                                      CustomParamsNames::AdvPar_MediumMobileSpeedId};
    AnalyticsParameters sent;
    for (size_t index = 0; index < std::size(keys); ++index) {
        // A value without a text form goes out as an empty string, so the event carries all three
        // keys in any case. An array of 42.5, 3.25 and 1.5 puts 42.5 under AdvPar_LockGameTime.
        sent.push_back(Param(keys[index], TextAt(parameters, index).value_or("")));
    }
    Send(sent);
}

OtherAnalyticsEvent_LoadDialogsTime::OtherAnalyticsEvent_LoadDialogsTime(
    std::shared_ptr<IAnalyticsSender> sender, const std::vector<std::string>& analyticsDialogsIds)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_LoadDialogsTime, std::move(sender)),
      _analyticsDialogsIds(analyticsDialogsIds.begin(), analyticsDialogsIds.end()) {}

// One call can send several events, as every listed id in the table has its own marker and its own
// event. Anything but a table of dialog times is ignored.
void OtherAnalyticsEvent_LoadDialogsTime::Custom(const std::vector<AnalyticsParameter>& parameters) {
    if (parameters.empty() || !std::holds_alternative<DialogTimes>(parameters[0])) return;
    for (const auto& [id, seconds] : std::get<DialogTimes>(parameters[0])) {
        // An id that is not listed or was sent before is passed over, and the rest of the table is
        // still handled.
        if (!_analyticsDialogsIds.contains(id) || AnalyticInPoint::IsAlreadyAdded("DialogTime_" + id)) continue;
        // Id "Intro" with 12.5 seconds is sent as "Intro-12.5".
        Send({Param(CustomParamsNames::AdvPar_DialogTime, fmt::format("{}-{}", id, seconds))});
    }
}

OtherAnalyticsEvent_GamepadClick::OtherAnalyticsEvent_GamepadClick(std::shared_ptr<IAnalyticsSender> sender)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_GamepadClick, std::move(sender)) {}

void OtherAnalyticsEvent_GamepadClick::Custom(const std::vector<AnalyticsParameter>& parameters) {
    static const std::vector<std::string> kMoves = {"MoveBack", "MoveForward", "MoveRight", "MoveLeft"};
    const std::optional<std::string> action = TextAt(parameters, 0);
    // Other gamepad actions neither count nor send.
    if (!action || !Contains(kMoves, *action)) return;
    // Ten moves make a habit; only then is the gamepad counted as the way the player moves.
    if (_counter < 10) {
        // Counting from 0, calls one to ten end here; the eleventh finds 10 and goes on to the
        // marker.
        ++_counter;
        return;
    }
    if (!AnalyticInPoint::IsAlreadyAdded("a_event_GamepadClick")) Send();
}

// Events that follow the game.

OtherAnalyticsEvent_GamepadUse::OtherAnalyticsEvent_GamepadUse(std::shared_ptr<IAnalyticsSender> sender)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_GamepadUse, std::move(sender)) {}

void OtherAnalyticsEvent_GamepadUse::Custom(const std::vector<AnalyticsParameter>& parameters) {
    // The type is tested before std::get, which would throw on another type. An empty array or a
    // value that is not a bool counts as inactive.
    const bool active =
        !parameters.empty() && std::holds_alternative<bool>(parameters[0]) && std::get<bool>(parameters[0]);
    // A report that the gamepad went inactive does not reach the marker, so the first activation
    // can still be sent.
    if (active && !AnalyticInPoint::IsAlreadyAdded("OnGamepadActivated")) Send();
}

void OtherAnalyticsEvent_GamepadUse::Subscribe() {
    VX::vxInputManager::OnGamepadActivated.Add(shared_from_this(), &OtherAnalyticsEvent_GamepadUse::OnGamepadActivated);
}

void OtherAnalyticsEvent_GamepadUse::Discard() {
    VX::vxInputManager::OnGamepadActivated.Remove(shared_from_this(),
                                                  &OtherAnalyticsEvent_GamepadUse::OnGamepadActivated);
}

// Passes the flag on as the first parameter, the place where Custom looks for it.
void OtherAnalyticsEvent_GamepadUse::OnGamepadActivated(bool active) { Custom({active}); }

OtherAnalyticsEvent_MinigameSkip::OtherAnalyticsEvent_MinigameSkip(std::shared_ptr<IAnalyticsSender> sender,
                                                                   OrderedMap<std::vector<std::string>> screenNames,
                                                                   std::vector<std::string> quitScreen)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_MinigameSkip, std::move(sender)), _screenNames(std::move(screenNames)),
      _quitScreen(std::move(quitScreen)) {}

// An event raised from outside is sent directly and does not mark the level as finished, so
// unloading that level later can still report a quit.
void OtherAnalyticsEvent_MinigameSkip::Custom(const std::vector<AnalyticsParameter>& parameters) {
    const std::optional<std::string> action = TextAt(parameters, 0);
    const std::optional<std::string> level = TextAt(parameters, 1);
    if (action && level) SendFor(*action, *level);
}

// These listeners work as a group: loading enters a level in _hoMiGame, winning, skipping or
// finishing marks it, and unloading reads the mark. Every one added here needs its counterpart in
// Discard.
void OtherAnalyticsEvent_MinigameSkip::Subscribe() {
    const auto self = shared_from_this();
    VX::ScenesLoader::OnSceneLoad.Add(self, &OtherAnalyticsEvent_MinigameSkip::OnSceneLoaded);
    VX::ScenesLoader::OnGameLevelSceneUnload.Add(self, &OtherAnalyticsEvent_MinigameSkip::OnLevelUnloaded);
    Minigames::MinigameObserver::OnMinigameSkipHandler.Add(self, &OtherAnalyticsEvent_MinigameSkip::OnMinigameSkipped);
    Minigames::MinigameObserver::OnMinigameWinHandler.Add(self, &OtherAnalyticsEvent_MinigameSkip::OnMinigameWon);
    Adv::advHOObserver::OnHOFinishActionHanler.Add(self, &OtherAnalyticsEvent_MinigameSkip::OnHOFinished);
}

void OtherAnalyticsEvent_MinigameSkip::Discard() {
    const auto self = shared_from_this();
    VX::ScenesLoader::OnSceneLoad.Remove(self, &OtherAnalyticsEvent_MinigameSkip::OnSceneLoaded);
    VX::ScenesLoader::OnGameLevelSceneUnload.Remove(self, &OtherAnalyticsEvent_MinigameSkip::OnLevelUnloaded);
    Minigames::MinigameObserver::OnMinigameSkipHandler.Remove(self,
                                                              &OtherAnalyticsEvent_MinigameSkip::OnMinigameSkipped);
    Minigames::MinigameObserver::OnMinigameWinHandler.Remove(self, &OtherAnalyticsEvent_MinigameSkip::OnMinigameWon);
    Adv::advHOObserver::OnHOFinishActionHanler.Remove(self, &OtherAnalyticsEvent_MinigameSkip::OnHOFinished);
}

void OtherAnalyticsEvent_MinigameSkip::OnSceneLoaded(Ref<VX::RootObject> root) {
    const std::string name = RootName(root);
    // Levels that belong to a chapter are entered as not finished. try_emplace keeps an existing
    // entry, so a level already won or skipped stays marked when it is loaded again and does not
    // report a quit afterwards.
    if (FirstKeyListing(_screenNames, name)) _hoMiGame.try_emplace(name, false);
}

void OtherAnalyticsEvent_MinigameSkip::OnLevelUnloaded(Ref<VX::RootObject> root) {
    const auto found = _hoMiGame.find(RootName(root));
    // Needs a level that was entered and not finished. The entry stays as it is, so entering such
    // a level twice and leaving it both times gives two quits.
    if (found != _hoMiGame.end() && !found->second) SendFor("HoMi_Quit", found->first);
}

void OtherAnalyticsEvent_MinigameSkip::OnMinigameSkipped(std::string level) { Finish("HoMi_Skip", level); }

void OtherAnalyticsEvent_MinigameSkip::OnMinigameWon(std::string level) { Finish("HoMi_Finished", level); }

// A finished hidden-object scene is reported with the same action as a won minigame; the scene's
// name stands for the level.
void OtherAnalyticsEvent_MinigameSkip::OnHOFinished(Ref<Adv::advHOObserver> observer) {
    if (observer) Finish("HoMi_Finished", observer->SceneName());
}

void OtherAnalyticsEvent_MinigameSkip::Finish(const std::string& action, const std::string& level) {
    // A level won or skipped is not quit when it unloads.
    if (const auto found = _hoMiGame.find(level); found != _hoMiGame.end()) found->second = true;
    // Runs even when the level is not in the map, since SendFor decides by the chapter lists
    // alone.
    SendFor(action, level);
}

// The chapter is the first key whose list holds the level; a level in no list is not reported. No
// marker is involved, so repeated wins, skips and quits each send an event.
void OtherAnalyticsEvent_MinigameSkip::SendFor(const std::string& action, const std::string& level) {
    const std::optional<std::string> chapter = FirstKeyListing(_screenNames, level);
    if (!chapter) return;
    Send({Param(CustomParamsNames::AdvPar_HoMGActionName, action),
          Param(CustomParamsNames::AdvPar_HoMGLevelName, level),
          Param(CustomParamsNames::AdvPar_ChapterName, *chapter)});
}

OtherAnalyticsEvent_HintUse::OtherAnalyticsEvent_HintUse(std::shared_ptr<IAnalyticsSender> sender)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_HintUse, std::move(sender)) {}

// A ready list of parameters in first place is sent unchanged; with anything else the hint is
// still counted, without details.
void OtherAnalyticsEvent_HintUse::Custom(const std::vector<AnalyticsParameter>& parameters) {
    if (!parameters.empty() && std::holds_alternative<AnalyticsParameters>(parameters[0])) {
        return Send(std::get<AnalyticsParameters>(parameters[0]));
    }
    Send({});
}

void OtherAnalyticsEvent_HintUse::Subscribe() {
    Adv::advHintController::OnHint.Add(shared_from_this(), &OtherAnalyticsEvent_HintUse::OnHint);
}

void OtherAnalyticsEvent_HintUse::Discard() {
    Adv::advHintController::OnHint.Remove(shared_from_this(), &OtherAnalyticsEvent_HintUse::OnHint);
}

void OtherAnalyticsEvent_HintUse::OnHint(Ref<SceneObject> target, Ref<SceneObject> item, bool move) {
    // Hints that point to a move are not counted.
    if (move) return;
    AnalyticsParameters parameters;
    // A missing target or item leaves its key out instead of sending an empty value.
    if (target) parameters.push_back(Param(CustomParamsNames::AdvPar_TargetName, target->Name()));
    if (item) parameters.push_back(Param(CustomParamsNames::AdvPar_ItemName, item->Name()));
    // The whole list travels as one parameter, which Custom recognises by its type and unpacks.
    Custom({parameters});
}

// The kind carries what differs between the derived events: the collection to listen for, the
// marker's prefix and the key of the value sent.
CollectedPackItemEvent::CollectedPackItemEvent(OtherAnalyticsEventType type, Kind kind,
                                               std::shared_ptr<IAnalyticsSender> sender,
                                               OrderedMap<std::vector<std::string>> packs)
    : BaseOtherAnalyticsEvent(type, std::move(sender)), _kind(kind), _packs(std::move(packs)) {}

// Expects the pack first and the item second, but sends them the other way round. For figurines,
// pack "Pack1" and item "Owl" check the marker "Figurine_Owl" and send "Owl-Pack1".
void CollectedPackItemEvent::Custom(const std::vector<AnalyticsParameter>& parameters) {
    const std::optional<std::string> pack = TextAt(parameters, 0);
    const std::optional<std::string> name = TextAt(parameters, 1);
    // The marker leaves out the pack, so an item counts once even if it is later reported with
    // another pack.
    if (!pack || !name || AnalyticInPoint::IsAlreadyAdded(_kind.markerPrefix + *name)) return;
    Send({Param(_kind.parameter, *name + "-" + *pack)});
}

void CollectedPackItemEvent::Subscribe() {
    VX::Collection::OnItemCollectedBroadcast.Add(shared_from_this(), &CollectedPackItemEvent::OnItemCollected);
}

void CollectedPackItemEvent::Discard() {
    VX::Collection::OnItemCollectedBroadcast.Remove(shared_from_this(), &CollectedPackItemEvent::OnItemCollected);
}

void CollectedPackItemEvent::OnItemCollected(Ref<VX::Collection> collection, Ref<VX::CollectionItem> item) {
    // The broadcast is shared by the collections, so each event picks out its own by name;
    // otherwise a figurine could be taken for an achievement.
    if (!collection || !item || collection->CollectionName() != _kind.collection) return;
    // An item that no pack lists is not reported.
    if (const std::optional<std::string> pack = PackOf(_packs, item->ItemName())) Custom({*pack, item->ItemName()});
}

// The braces fill the kind in the order collection, marker prefix, parameter key. The prefix keeps
// an achievement and a figurine of the same name from sharing a marker.
OtherAnalyticsEvent_AchievementRecived::OtherAnalyticsEvent_AchievementRecived(
    std::shared_ptr<IAnalyticsSender> sender, OrderedMap<std::vector<std::string>> achievementsPacks)
    : CollectedPackItemEvent(Type::AdvEvent_Achievement,
                             {kAchievementsCollection, "Achievement_", CustomParamsNames::AdvPar_Achievement},
                             std::move(sender), std::move(achievementsPacks)) {}

OtherAnalyticsEvent_CollectedFigurines::OtherAnalyticsEvent_CollectedFigurines(
    std::shared_ptr<IAnalyticsSender> sender, OrderedMap<std::vector<std::string>> figuresPacks)
    : CollectedPackItemEvent(Type::AdvEvent_CollectedFigurines,
                             {kFigurinesCollection, "Figurine_", CustomParamsNames::AdvPar_Figurine}, std::move(sender),
                             std::move(figuresPacks)) {}

OtherAnalyticsEvent_ItemMismatch::OtherAnalyticsEvent_ItemMismatch(std::shared_ptr<IAnalyticsSender> sender)
    : BaseOtherAnalyticsEvent(Type::AdvEvent_ItemMismatch, std::move(sender)) {}

// Raising this event from outside has no effect; it is sent from OnWrongUse, which has the zone
// and the dragged object at hand.
void OtherAnalyticsEvent_ItemMismatch::Custom(const std::vector<AnalyticsParameter>& /*parameters*/) {}

void OtherAnalyticsEvent_ItemMismatch::Subscribe() {
    VX::GestureManager::OnWrongUse.Add(shared_from_this(), &OtherAnalyticsEvent_ItemMismatch::OnWrongUse);
}

void OtherAnalyticsEvent_ItemMismatch::Discard() {
    VX::GestureManager::OnWrongUse.Remove(shared_from_this(), &OtherAnalyticsEvent_ItemMismatch::OnWrongUse);
}

// Describes the mismatch by the scene and action of the zone and the name of the dragged object.
// Without a marker, each wrong use is sent.
void OtherAnalyticsEvent_ItemMismatch::OnWrongUse(Ref<VX::DropZone> zone, Ref<VX::DragableObject> dragged) {
    if (!zone || !dragged) return;
    const Ref<Adv::advActionMB> zoneAction = zone->Owner().GetComponent<Adv::advActionMB>();
    // A zone may lack the action component, or the component its action; either way there is no
    // scene or zone name to report, and the mismatch is skipped.
    const Ref<Adv::advAction> action = zoneAction ? zoneAction->Action() : nullptr;
    if (!action) return;
    Send({Param(CustomParamsNames::AdvPar_SceneName, action->SceneName()),
          Param(CustomParamsNames::AdvPar_ZoneName, action->ActionName()),
          Param(CustomParamsNames::AdvPar_ItemName, dragged->Owner().Name())});
}

} // namespace OtherAnalyticsSystem
