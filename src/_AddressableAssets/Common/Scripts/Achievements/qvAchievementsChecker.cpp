/*
 * Turns game events into achievements and keeps the profile records they are judged by. Handlers
 * attached in OnEnable store counters and the act, hint and exit flags. Some earn at once, while
 * results that need a finished story wait until the main menu loads and MainMenuCheck reads the
 * records back. Awards pass through Earn or AddProgress, which do nothing in a game without
 * achievements. A separate routine adds up active play time, steered by a flag that scene changes
 * set and an idle counter that input resets.
 */
#include "_AddressableAssets/Common/Scripts/Achievements/qvAchievementsChecker.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/VXEngine/Achievements/Achievement.h"
#include "AdvEngine/VXEngine/Achievements/Achievements.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/Input/Gamepad/GamepadCursorController.h"
#include "AdvEngine/VXEngine/Input/TouchManager.h"
#include "AdvEngine/VXEngine/Input/vxInputTouchEventsProvider.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesManagementContainer.h"
#include "AdvEngine/VXEngine/Utils/GameInfoManager.h"
#include "_AddressableAssets/Common/Scripts/qvCollections.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/Resources.h"

#include <fmt/format.h>

ENGINE_TYPE(QV1::qvAchievementsChecker, Engine::Component);

namespace QV1 {

// Interface scenes that still count as play. OnSceneChanged compares whole names, so an interface
// scene missing from this list stops the play-time clock while it is the last one loaded.
const std::vector<std::string> qvAchievementsChecker::IncludedInterfaceScenes{
    "Diary_Admissions", "Diary_BonusMaterials", "Diary_FactsFromMainMenu", "Diary_Gate",  "Diary_Intro",
    "Diary_Mothers",    "Diary_Sisters",        "Map_Admissions",          "Map_Mothers", "Map_Sisters"};

namespace {

// The scope under which cutscene results are stored; OnCutsceneEnd writes and MainMenuCheck reads
// with the same one, or the credits would not be found.
constexpr const char* kCutscenes = "Cutscenes";
/// Act 3 counts towards the hint-free acts once per profile, not at every later visit to the main menu.
constexpr const char* kAct3WithoutHintCounted = "_Act_WithoutHint_Act3_Counted_";

// The trailing false means not common to all profiles, so each profile keeps its own flags.
bool GlobalBool(const char* name) { return Profile::LoadGlobalVar<bool>(name, false); }
void SetGlobalBool(const char* name, bool value) { Profile::SaveGlobalVar(name, value, false); }

// One variable per act, such as _HintUsed_Act_2 for act 2. OnHint writes it and the hint-free
// checks read it, so both must build the name here.
std::string HintUsedVar(int act) { return fmt::format("_HintUsed_Act_{}", act); }
bool HintUsedInAct(int act) { return Profile::LoadGlobalVar<bool>(HintUsedVar(act), false); }

// While this cheat is on, hints and skipped cutscenes are not recorded, and SetCurrentAct collects
// a few facts by itself. A missing manager counts as off.
bool PlayThroughCheatOn() {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    return cheats && cheats->GetCheatOn(CheatsManager::AutoPlayCheat);
}

bool SingleLevelMode() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsSingleLevelMode();
}

/// Adds one to a counter of the profile and answers the new value.
int Increment(const char* name) {
    const int value = Profile::LoadGlobalVar<int>(name, false) + 1;
    Profile::SaveGlobalVar(name, value, false);
    return value;
}

/// Earns the first of the names at 1, the second at `several` and the third at `all`, each only past the one before.
void EarnTiers(int count, const char* first, const char* several, int severalCount, const char* all, int allCount) {
    // If several were 5 and all were 10, a count of 4 would earn the first name, 5 to 9 the first
    // two, and 10 all three. Lower tiers are earned again on each call, so a tier missed earlier
    // is caught up at the next count.
    if (count < 1) return;
    qvAchievementsChecker::Earn(first);
    if (count < severalCount) return;
    qvAchievementsChecker::Earn(several);
    if (count >= allCount) qvAchievementsChecker::Earn(all);
}

// Items with notifications off never hold a collection back. A collection with no items counts as
// complete, a null one does not.
bool AllNotifiedCollected(const Ref<Collection>& collection) {
    if (!collection) return false;
    return std::ranges::all_of(collection->GetAllItems(), [](const Ref<CollectionItem>& item) {
        return !item->NotificationEnabled() || item->Collected();
    });
}

// Both ends are included: 17 to 20 checks the four items Diary_Mothers_1_17 to Diary_Mothers_1_20
// and stops at the first one missing.
bool RangeCollected(const Ref<Collection>& collection, int from, int to) {
    if (!collection) return false;
    for (int index = from; index <= to; ++index) {
        if (!collection->IsItemCollected(fmt::format("Diary_Mothers_1_{}", index))) return false;
    }
    return true;
}

/// The game's achievements; none, without complaint, in a story that has none.
Ref<Achievements> AchievementsOfTheGame() {
    const Ref<References> references = AdvGame::GetReferences();
    return references && references->achievements() ? Achievements::GetInstance() : nullptr;
}

// A missing link anywhere, from the references down to the action, answers false, so MainMenuCheck
// treats that part of the story as unfinished.
bool ActionExecuted(const std::string& sceneName, const std::string& actionName) {
    const Ref<References> references = AdvGame::GetReferences();
    const Ref<advActionsManager> actions = references ? references->actionsManager() : nullptr;
    const Ref<advAction> action = actions ? actions->GetAction(sceneName, actionName) : nullptr;
    return action && action->GetExecuted();
}

void CollectFact(const Ref<Collection>& collection, const std::string& name) {
    if (collection) collection->SetItemCollected(name, true);
}

} // namespace

