/*
 * Turns the finish events of minigames, AHOs, HOs, cutscenes and audio into profile records and
 * into two kinds of event, one raised on each counted completion and one only when the record is
 * new. The handlers drop runs that don't count, copy names and times into plain values, and then
 * choose by mode. Outside single-level mode the result is recorded at once; inside it, a routine
 * on the GameManager waits for the mode to end and then calls the same recording method. The
 * queries rebuild the record names used for writing, so suffixes and locations have to agree on
 * both sides.
 */
#include "AdvEngine/VXEngine/Utils/GameInfoManager.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/AudioPlayer/AudioPlayer.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/AdventureEngine/HO/advHOControllerBase.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/Minigames/AHO/AHOController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/TimeCounter/TimeCounter.h"

namespace VX {
namespace {

// Ends the record name of everything but audio: observer "Puzzle" in scene "Room" is saved as
// "Puzzle_Completed" at location "Room". Changing it would make completions already saved in
// profiles unknown to the queries.
constexpr std::string_view kCompleted = "_Completed";
// Joined without a separator, so audio "Theme" is saved as "ThemeListenedToEnd".
constexpr std::string_view kListenedToEnd = "ListenedToEnd";
// Cutscene and audio records use these fixed locations instead of a scene, so their names alone
// must tell them apart; two cutscenes with one name would share a record.
constexpr std::string_view kCutscenes = "Cutscenes";
constexpr std::string_view kAudioPlayer = "AudioPlayer";

bool RecordExists(const std::string& name, std::string_view location) {
    // Only the existence of the variable counts, not its value: a record saved as false would
    // still read as completed.
    return Profile::IsLocalVarExist(name, location);
}

/// Writes the record when it is new; answers whether it was.
bool WriteNewRecord(const std::string& name, std::string_view location) {
    // This early return is what limits the "Once" events to the first completion, since callers
    // raise them only after a true result.
    if (RecordExists(name, location)) return false;
    Profile::SaveLocalVar(name, true, location);
    return true;
}

bool IsTestMode() {
    const Ref<GameManager> manager = GameManager::Instance();
    // Without a GameManager the answer is false, so the normal rules for skipped content apply.
    return manager && manager->IsTestMode();
}

bool IsSingleLevelMode() {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->IsSingleLevelMode();
}

// A missing counter gives a time of 0, which listeners can't tell from a measured zero.
float TimeOf(Ref<TimeCounter> counter) { return counter ? counter->GetTime() : 0.0f; }

/// The name and scene name of the action bound to a zone; empty texts without one.
std::pair<std::string, std::string> BoundAction(Ref<Adv::advActionMB> zone) {
    // The zone and its action are tested separately, as a zone may exist with no action bound to
    // it.
    if (!zone || !zone->Action()) return {};
    return {zone->Action()->ActionName(), zone->Action()->SceneName()};
}

/// Waits while single-level mode is on, checking at once and then once a frame.
Wait WhileSingleLevelMode() {
    // The mode is looked up afresh at each check. If the GameManager is gone, the look-up gives
    // false and the wait ends.
    return While([] { return IsSingleLevelMode(); });
}

} // namespace

// Subscribing is a separate step because shared_from_this works only once a shared_ptr owns the
// object; called from the constructor it would throw std::bad_weak_ptr.
std::shared_ptr<GameInfoManager> GameInfoManager::Create() {
    std::shared_ptr<GameInfoManager> manager(new GameInfoManager());
    manager->Subscribe();
    return manager;
}

void GameInfoManager::Subscribe() {
    const std::shared_ptr<GameInfoManager> self = shared_from_this();
    Minigames::MinigameObserver::OnMinigameWinBroadcast.Add(self, &GameInfoManager::_OnMinigameFinish);
    Adv::advHOObserver::OnHOFinishActionHanler.Add(self, &GameInfoManager::OnHOFinish);
    Adv::advCutscene::OnCutsceneEndBroadcast.Add(self, &GameInfoManager::OnCutsceneEnd);
    Adv::AudioPlayer::OnAudioListenCompleted.Add(self, &GameInfoManager::OnAudioListenCompleted);
}

// Finish events.

void GameInfoManager::_OnMinigameFinish(Ref<Minigames::MinigameObserver> observer) {
    // Tested here for both branches, since OnMinigameFinish and OnAHOFinish use the observer
    // without a check of their own.
    if (!observer) return;
    if (observer->IsAHO()) {
        OnAHOFinish(observer);
    } else {
        OnMinigameFinish(observer);
    }
}

void GameInfoManager::OnMinigameFinish(Ref<Minigames::MinigameObserver> observer) {
    // A skipped minigame raises no event and leaves no record, except in test mode, where skipping
    // counts as winning.
    if (observer->bSkipped && !IsTestMode()) return;
    // Read now and passed on by value: in single-level mode the recording happens later, when the
    // observer may no longer exist.
    const float time = TimeOf(observer->mTimeCounter);
    if (IsSingleLevelMode()) {
        OnMinigameFinishedLate(observer->Name(), observer->SceneName(), observer->UsedInReplay, time);
    } else {
        OnMinigameFinished(observer->Name(), observer->SceneName(), observer->UsedInReplay, time);
    }
}

void GameInfoManager::OnAHOFinish(Ref<Minigames::MinigameObserver> observer) {
    const Ref<Minigames::AHOController> controller = observer->GetAHOController();
    // Using a hint forfeits the completion. Test mode makes no difference here, unlike for a
    // skipped minigame.
    if (!controller || controller->HintUsed()) return;
    const float time = TimeOf(observer->mTimeCounter);
    // The action is reduced to its two names at once, so the delayed path needs neither the zone
    // nor the action.
    auto [actionName, actionSceneName] = BoundAction(observer->MinigameAction);
    if (IsSingleLevelMode()) {
        OnAHOFinishedLate(observer->Name(), observer->SceneName(), std::move(actionName), std::move(actionSceneName),
                          observer->UsedInReplay, time);
    } else {
        OnAHOFinished(observer->Name(), observer->SceneName(), std::move(actionName), std::move(actionSceneName),
                      observer->UsedInReplay, time);
    }
}

void GameInfoManager::OnHOFinish(Ref<Adv::advHOObserver> observer) {
    // As with an AHO, a used hint means no event and no record; an observer without a game is
    // passed over too.
    if (!observer || !observer->game || observer->game->HintUsed()) return;
    const Ref<Adv::advHOControllerBase> controller = observer->game;
    const float time = TimeOf(controller->mTimeCounter);
    auto [actionName, actionSceneName] = BoundAction(observer->HOAction);
    if (IsSingleLevelMode()) {
        OnHOFinishedLate(observer->Name(), controller->Name(), observer->SceneName(), std::move(actionName),
                         std::move(actionSceneName), observer->UsedInReplay, time);
    } else {
        OnHOFinished(observer->Name(), controller->Name(), observer->SceneName(), std::move(actionName),
                     std::move(actionSceneName), observer->UsedInReplay, time);
    }
}

void GameInfoManager::OnCutsceneEnd(Ref<Adv::advCutscene> cutscene, bool isSkip) {
    // A skipped cutscene counts only in test mode.
    if ((isSkip && !IsTestMode()) || !cutscene) return;
    // A cutscene is known by the name of the scene its object belongs to, not by the object's own
    // name. IsCutsceneCompleted has to be asked with that same scene name.
    std::string cutsceneName = ScenesLoader::GetSceneName(&cutscene->Owner());
    if (IsSingleLevelMode()) {
        OnCutsceneFinishedLate(std::move(cutsceneName), cutscene->UsedInReplay);
    } else {
        OnCutsceneFinished(std::move(cutsceneName), cutscene->UsedInReplay);
    }
}

void GameInfoManager::OnAudioListenCompleted(std::string audioName) {
    // Nothing is filtered here, as the event stands for audio heard to the end; only the time of
    // recording depends on the mode.
    if (IsSingleLevelMode()) {
        OnAudioListenedToEndLate(std::move(audioName));
    } else {
        OnAudioListenedToEnd(std::move(audioName));
    }
}

// Recording.

void GameInfoManager::OnMinigameFinished(std::string observerName, std::string sceneName, bool usedInReplay,
                                         float time) {
    // Raised before the record is written, so on a first completion a listener that calls
    // IsMinigameCompleted still gets false. The "Once" event below comes after the write and would
    // get true.
    OnMinigameCompleted.Raise(observerName, sceneName, usedInReplay, time);
    if (!WriteNewRecord(observerName + std::string(kCompleted), sceneName)) return;
    OnMinigameCompletedOnce.Raise(observerName, sceneName, usedInReplay, time);
}

void GameInfoManager::OnAHOFinished(std::string observerName, std::string sceneName, std::string actionName,
                                    std::string actionSceneName, bool usedInReplay, float time) {
    OnAHOCompleted.Raise(observerName, sceneName, actionName, actionSceneName, usedInReplay, time);
    // Two records guard the "Once" event, and both must be new. If observers A and B share action
    // "Use", A writes "A_Completed" and "Use_Completed" and raises it; B then writes
    // "B_Completed", finds "Use_Completed" present and stops. A repeat of A stops at the first
    // check and never reaches the action record.
    if (!WriteNewRecord(observerName + std::string(kCompleted), sceneName)) return;
    if (!WriteNewRecord(actionName + std::string(kCompleted), actionSceneName)) return;
    OnAHOCompletedOnce.Raise(observerName, sceneName, actionName, actionSceneName, usedInReplay, time);
}

void GameInfoManager::OnHOFinished(std::string observerName, std::string controllerName, std::string sceneName,
                                   std::string actionName, std::string actionSceneName, bool usedInReplay, float time) {
    OnHOCompleted.Raise(observerName, controllerName, sceneName, actionName, actionSceneName, usedInReplay, time);
    // The record is keyed by the action alone, with no observer record as for an AHO. Several
    // observers bound to one action therefore share a single first completion.
    if (!WriteNewRecord(actionName + std::string(kCompleted), actionSceneName)) return;
    OnHOCompletedOnce.Raise(observerName, controllerName, sceneName, actionName, actionSceneName, usedInReplay, time);
}

void GameInfoManager::OnCutsceneFinished(std::string cutsceneName, bool usedInReplay) {
    OnCutsceneCompleted.Raise(cutsceneName, usedInReplay);
    // Replays raise the event above again but end here, because the record from the first viewing
    // exists.
    if (!WriteNewRecord(cutsceneName + std::string(kCompleted), kCutscenes)) return;
    OnCutsceneCompletedOnce.Raise(cutsceneName, usedInReplay);
}

void GameInfoManager::OnAudioListenedToEnd(std::string audioName) {
    OnAudioCompleted.Raise(audioName);
    if (!WriteNewRecord(audioName + std::string(kListenedToEnd), kAudioPlayer)) return;
    OnAudioCompletedOnce.Raise(audioName);
}

// Recording once the replay has ended, on the game-session manager.

namespace {
void StartOnGameManager(Routine routine) {
    // The routine runs on the GameManager and not on the object that finished, so it does not
    // depend on that object's scene. With no manager the routine is dropped and nothing gets
    // recorded.
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->StartRoutine(std::move(routine));
}
} // namespace

void GameInfoManager::OnMinigameFinishedLate(std::string observerName, std::string sceneName, bool usedInReplay,
                                             float time) {
    StartOnGameManager(
        OnMinigameFinishedLateCoroutine(std::move(observerName), std::move(sceneName), usedInReplay, time));
}

void GameInfoManager::OnAHOFinishedLate(std::string observerName, std::string sceneName, std::string actionName,
                                        std::string actionSceneName, bool usedInReplay, float time) {
    StartOnGameManager(OnAHOFinishedLateCoroutine(std::move(observerName), std::move(sceneName), std::move(actionName),
                                                  std::move(actionSceneName), usedInReplay, time));
}

void GameInfoManager::OnHOFinishedLate(std::string observerName, std::string controllerName, std::string sceneName,
                                       std::string actionName, std::string actionSceneName, bool usedInReplay,
                                       float time) {
    StartOnGameManager(OnHOFinishedLateCoroutine(std::move(observerName), std::move(controllerName),
                                                 std::move(sceneName), std::move(actionName),
                                                 std::move(actionSceneName), usedInReplay, time));
}

void GameInfoManager::OnCutsceneFinishedLate(std::string cutsceneName, bool usedInReplay) {
    StartOnGameManager(OnCutsceneFinishedLateCoroutine(std::move(cutsceneName), usedInReplay));
}

void GameInfoManager::OnAudioListenedToEndLate(std::string audioName) {
    StartOnGameManager(OnAudioListenedToEndCoroutine(std::move(audioName)));
}

// The strings are taken by value so that the coroutine frame owns them through the wait. Reference
// parameters would dangle, because the starting call returns long before the routine resumes.
Routine GameInfoManager::OnMinigameFinishedLateCoroutine(std::string observerName, std::string sceneName,
                                                         bool usedInReplay, float time) {
    co_await WhileSingleLevelMode();
    // Going through the normal recording method means both events are also held back until the
    // mode ends, and the first-completion check is made against the records as they stand then.
    OnMinigameFinished(observerName, sceneName, usedInReplay, time);
}

Routine GameInfoManager::OnAHOFinishedLateCoroutine(std::string observerName, std::string sceneName,
                                                    std::string actionName, std::string actionSceneName,
                                                    bool usedInReplay, float time) {
    co_await WhileSingleLevelMode();
    OnAHOFinished(observerName, sceneName, actionName, actionSceneName, usedInReplay, time);
}

Routine GameInfoManager::OnHOFinishedLateCoroutine(std::string observerName, std::string controllerName,
                                                   std::string sceneName, std::string actionName,
                                                   std::string actionSceneName, bool usedInReplay, float time) {
    co_await WhileSingleLevelMode();
    OnHOFinished(observerName, controllerName, sceneName, actionName, actionSceneName, usedInReplay, time);
}

Routine GameInfoManager::OnCutsceneFinishedLateCoroutine(std::string cutsceneName, bool usedInReplay) {
    co_await WhileSingleLevelMode();
    OnCutsceneFinished(cutsceneName, usedInReplay);
}

Routine GameInfoManager::OnAudioListenedToEndCoroutine(std::string audioName) {
    co_await WhileSingleLevelMode();
    // Audio finished several times during one replay starts a routine each time; the first to
    // resume writes the record, and the others raise only the repeatable event.
    OnAudioListenedToEnd(audioName);
}

// Queries.

bool GameInfoManager::IsMinigameCompleted(const std::string& observerName, const std::string& sceneName) {
    // Needs the observer's name, as that is what OnMinigameFinished builds the record from; an
    // action name would find nothing unless the two are equal.
    return RecordExists(observerName + std::string(kCompleted), sceneName);
}

bool GameInfoManager::IsAHOCompleted(const std::string& observerName, const std::string& sceneName) {
    return RecordExists(observerName + std::string(kCompleted), sceneName);
}

// Asks for the action's record, the second one OnAHOFinished writes, which has the same form as an
// HO record. The overload above asks for the observer's record instead.
bool GameInfoManager::IsAHOCompleted(const std::string& hoActionName) { return IsHOCompleted(hoActionName); }

bool GameInfoManager::IsHOCompleted(const std::string& hoActionName) {
    const Ref<Adv::advActionsManager> actions = Adv::advActionsManager::GetInstance();
    // The action supplies the scene name the record was saved under. An unknown action, or no
    // actions manager, gives false even if a record exists; the overload with a scene name avoids
    // this look-up.
    const Ref<Adv::advAction> action = actions ? actions->GetAction(hoActionName) : nullptr;
    return action && RecordExists(action->ActionName() + std::string(kCompleted), action->SceneName());
}

// The scene comes first here, while the two-name AHO query takes it second. Both parameters are
// strings, so swapped arguments compile and simply find no record.
bool GameInfoManager::IsHOCompleted(const std::string& sceneName, const std::string& hoActionName) {
    return RecordExists(hoActionName + std::string(kCompleted), sceneName);
}

bool GameInfoManager::IsCutsceneCompleted(const std::string& cutsceneName) {
    return RecordExists(cutsceneName + std::string(kCompleted), kCutscenes);
}

bool GameInfoManager::IsAudioCompleted(const std::string& audioName) {
    return RecordExists(audioName + std::string(kListenedToEnd), kAudioPlayer);
}

} // namespace VX
