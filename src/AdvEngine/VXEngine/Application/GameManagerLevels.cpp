// The state the session keeps for the rest of the game: the stack of active levels, the locks, difficulty and the
// replay of single levels.

#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RefObjects.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"

namespace VX {

namespace {

constexpr const char* kDifficultyKey = "GameDifficulty";
constexpr const char* kDifficultyMGKey = "GameDifficultyMG";

// Accepts 0 (Casual) to 2 (Expert) and refuses 3 or -1. This relies on the enum's values running
// from 0 without gaps and on NumDifficultyLevels growing with them.
bool IsValidDifficulty(int32_t value) { return value >= 0 && value < GameManager::NumDifficultyLevels; }

bool CheatOn(const char* name) {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    // Without a cheats manager every cheat counts as off.
    return cheats && cheats->GetCheatOn(name);
}

bool Contains(const std::vector<Ref<RootObject>>& levels, Ref<RootObject> level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

/// Roots that an unload-all left standing: live, and no unload of theirs under way.
bool StillStanding(Ref<RootObject> level) {
    if (!level || level->bClosing) return false;
    // Being alive is not enough: the scene loader must still list the root as loaded.
    return Contains(ScenesLoader::GetLoadedScenesByType(RootObject::SceneType::Any), level);
}

} // namespace

void GameManager::OnLevelLoad(Ref<RootObject> level) {
    if (level) LevelActivate(level, level->IsZoomWindow);
}

void GameManager::OnLevelUnload(Ref<RootObject> level) {
    // A level already taken off the stack, for instance by AllLevelsDeactivated, raises no second
    // deactivation.
    if (level && Contains(gameLevels, level)) LevelDeactivate(level, level->IsZoomWindow);
}

void GameManager::OnAllLevelsUnload() { AllLevelsDeactivated(); }

void GameManager::LevelActivate(Ref<RootObject> level, bool bZoom) {
    // The level itself is not paused under itself when it is shown again.
    for (const Ref<RootObject>& paused : std::vector(gameLevels)) {
        // The loop runs over a copy, since a handler of OnLevelPaused may change gameLevels.
        // Levels already paused are skipped, so each hears of its pause once.
        if (!paused || paused->bPaused || paused == level) continue;
        paused->bPaused = true;
        OnLevelPaused.Raise(paused, true);
    }
    // A level shown again keeps its place in the stack and is not entered twice.
    if (level && !Contains(gameLevels, level)) gameLevels.push_back(level);
    if (!bZoom) {
        if (const Ref<PlayerCursor> cursor = PlayerCursor::Instance()) cursor->ResetCursor();
    }
    // Comes before the event, so its handlers find the cheat's items already handed out.
    if (CheatOn(CheatsManager::ItemGrantingCheat)) AddImportantItems(level);
    OnLevelActivated.Raise(level, bZoom);
}

void GameManager::LevelDeactivate(Ref<RootObject> level, bool bZoom) {
    // Removed first, so that back() below is the level underneath. With the stack Room, Zoom,
    // closing Zoom brings back Room's menu with its stored inventory and mode, then announces
    // Zoom's end, and finally resumes Room.
    std::erase(gameLevels, level);
    if (!gameLevels.empty()) {
        const Ref<RootObject> last = gameLevels.back();
        const Ref<Adv::advGameplayMenuManager> menus = Adv::advGameplayMenuManager::Instance();
        if (const auto* menu = menus ? menus->GetLevelMenu(last) : nullptr) {
            menus->ShowGameplayMenu(menu->MenuName, last, /*forceReload=*/false, /*visible=*/true, menu->Inventory,
                                    menu->bHideInventory, menu->mode);
        }
    }
    OnLevelDeactivated.Raise(level, bZoom);
    // Asked for anew, because a handler of OnLevelDeactivated may have changed the stack.
    const Ref<RootObject> current = GetCurrentLevel();
    if (current && current->bPaused) {
        current->bPaused = false;
        OnLevelPaused.Raise(current, false);
    }
}

void GameManager::AllLevelsDeactivated() {
    // A level requested meanwhile may already have registered; it stays current.
    std::erase_if(gameLevels, [](const Ref<RootObject>& level) { return !StillStanding(level); });
    // Raised even when some levels were kept, so handlers must not take it to mean an empty stack.
    OnAllLevelsDeactivated.Raise();
}

Ref<RootObject> GameManager::GetCurrentLevel() {
    if (gameLevels.empty()) return nullptr;
    const Ref<RootObject> last = gameLevels.back();
    if (!last) {
        Log::Error("GameManager:: gameLevels[gameLevels.Count - 1] == null");
        // The destroyed entry stays in the stack, so each further call logs again and turns auto
        // play off again.
        if (const Ref<CheatsManager> cheats = CheatsManager::Instance())
            cheats->SetCheatOn(CheatsManager::AutoPlayCheat, false);
    }
    return last;
}

std::string GameManager::GetCurrentLevelName() {
    const Ref<RootObject> level = GetCurrentLevel();
    return level ? level->Name() : std::string();
}

std::string GameManager::GetCurrentChapterName() {
    const Ref<RootObject> level = GetCurrentLevel();
    return level ? GetChapterName(level->Name()) : std::string();
}

std::string GameManager::GetChapterName(const std::string& levelName) {
    // "Ch1_Room" gives "Ch1". Without a "_" find answers npos, and substr then returns the whole
    // name.
    return levelName.substr(0, levelName.find('_'));
}

// Locks are held in the name of an object, so the unlock must pass the same go. Neither the cached
// state nor the event changes here; both follow at the next UpdateLockGameplay.
void GameManager::SetGameplayLocked(bool bLock, Ref<SceneObject> go, bool bHideCursor) {
    if (bLock) {
        RefLockGameplay->Add(go);
    } else {
        RefLockGameplay->Remove(go);
    }
    // The cursor is touched only when asked, so a lock that hid it must be released with
    // bHideCursor set too, or the cursor is not shown again.
    if (bHideCursor) PlayerCursor::SetVisible(!bLock, go);
}

bool GameManager::IsGameplayLocked() {
    // Brings the cached state up to date first, so this query can itself raise OnLockGameplay.
    UpdateLockGameplay();
    return _isGameplayLocked;
}

void GameManager::UpdateLockGameplay() {
    const bool locked = RefLockGameplay->Count() > 0;
    if (locked == _isGameplayLocked) return;
    // Stored before the event, so a handler that calls IsGameplayLocked finds no difference and
    // does not raise the event again. A lock taken and released between two updates is never
    // announced.
    _isGameplayLocked = locked;
    OnLockGameplay.Raise(locked);
}

void GameManager::LockGameplayForAWhile(float lockTimeInSec, bool HideCursor) {
    // Timed locks are held in the name of the manager's own object.
    StartRoutine(LockGameplayForSecondsRoutine(lockTimeInSec, &Owner(), HideCursor));
}

Routine GameManager::LockGameplayForSecondsRoutine(float secs, Ref<SceneObject> obj, bool hideCursor) {
    SetGameplayLocked(true, obj, hideCursor);
    co_await Seconds(secs);
    SetGameplayLocked(false, obj, hideCursor);
}

void GameManager::LockGameAll(bool bLock, Ref<SceneObject> go) {
    // The pause is requested in the manager's name, the gameplay lock in that of go.
    vxApplication::SetPause(this, bLock);
    SetGameplayLocked(bLock, go);
}

void GameManager::SetLockMove(bool lock) {
    // Locks are counted, so two locks need two unlocks before movement is free.
    _refLockMove += lock ? 1 : -1;
    if (_refLockMove < 0) Log::Error("_refLockMove = " + std::to_string(_refLockMove));
}

void GameManager::LockButtonsForAWhile(float lockTimeInSec) {
    if (ButtonsLocked) {
        // The longer time wins: with 1 second left, a request for 3 sets 3 and one for 0.5 changes
        // nothing. The running routine reads this counter, so no second routine is started.
        ButtonsLockCounter = std::max(ButtonsLockCounter, lockTimeInSec);
        return;
    }
    ButtonsLocked = true;
    ButtonsLockCounter = lockTimeInSec;
    StartRoutine(ButtonsLockRoutine());
}

Routine GameManager::ButtonsLockRoutine() {
    OnButtonsLocked.Raise(true);
    // The time starts to count after this frame, so even a request for 0 seconds locks the buttons
    // until the next one.
    co_await NextFrame();
    while (ButtonsLockCounter > 0) {
        ButtonsLockCounter -= Time::Delta();
        co_await NextFrame();
    }
    // Cleared before the event, so a handler that locks the buttons again starts a new routine
    // instead of extending the one that is ending.
    ButtonsLocked = false;
    OnButtonsLocked.Raise(false);
}

GameManager::GameDifficulty GameManager::ReadDifficulty(const char* key, bool minigame) {
    const bool stored = Profile::IsGlobalVarExist(key, false);
    const int32_t value = stored ? Profile::LoadGlobalVar<int32_t>(key, false) : 0;
    // The 0 used for a missing value would itself be a valid Casual, so stored has to be tested as
    // well.
    if (stored && IsValidDifficulty(value)) return static_cast<GameDifficulty>(value);
    // Reading can thus write to the profile and raise the difficulty event.
    StoreDifficulty(key, minigame, DifficultyDefault);
    return DifficultyDefault;
}

void GameManager::StoreDifficulty(const char* key, bool minigame, GameDifficulty difficulty) {
    // Read before the save overwrites it. The event follows even when the old and new values are
    // equal.
    const GameDifficulty previous = Profile::IsGlobalVarExist(key, false)
                                        ? static_cast<GameDifficulty>(Profile::LoadGlobalVar<int32_t>(key, false))
                                        : DifficultyDefault;
    Profile::SaveGlobalVar(key, static_cast<int32_t>(difficulty), false);
    (minigame ? OnDifficultyMGChanged : OnDifficultyChanged).Raise(difficulty, previous);
}

GameManager::GameDifficulty GameManager::GetDifficulty() { return ReadDifficulty(kDifficultyKey, false); }
GameManager::GameDifficulty GameManager::GetDifficultyMG() { return ReadDifficulty(kDifficultyMGKey, true); }
void GameManager::SetDifficulty(GameDifficulty difficulty) { StoreDifficulty(kDifficultyKey, false, difficulty); }
void GameManager::SetDifficultyMG(GameDifficulty difficulty) { StoreDifficulty(kDifficultyMGKey, true, difficulty); }

namespace {

GameManager::GameDifficulty ReadDifficultyOf(const char* key, ProfileData& data) {
    const ProfileValue* stored = data.ProfileVars.Find(key);
    // The kind is compared with that of a sample int32_t before As is called, so a value stored as
    // another kind is replaced by the default.
    if (stored && stored->GetKind() == ProfileValue(int32_t{}).GetKind() && IsValidDifficulty(stored->As<int32_t>())) {
        return static_cast<GameManager::GameDifficulty>(stored->As<int32_t>());
    }
    // The repair goes into the given data only; unlike StoreDifficulty, it raises no event.
    data.ProfileVars.Set(key, static_cast<int32_t>(GameManager::DifficultyDefault));
    return GameManager::DifficultyDefault;
}

} // namespace

GameManager::GameDifficulty GameManager::GetDifficulty(ProfileData& data) {
    return ReadDifficultyOf(kDifficultyKey, data);
}
GameManager::GameDifficulty GameManager::GetDifficultyMG(ProfileData& data) {
    return ReadDifficultyOf(kDifficultyMGKey, data);
}
void GameManager::SetDifficulty(GameDifficulty difficulty, ProfileData& data) {
    data.ProfileVars.Set(kDifficultyKey, static_cast<int32_t>(difficulty));
}
void GameManager::SetDifficultyMG(GameDifficulty difficulty, ProfileData& data) {
    data.ProfileVars.Set(kDifficultyMGKey, static_cast<int32_t>(difficulty));
}

void GameManager::SetIsSingleLevelMode(bool singleLevel) {
    // Both values are read before the profile mode changes and written back after it, so a replay
    // starts with the difficulty in force until then. On leaving the replay nothing is carried
    // back.
    const GameDifficulty difficulty = GetDifficulty();
    const GameDifficulty difficultyMG = GetDifficultyMG();
    SingleLevelMode = singleLevel;
    Profile::SetTempProfileMode(singleLevel);
    ScenesInSingleLevelMode.clear();
    if (singleLevel) {
        SetDifficulty(difficulty);
        SetDifficultyMG(difficultyMG);
    }
    // Comes last, so handlers see the new mode, an empty scene list and the difficulty already
    // set.
    OnSingleLevelModeChanged.Raise(singleLevel);
}

bool GameManager::IsMoveFromSingleLevel(const std::string& moveToName) const {
    // Outside a replay no move counts as leaving it. Just after the mode is switched on the list
    // is empty, so any name counts as outside until the replay's scenes are entered.
    return SingleLevelMode && std::ranges::find(ScenesInSingleLevelMode, moveToName) == ScenesInSingleLevelMode.end();
}

} // namespace VX