void qvAchievementsChecker::Earn(const std::string& name, bool showNotification) {
    if (const Ref<Achievements> achievements = AchievementsOfTheGame()) {
        // The collection asks whether to hide the notification, the opposite of this method's
        // parameter, hence the negation.
        achievements->SetItemCollected(name, true, /*dontShowNotification=*/!showNotification, /*isDone=*/false);
    }
}

void qvAchievementsChecker::AddProgress(const std::string& name) {
    if (const Ref<Achievements> achievements = AchievementsOfTheGame()) achievements->AddItemProgressValue(name, 1);
}

int qvAchievementsChecker::CurrentAct() const { return Profile::LoadGlobalVar<int>("_CurrentAct_", false); }

void qvAchievementsChecker::SetCurrentAct(int act) {
    // Setting the same act again must do nothing, or ActEnded would add the hint-free progress a
    // second time.
    if (act == CurrentAct()) return;
    Profile::SaveGlobalVar("_CurrentAct_", act, false);
    // Only the act right before the new one is ended: entering act 3 ends act 2, and entering act
    // 1 ends none. A jump from 1 to 3 therefore never judges act 1.
    if (act - 1 > 0) ActEnded(act - 1);
    if (act == 4) {
        // From here on TrackExit writes the bonus flag in place of the main one. The exit flag is
        // cleared after the started flag is set, so the chapter begins with no exit on record.
        SetGameStartedBonus(true);
        SetWasExitBonus(false);
        Profile::SaveGlobalVar("Bonus_version", version, false);
        if (PlayThroughCheatOn()) {
            for (const char* fact : {"Diary_Admissions_1_9", "Diary_Admissions_1_10", "Diary_Admissions_1_11"}) {
                CollectFact(FactsCollection(4), fact);
            }
        }
    }
    if (act == 3 && PlayThroughCheatOn()) CollectFact(FactsCollection(3), "Diary_Mothers_1_19");
}

bool qvAchievementsChecker::GameStarted() const { return GlobalBool("_GameStarted_"); }
// The flag only goes up: true is stored whatever the argument, as in the bonus setter below.
void qvAchievementsChecker::SetGameStarted(bool /*started*/) { SetGlobalBool("_GameStarted_", true); }
bool qvAchievementsChecker::WasExit() const { return GlobalBool("_WasExit_"); }
void qvAchievementsChecker::SetWasExit(bool exit) { SetGlobalBool("_WasExit_", exit); }
bool qvAchievementsChecker::GameStartedBonus() const { return GlobalBool("_GameStartedBonus_"); }
void qvAchievementsChecker::SetGameStartedBonus(bool /*started*/) { SetGlobalBool("_GameStartedBonus_", true); }
bool qvAchievementsChecker::WasExitBonus() const { return GlobalBool("_WasExitBonus_"); }
void qvAchievementsChecker::SetWasExitBonus(bool exit) { SetGlobalBool("_WasExitBonus_", exit); }

void qvAchievementsChecker::OnCreate() {
    if (const Ref<SceneObject> prefab = Resources::Load<SceneObject>("CollectionsList")) {
        // The list is created under this owner. Without it FactsCollection answers null, and every
        // check for complete facts then fails quietly.
        collectionsList = Instantiate(prefab, &Owner())->GetComponent<qvCollections>();
    } else {
        Log::Error("Could't load resource: CollectionsList", this);
    }
    // A game already marked as started when this object is created means that the player left it
    // and came back.
    TrackExit();
}

void qvAchievementsChecker::OnFirstFrame() { StartRoutine(PlayTimeRoutine()); }

// Each subscription here has its counterpart in OnDisable; a handler added to one must be added to
// the other, or it would outlive the component's enabled time or be attached twice.
void qvAchievementsChecker::OnEnable() {
    ScenesLoader::OnSceneLoad.Add(this, &qvAchievementsChecker::OnSceneLoaded);
    Collection::OnItemCollectedBroadcast.Add(this, &qvAchievementsChecker::OnItemCollected);
    advCutscene::OnCutsceneSkipBroadcast.Add(this, &qvAchievementsChecker::OnCutsceneSkip);
    advCutscene::OnCutsceneEndBroadcast.Add(this, &qvAchievementsChecker::OnCutsceneEnd);
    advHintController::OnHint.Add(this, &qvAchievementsChecker::OnHint);
    advActionsManager::OnActionExecute.Add(this, &qvAchievementsChecker::OnActionExecute);
    Profile::OnProfileUpdate.Add(this, &qvAchievementsChecker::OnProfileUpdate);
    // Profiles load after the start-up singletons: a profile loaded (again) is where an exit shows.
    Profile::OnProfileSelected.Add(this, &qvAchievementsChecker::OnProfileSelected);
    GameInfoManager::OnMinigameCompletedOnce.Add(this, &qvAchievementsChecker::OnMinigameCompletedOnce);
    GameInfoManager::OnMinigameCompleted.Add(this, &qvAchievementsChecker::OnMinigameCompleted);
    GameInfoManager::OnAHOCompletedOnce.Add(this, &qvAchievementsChecker::OnAHOCompletedOnce);
    GameInfoManager::OnAHOCompleted.Add(this, &qvAchievementsChecker::OnAHOCompleted);
    GameInfoManager::OnHOCompletedOnce.Add(this, &qvAchievementsChecker::OnHOCompletedOnce);
    GameInfoManager::OnHOCompleted.Add(this, &qvAchievementsChecker::OnHOCompleted);
    // The provider is kept in a field so that OnDisable removes the handler from the same object
    // it was added to.
    touches_ = TouchManager::TouchEventsProvider();
    if (touches_) touches_->OnSimpleTouch.Add(this, &qvAchievementsChecker::OnSimpleTouch);
    GamepadCursorController::OnGampadCursorMove.Add(this, &qvAchievementsChecker::OnGamepadCursorMove);
    // Scene loading has two handlers: OnSceneLoaded looks for the main menu, while this one works
    // out again whether the time counts as play.
    ScenesLoader::OnSceneLoad.Add(this, &qvAchievementsChecker::OnSceneChanged);
    ScenesLoader::OnSceneUnload.Add(this, &qvAchievementsChecker::OnSceneChanged);
}

void qvAchievementsChecker::OnDisable() {
    ScenesLoader::OnSceneLoad.Remove(this, &qvAchievementsChecker::OnSceneLoaded);
    Collection::OnItemCollectedBroadcast.Remove(this, &qvAchievementsChecker::OnItemCollected);
    advCutscene::OnCutsceneSkipBroadcast.Remove(this, &qvAchievementsChecker::OnCutsceneSkip);
    advCutscene::OnCutsceneEndBroadcast.Remove(this, &qvAchievementsChecker::OnCutsceneEnd);
    advHintController::OnHint.Remove(this, &qvAchievementsChecker::OnHint);
    advActionsManager::OnActionExecute.Remove(this, &qvAchievementsChecker::OnActionExecute);
    Profile::OnProfileUpdate.Remove(this, &qvAchievementsChecker::OnProfileUpdate);
    Profile::OnProfileSelected.Remove(this, &qvAchievementsChecker::OnProfileSelected);
    GameInfoManager::OnMinigameCompletedOnce.Remove(this, &qvAchievementsChecker::OnMinigameCompletedOnce);
    GameInfoManager::OnMinigameCompleted.Remove(this, &qvAchievementsChecker::OnMinigameCompleted);
    GameInfoManager::OnAHOCompletedOnce.Remove(this, &qvAchievementsChecker::OnAHOCompletedOnce);
    GameInfoManager::OnAHOCompleted.Remove(this, &qvAchievementsChecker::OnAHOCompleted);
    GameInfoManager::OnHOCompletedOnce.Remove(this, &qvAchievementsChecker::OnHOCompletedOnce);
    GameInfoManager::OnHOCompleted.Remove(this, &qvAchievementsChecker::OnHOCompleted);
    if (touches_) touches_->OnSimpleTouch.Remove(this, &qvAchievementsChecker::OnSimpleTouch);
    GamepadCursorController::OnGampadCursorMove.Remove(this, &qvAchievementsChecker::OnGamepadCursorMove);
    ScenesLoader::OnSceneLoad.Remove(this, &qvAchievementsChecker::OnSceneChanged);
    ScenesLoader::OnSceneUnload.Remove(this, &qvAchievementsChecker::OnSceneChanged);
    // A last look at the time already counted, before the component stops.
    CheckNonStop();
}

// --- Counting rules ---

void qvAchievementsChecker::CountHOFirstCompletion(bool usedInReplay) {
    // A completion without this flag counts towards nothing, neither here nor in CountHOTime.
    if (!usedInReplay) return;
    EarnTiers(Increment("CompletedHOCount"), "HO_WithoutHint", "HO_WithoutHint_Several", HOCountSeveral,
              "HO_WithoutHint_All", HOCountAll);
}

void qvAchievementsChecker::CountHOTime(const std::string& actionName, const std::string& actionSceneName,
                                        bool usedInReplay, float time) {
    // The mark is made of the action's name and stored under its scene, so equal action names in
    // different scenes count separately.
    const std::string counted = actionName + "_CompletedHOTime";
    // A time equal to the limit still counts. A slow completion leaves no mark, so a faster one
    // later can still count, but once marked, the same action adds nothing more.
    if (time > HOCompleteTime || !usedInReplay || Profile::IsLocalVarExist(counted, actionSceneName)) return;
    Profile::SaveLocalVar(counted, true, actionSceneName);
    EarnTiers(Increment("CompletedHOTimeCount"), "HO_FinishTime", "HO_FinishTime_Several", HOCountSeveral,
              "HO_FinishTime_All", HOCountAll);
}

void qvAchievementsChecker::OnHOCompletedOnce(std::string, std::string, std::string, std::string, std::string,
                                              bool usedInReplay, float) {
    CountHOFirstCompletion(usedInReplay);
}

void qvAchievementsChecker::OnHOCompleted(std::string, std::string, std::string, std::string actionName,
                                          std::string actionSceneName, bool usedInReplay, float time) {
    CountHOTime(actionName, actionSceneName, usedInReplay, time);
}

// These events carry one argument fewer than the HO ones but feed the same two counters, so the
// tiers cover both kinds together.
void qvAchievementsChecker::OnAHOCompletedOnce(std::string, std::string, std::string, std::string, bool usedInReplay,
                                               float) {
    CountHOFirstCompletion(usedInReplay);
}

void qvAchievementsChecker::OnAHOCompleted(std::string, std::string, std::string actionName,
                                           std::string actionSceneName, bool usedInReplay, float time) {
    CountHOTime(actionName, actionSceneName, usedInReplay, time);
}

void qvAchievementsChecker::OnMinigameCompletedOnce(std::string, std::string, bool usedInReplay, float) {
    if (!usedInReplay) return;
    // Minigames have their own counter and limits, apart from the HO ones.
    EarnTiers(Increment("CompletedMinigamesCount"), "PZ_WithoutSkip", "PZ_WithoutSkip_Several", MinigamesCountSeveral,
              "PZ_WithoutSkip_All", MinigamesCountAll);
}

// --- Acts, hints and finishes ---

void qvAchievementsChecker::ActEnded(int act) {
    // Act 3 is left out although SetCurrentAct(4) calls this with 3: its hint-free result is
    // judged in MainMenuCheck, which guards against counting it twice.
    if ((act == 1 || act == 2) && !HintUsedInAct(act)) {
        Earn("Act_WithoutHint");
        AddProgress("Act_WithoutHint_Several");
        AddProgress("Act_WithoutHint_All");
    }
    // Facts are judged apart from hints, so an act played with hints can still earn this.
    if ((act == 1 || act == 2) && ActFactsComplete(act)) Earn("AllFactsAct");
}

void qvAchievementsChecker::OnHint(Ref<SceneObject> /*target*/, Ref<SceneObject> /*item*/, bool /*bMove*/) {
    if (PlayThroughCheatOn()) return;
    // The hint is charged to the act stored at this moment, and nothing in this class takes the
    // mark back.
    Profile::SaveGlobalVar(HintUsedVar(CurrentAct()), true, false);
}

void qvAchievementsChecker::OnActionExecute(Ref<advAction> action) {
    if (!action || action->ActionName() != "FinishMainGame") return;
    const Ref<GameManager> game = GameManager::Instance();
    // The difficulty is read at the moment the story finishes and kept as a flag, because
    // MainMenuCheck runs later, when the setting may have changed.
    if (game && game->GetDifficulty() == GameManager::GameDifficulty::Expert) {
        SetGlobalBool("MainGameExpertFinished", true);
    }
}

void qvAchievementsChecker::OnProfileUpdate() { TrackExit(); }

void qvAchievementsChecker::OnProfileSelected(std::string /*profileName*/) { TrackExit(); }

void qvAchievementsChecker::TrackExit() {
    // Once the bonus chapter has started only its own flag is written, so the main story's exit
    // record stays as it was at that point.
    if (GameStartedBonus()) {
        SetWasExitBonus(true);
    } else if (GameStarted() && !WasExit()) {
        SetWasExit(true);
    }
}

// --- Collected items and facts ---

Ref<Collection> qvAchievementsChecker::FactsCollection(int act) const {
    if (!collectionsList) return nullptr;
    // Acts 2 and 3 share one collection, which is why ActFactsComplete splits it by item number;
    // anything above 3 is the bonus chapter.
    if (act <= 1) return collectionsList->Sisters_Facts;
    if (act <= 3) return collectionsList->Mothers_Facts;
    return collectionsList->Admissions_Facts;
}

bool qvAchievementsChecker::ActFactsComplete(int act) const {
    switch (act) {
    case 1: return AllNotifiedCollected(FactsCollection(1));
    // Act 2 owns items 1 to 16 of the shared collection and act 3 items 17 to 20. Facts added to
    // either act need these limits moved.
    case 2: return RangeCollected(FactsCollection(2), 1, 16);
    case 3: return RangeCollected(FactsCollection(3), 17, 20);
    default: return false;
    }
}

bool qvAchievementsChecker::BonusFactsComplete() const { return AllNotifiedCollected(FactsCollection(4)); }

void qvAchievementsChecker::CheckFactAchievements() {
    // Act 1 alone earns nothing here; ActEnded judges it when act 2 begins. The award for the
    // whole game needs all three acts.
    if (ActFactsComplete(2) || ActFactsComplete(3)) Earn("AllFactsAct");
    if (ActFactsComplete(1) && ActFactsComplete(2) && ActFactsComplete(3)) Earn("AllFactsGame");
}

void qvAchievementsChecker::OnItemCollected(Ref<Collection> collection, Ref<CollectionItem> item) {
    // The empty name for a null collection matches none of the branches below.
    const std::string& name = collection ? collection->CollectionName() : std::string();
    const bool notified = item && item->NotificationEnabled();
    if (name == "Figurines") {
        Earn("OneCollectible");
        // One figurine moves both goals by one step; how many steps each needs is set with the
        // achievements, not here.
        AddProgress("HalfTheCollectibles");
        AddProgress("AllCollectibles");
    } else if ((name == "SistersFacts" || name == "MothersFacts") && notified) {
        Earn("Fact");
    } else if (name == "Admissions_Facts" && notified) {
        Earn("Fact");
        // The bonus goal grows by one with each notified fact; MainMenuCheck can also earn it
        // outright once the collection is complete.
        AddProgress("AllFactsBonus");
    }
    CheckFactAchievements();
}

// --- Cutscenes ---

void qvAchievementsChecker::OnCutsceneSkip(Ref<advCutscene> cutscene) {
    // Skips made by the automatic play-through are not the player's, so they leave no record.
    if (!cutscene || PlayThroughCheatOn()) return;
    Profile::SaveLocalVar(cutscene->Owner().Root()->Name() + "_Skipped", true, kCutscenes);
    Profile::SaveLocalVar("Cutscenes_Skipped", true, kCutscenes);
}

void qvAchievementsChecker::OnCutsceneEnd(Ref<advCutscene> cutscene, bool isSkip) {
    if (!cutscene) return;
    // The stored value is the skip flag: true means skipped, false means seen to the end.
    // Main_Credits thus leaves Main_Credits_Ended, and a later showing overwrites it.
    Profile::SaveLocalVar(cutscene->Owner().Root()->Name() + "_Ended", isSkip, kCutscenes);
}

// --- Main menu ---

void qvAchievementsChecker::OnSceneLoaded(Ref<RootObject> root) {
    if (root && root->Owner().Name() == "MainMenu") StartRoutine(MainMenuCheckRoutine());
}

Routine qvAchievementsChecker::MainMenuCheckRoutine() {
    // The check waits one frame after the menu's load event and does not run inside it.
    co_await NextFrame();
    MainMenuCheck();
}

void qvAchievementsChecker::MainMenuCheck() {
    if (ActionExecuted("Mothers_Table", "FinishMainGame")) {
        if (!HintUsedInAct(3)) {
            // Earned on each visit, which needs no guard, unlike the progress steps below, which
            // would add up with every return to the menu.
            Earn("Act_WithoutHint");
            if (!GlobalBool(kAct3WithoutHintCounted)) {
                SetGlobalBool(kAct3WithoutHintCounted, true);
                AddProgress("Act_WithoutHint_Several");
                AddProgress("Act_WithoutHint_All");
            }
        }
        // With no exit on record the whole story was played in one go, so both time awards are
        // granted as well, whatever timeCounter says, and without their notifications.
        if (!WasExit()) {
            Earn("NonStop_All");
            Earn("NonStop_Time1", /*showNotification=*/false);
            Earn("NonStop_Time2", /*showNotification=*/false);
        }
        CheckFactAchievements();
        Earn("FinishMainGame");
        if (GlobalBool("MainGameExpertFinished")) Earn("FinishMainGameExpert");
    }
    if (ActionExecuted("Admissions_Left_Corridor", "FinishBonusChapter")) {
        // Act 4 is the bonus chapter, the number SetCurrentAct starts it with.
        if (!HintUsedInAct(4)) Earn("Act_WithoutHint_Bonus");
        if (!Profile::IsGlobalVarExist("Bonus_version", false) || !WasExitBonus()) Earn("NonStop_Bonus");
        Earn("FinishBonusChapter");
        if (BonusFactsComplete()) Earn("AllFactsBonus");
    }
    // Both tests are needed: the variable must exist, meaning that the credits have ended at least
    // once, and must hold false, meaning that the last showing was not skipped.
    if (Profile::IsLocalVarExist("Main_Credits_Ended", kCutscenes) &&
        !Profile::LoadLocalVar<bool>("Main_Credits_Ended", kCutscenes)) {
        Earn("WatchCredits");
    }
    CheckFactAchievements();
    // Runs last, so that awards earned above already count towards the final one.
    CheckAllAchievements();
}

void qvAchievementsChecker::CheckAllAchievements() {
    const Ref<Achievements> achievements = AchievementsOfTheGame();
    if (!achievements) return;
    for (const Ref<CollectionItem>& item : achievements->GetAllItems()) {
        if (item->IsGroup()) {
            const std::vector<Ref<CollectionItem>>& members = item->ItemsInGroup();
            // A group counts as done only when each member is present and collected; one gap ends
            // the whole check without an award.
            if (!std::ranges::all_of(members, [](const Ref<CollectionItem>& m) { return m && m->Collected(); })) return;
            continue;
        }
        const Ref<Achievement> achievement = item.As<Achievement>();
        // The final award is passed over, or it would wait for itself. Achievements not used on
        // the platform and items of other types do not hold it back either.
        if (!achievement || achievement->ItemName() == Achievements::ALL_ACHIEVEMENTS ||
            !achievement->IsPlatformUse()) {
            continue;
        }
        if (!achievement->Collected()) return;
    }
    // Reached only when no item made the loop return.
    Earn(Achievements::ALL_ACHIEVEMENTS);
}

// --- Play time ---

void qvAchievementsChecker::OnSceneChanged(Ref<RootObject> /*root*/) {
    // Play time is off unless the last loaded scene turns it on below; an empty list or a null
    // last entry leaves it off.
    gameplayMode = false;
    const std::vector<Ref<RootObject>>& scenes = ScenesManagementContainer::LoadedScenes();
    if (scenes.empty() || !scenes.back()) return;
    const Ref<RootObject> last = scenes.back();
    switch (last->sceneType) {
    case RootObject::SceneType::GameLevel:
    case RootObject::SceneType::Cutscene: gameplayMode = true; break;
    case RootObject::SceneType::Interface:
        // A listed diary or map opened over a level keeps the clock running, while any other
        // interface scene stops it until the next scene change.
        gameplayMode =
            std::ranges::find(IncludedInterfaceScenes, last->Owner().Name()) != IncludedInterfaceScenes.end();
        break;
    default: break;
    }
}

// Cursor movement and touches both count as a sign of the player and restart the idle allowance.
void qvAchievementsChecker::OnGamepadCursorMove() { idleCounter = 0; }

void qvAchievementsChecker::OnSimpleTouch(Vec2, Vec2, int) { idleCounter = 0; }

Routine qvAchievementsChecker::PlayTimeRoutine() {
    for (;;) {
        const double began = Time::UnscaledNow();
        co_await Seconds(1);
        // The real time that passed is measured, because the routine may resume later than the
        // second it asked for; a wait of 1.02 seconds adds 1.02.
        const float tick = static_cast<float>(Time::UnscaledNow() - began);
        // Outside play neither counter moves, so time spent in a menu uses up none of the idle
        // allowance.
        if (!gameplayMode) continue;
        // Idle time also grows while the game stands still, as the test for a moving clock comes
        // only afterwards.
        idleCounter += tick;
        // Time counts while the game clock moves and the last input is recent enough. Past the
        // limit the total stands still but is kept, and the next input lets it go on.
        if (Time::Delta() > 0 && idleCounter <= IdleTimeMax) {
            timeCounter += tick;
            CheckNonStop();
        }
    }
}

void qvAchievementsChecker::CheckNonStop() {
    // Time spent in single-level mode earns nothing here, though the routine still adds it to the
    // total.
    if (SingleLevelMode()) return;
    // The limits are in seconds: 10800 is three hours and 3600 is one. At three hours the one-hour
    // award is earned too, without a notification, so it cannot be left behind.
    if (timeCounter >= 10800) {
        Earn("NonStop_Time1", /*showNotification=*/false);
        Earn("NonStop_Time2");
    } else if (timeCounter >= 3600) {
        Earn("NonStop_Time1", /*showNotification=*/false);
    }
}

} // namespace QV1
