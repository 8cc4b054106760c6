/*
 * Drives the game unattended while the cheats ask for it, taking one hinted action at a time and
 * skipping cutscenes, minigames and hidden-object stages on the way. Cheat events wake or put to
 * sleep the owning object, and waking subscribes to the hint, level and action-finish events.
 * OnFrame is the loop: it performs a stored action, otherwise waits on the shared flags, tries the
 * skips and finally asks the map for a hint, whose answer comes back through HandleHint2. Level
 * starts, zoom closes and finished actions clear those flags through routines, which also run
 * automatic zones, collect items and take screenshots.
 */
#include "AdvEngine/VXEngine/Test/advAutoPlayOld.h"

#include "AdvEngine/ActionListCore/ActionListAsset.h"
#include "AdvEngine/ActionListCore/Steps/advActionCollectItem.h"
#include "AdvEngine/ActionListCore/advInteraction.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/AdventureEngine/GameplayMenu/advGameplayMenuManager.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/AdventureEngine/Map/advRecordActionsVideo.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/Input/PlayerCursor.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/Test/TestsManager.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Media/AudioSource.h"
#include "Engine/Services/Files/Folders.h"

ENGINE_TYPE(VX::advAutoPlayOld, Engine::Component, mTimeScaleManual);

namespace VX {
namespace {

/// The delay after a place starts or closes, and the pause after each start, before the time scale.
constexpr float StepDelay = 0.2f;
// Used after each pass of AutoExecuteActionsRoutine. Like StepDelay it is multiplied by the time
// scale, so at a scale of 4 the pause asked for is 0.4 s instead of 0.1.
constexpr float AutoActionsPause = 0.1f;

bool CheatOn(const char* name) {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    return cheats && cheats->GetCheatOn(name);
}

bool IsGameplayLocked() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsGameplayLocked();
}

void SetTestMode(bool on) {
    if (const Ref<GameManager> game = GameManager::Instance()) game->SetIsTestMode(on);
}

// The result is never empty, so callers may use back() without a check: "a_b_c" gives a, b, c, a
// name without underscores gives itself, and an empty name gives one empty part. Adjacent
// underscores yield an empty part between them.
std::vector<std::string> SplitAtUnderscores(const std::string& name) {
    std::vector<std::string> parts;
    size_t begin = 0;
    for (size_t end = name.find('_'); end != std::string::npos; end = name.find('_', begin)) {
        parts.push_back(name.substr(begin, end - begin));
        begin = end + 1;
    }
    parts.push_back(name.substr(begin));
    return parts;
}

std::string NameOf(const Ref<RootObject>& root) { return root ? root->Owner().Name() : std::string(); }

bool StaysInPlace(const Adv::advAction& action) { return !action.bMove() && !action.bMoveZoom(); }

// Dereferences the zone's action, so the caller must have checked that there is one, as
// FillZoneLists does.
bool IsAutomatic(const Adv::advActionMB& zone) { return zone.AutoExecute || zone.Action()->AutoExecute(); }

// The steps come from the asset only when the list is set to use one and it is present; otherwise
// the list's own steps are returned. The result is a reference into the list or its asset, so it
// must not outlive them.
const std::vector<Ref<Adv::Action>>& StepsOf(const Adv::advInteraction& list) {
    if (list.source == Adv::ActionListSource::AssetFile && list.assetFile) return list.assetFile->actions;
    return list.actions;
}

bool CollectsItem(const Adv::advActionMB& zone) {
    for (const Ref<Adv::advInteraction>& list : zone.Owner().GetComponents<Adv::advInteraction>()) {
        const std::vector<Ref<Adv::Action>>& steps = StepsOf(*list);
        if (std::ranges::any_of(steps,
                                [](const Ref<Adv::Action>& step) { return step.Is<Adv::advActionCollectItem>(); }))
            return true;
    }
    return false;
}

void SetMenuVisible(bool visible) {
    if (const Ref<Adv::advGameplayMenuManager> menu = Adv::advGameplayMenuManager::Instance())
        menu->SetMenuVisible(visible);
}

/// A zone that the automatic-actions routine still waits for.
bool IsPending(const Ref<Adv::advActionMB>& zone) {
    // A zone that is gone, has no action or cannot execute yet counts as not pending; otherwise it
    // would hold the run back for as long as it stayed that way.
    if (!zone) return false;
    const Ref<Adv::advAction> action = zone->Action();
    return action && action->CanExecute() && !action->IsExecuted();
}

/// Whether the zone lies below that scene's root.
bool IsUnder(const Ref<Adv::advActionMB>& zone, const Ref<RootObject>& root) {
    if (!zone || !root) return false;
    // The climb begins at the zone's own object, so a zone sitting directly on the root counts as
    // being under it.
    for (Ref<SceneObject> object = &zone->Owner(); object; object = object->Parent()) {
        if (object == &root->Owner()) return true;
    }
    return false;
}

} // namespace

// Made early by the start-up list, it listens for the cheats and sleeps until they call it.
void advAutoPlayOld::OnFirstFrame() {
    CheatsManager::OnCheat.Add(this, &advAutoPlayOld::HandleCheat);
    if (!bEnabled) Owner().SetActive(false);
}

void advAutoPlayOld::InnerDestroy() { CheatsManager::OnCheat.Remove(this, &advAutoPlayOld::HandleCheat); }

// The object is active for a moment when it is made; only a run takes the clock and the events.
void advAutoPlayOld::OnEnable() {
    // HandleCheat sets bEnabled before it activates the object; with the opposite order this check
    // would return early and the run would have no subscriptions.
    if (!bEnabled) return;
    Adv::advHintController::OnHint2.Add(this, &advAutoPlayOld::HandleHint2);
    GameManager::OnLevelActivated.Add(this, &advAutoPlayOld::HandleLevelActivated);
    GameManager::OnLevelDeactivated.Add(this, &advAutoPlayOld::HandleLevelDeactivated);
    Adv::advActionsManager::OnActionExecuteFinish.Add(this, &advAutoPlayOld::HandleActionExecuteFinish);
    if (!video) video = Owner().GetOrAddComponent<Adv::advRecordActionsVideo>();
    vxApplication::SetTimeScaleManual(mTimeScaleManual);
    // Remembers that this component changed the global time scale, so that OnDisable resets it to
    // 1 once and leaves it alone when no run had started.
    scaled_ = true;
}

void advAutoPlayOld::OnDisable() {
    Adv::advHintController::OnHint2.Remove(this, &advAutoPlayOld::HandleHint2);
    GameManager::OnLevelActivated.Remove(this, &advAutoPlayOld::HandleLevelActivated);
    GameManager::OnLevelDeactivated.Remove(this, &advAutoPlayOld::HandleLevelDeactivated);
    Adv::advActionsManager::OnActionExecuteFinish.Remove(this, &advAutoPlayOld::HandleActionExecuteFinish);
    if (std::exchange(scaled_, false)) vxApplication::SetTimeScaleManual(1);
}

void advAutoPlayOld::HandleCheat(std::string name, bool on) {
    // Both cheats handled below count only while the old auto-play cheat is on; without it the
    // event is ignored here.
    if (!CheatOn(CheatsManager::OldAutoPlayCheat)) return;
    if (name == CheatsManager::ScreenshotsPerLocationCheat) {
        bTakeScreenshots = on;
        return;
    }
    if (name != CheatsManager::AutoPlayCheat) return;
    if (!on) {
        bEnabled = false;
        SetTestMode(false);
        Owner().SetActive(false);
        return;
    }
    // Clears what a previous run may have left behind, since any of these flags would keep
    // IsWaiting true. bAutoActionsExecuted starts true because no automatic-actions routine has
    // been started yet that could set it.
    bWaitForLevelStart = false;
    ActionToExecute = nullptr;
    ActionIsExecuting = nullptr;
    bPause = false;
    bEnabled = true;
    bAutoActionsExecuted = true;
    SetTestMode(true);
    Owner().SetActive(true);
}

void advAutoPlayOld::HandleHint2(Ref<Adv::advActionMB> zone, Ref<Adv::advAction> action) {
    // Zones that execute by themselves are not taken as hint answers. An answer without a zone is
    // still accepted, and a null action simply leaves nothing to perform, so a later frame asks
    // again.
    if (zone && (zone->AutoExecute || zone->ExecuteAtStartup)) return;
    ActionToExecute = action;
}

void advAutoPlayOld::OnFrame() {
    if (Keyboard::WentDown(Key::Escape)) {
        if (const Ref<CheatsManager> cheats = CheatsManager::Instance())
            cheats->SetCheatOn(CheatsManager::AutoPlayCheat, false);
        return;
    }
    // Comes before the IsWaiting check, so a hint that has already arrived is performed even
    // during a pause.
    if (ActionToExecute) {
        // ActionIsExecuting must be set before Perform: HandleActionExecuteFinish clears it, and
        // if the action finished inside the call, a later assignment would leave it set and the
        // loop waiting.
        ActionIsExecuting = std::exchange(ActionToExecute, nullptr);
        // A move leads to another place, so the loop stays blocked until LevelStart, or the close
        // of a zoom, clears the flag.
        if (ActionIsExecuting->bMove()) bWaitForLevelStart = true;
        Perform(ActionIsExecuting);
        return;
    }
    if (IsWaiting()) return;
    if (SkipCutscene() || SkipMinigames() || SkipHOStages()) return;
    if (IsGameplayLocked()) return;
    if (const Ref<Adv::advMap> map = Adv::advMap::Instance()) map->Hint();
}

bool advAutoPlayOld::IsWaiting() const {
    // Each condition is released elsewhere: the action by its finish or a level change, the pause
    // by its routine, the automatic actions by theirs, and the level wait by LevelStart or
    // LevelClose.
    return ActionIsExecuting || bPause || !bAutoActionsExecuted || bWaitForLevelStart || (video && video->bInRecord) ||
           IsGameplayLocked();
}

bool advAutoPlayOld::SkipCutscene() const {
    for (const Ref<Adv::advCutscene>& cutscene : FindComponents<Adv::advCutscene>()) {
        if (cutscene->CutsceneEnded || cutscene->IsSkipped()) continue;
        // One cutscene is skipped per call; the caller ends its frame on true, so another one
        // still running is handled on a later frame.
        cutscene->CutsceneSkip();
        return true;
    }
    return false;
}

bool advAutoPlayOld::SkipMinigames() {
    bool skipped = false;
    // Iterates over a copy, because skipping may change the shared observer list during the loop.
    for (const Ref<Minigames::MinigameObserver>& observer :
         std::vector(Minigames::MinigameObserver::mObserversList())) {
        if (!observer || !observer->IsSkipAvailable()) continue;
        // The winning move is examined before Skip, while the observer is still known to be
        // intact. Only a win that moves to another place needs the wait for a level start.
        const Ref<Adv::advActionMB> win = observer->WinMoveAction;
        const bool moves = win && win->Action() && win->Action()->bMove();
        observer->Skip();
        if (moves) bWaitForLevelStart = true;
        skipped = true;
    }
    return skipped;
}

bool advAutoPlayOld::SkipHOStages() {
    bool skipped = false;
    for (const Ref<Adv::advHOObserver>& observer : FindComponents<Adv::advHOObserver>()) {
        if (!observer->IsSkipAvailable()) continue;
        observer->Skip();
        bWaitForLevelStart = true;
        skipped = true;
    }
    return skipped;
}

// Never taps: the action runs over the game logic, or is filmed when its zone's sound is to be checked.
void advAutoPlayOld::Perform(Ref<Adv::advAction> action) {
    bool record = false;
    if (CheatOn(CheatsManager::SoundCheckCheat) && StaysInPlace(*action)) {
        const Ref<Adv::advActionMB> zone = Adv::advActionsManager::GetActionMB(action, /*bIncludeDisabled=*/true);
        // Filming is chosen when no zone is found for the action, or when the zone needs a sound
        // but has no AudioSource. With no recorder the action runs directly.
        record = !zone || (zone->NeedSound() && !zone->Owner().GetComponent<AudioSource>());
    }
    if (record && video) {
        video->StartRoutine(video->RecordActionVideo(action));
        return;
    }
    action->OnExecuted();
}

// --- Places ---

void advAutoPlayOld::HandleLevelActivated(Ref<RootObject> root, bool zoom) {
    const Ref<TestsManager> tests = TestsManager::Instance();
    const float wait = tests && tests->IsCustomWaitTime() ? tests->GetWaitTime() : StepDelay;
    if (zoom) {
        CurrentZoom = root;
    } else {
        CurrentLevel = root;
        // A new location discards the zoom, so later screenshots are named after the location
        // alone.
        CurrentZoom = nullptr;
    }
    StartRoutine(LevelStart(wait * mTimeScaleManual));
}

void advAutoPlayOld::HandleLevelDeactivated(Ref<RootObject> root, bool zoom) { StartRoutine(LevelClose(root, zoom)); }

void advAutoPlayOld::FillZoneLists() {
    AutoExecuteActions.clear();
    AddExecuteActions.clear();
    for (const Ref<Adv::advActionMB>& zone : std::vector(Adv::advActionMB::mActionsMBList())) {
        // Inactive zones are left out, so the lists describe the place as it was when LevelStart
        // ran. The action check here also protects the calls below.
        if (!zone || !zone->Action() || !zone->IsActiveAndEnabled()) continue;
        if (IsAutomatic(*zone)) {
            AutoExecuteActions.push_back(zone);
        } else if (!zone->Action()->IsImportant() && CollectsItem(*zone)) {
            AddExecuteActions.push_back(zone);
        }
    }
}

Routine advAutoPlayOld::LevelStart(float delay) {
    co_await NextFrame();
    co_await Seconds(delay);
    bWaitForLevelStart = false;
    FillZoneLists();
    bAutoActionsExecuted = false;
    // Ends routines left from the previous place, including a Pause that would have cleared
    // bPause; the new Pause started below clears it instead. The new routines must therefore start
    // after this line, and this routine awaits nothing more afterwards.
    StopAllRoutines();
    ArrivalScreenshot();
    StartRoutine(AutoExecuteActionsRoutine());
    StartRoutine(Pause(StepDelay * mTimeScaleManual));
    ActionIsExecuting = nullptr;
}

// A location's close only lets the delay pass; a zoom's brings back the place under it.
Routine advAutoPlayOld::LevelClose(Ref<RootObject> zoom, bool isZoom) {
    co_await NextFrame();
    co_await Seconds(StepDelay * mTimeScaleManual);
    if (!isZoom) co_return;
    bWaitForLevelStart = false;
    // The lists are trimmed, not rebuilt: the closed zoom's zones go, and the remaining ones keep
    // being waited for or collected.
    std::erase_if(AutoExecuteActions, [&zoom](const Ref<Adv::advActionMB>& zone) { return IsUnder(zone, zoom); });
    std::erase_if(AddExecuteActions, [&zoom](const Ref<Adv::advActionMB>& zone) { return IsUnder(zone, zoom); });
    bAutoActionsExecuted = false;
    StopAllRoutines();
    ActionIsExecuting = nullptr;
    StartRoutine(AutoExecuteActionsRoutine());
    if (bTakeScreenshots) StartRoutine(Screenshot("Zoom-" + ZoomAction));
    co_await StartRoutine(Pause(StepDelay * mTimeScaleManual));
}

void advAutoPlayOld::HandleActionExecuteFinish(Ref<Adv::advAction> /*action*/) {
    bAutoActionsExecuted = false;
    // Moves are left out because ArrivalScreenshot pictures the new place. This has to precede the
    // reset of ActionIsExecuting, which supplies the picture's name.
    if (bTakeScreenshots && ActionIsExecuting && StaysInPlace(*ActionIsExecuting))
        StartRoutine(Screenshot(ActionIsExecuting->ActionName()));
    StartRoutine(AutoExecuteActionsRoutine());
    ActionIsExecuting = nullptr;
}

Routine advAutoPlayOld::AutoExecuteActionsRoutine() {
    bAutoActionsExecuted = false;
    co_await NextFrame();
    if (bTakeScreenshots) co_await NextFrame();
    while (std::ranges::any_of(AutoExecuteActions, IsPending)) co_await NextFrame();
    bAutoActionsExecuted = true;
    // The predicate also acts: a zone whose dependencies allow it is executed and dropped in the
    // same step, while the others stay listed for the next pass.
    std::erase_if(AddExecuteActions, [](const Ref<Adv::advActionMB>& zone) {
        if (!zone || !zone->DependencyCanExecute() || zone->Action()->IsExecuted()) return false;
        zone->Execute();
        return true;
    });
    StartRoutine(Pause(AutoActionsPause * mTimeScaleManual));
}

Routine advAutoPlayOld::Pause(float seconds) {
    // All pauses share this flag, so when two overlap, the one ending first lets the loop go on.
    bPause = true;
    co_await Seconds(seconds);
    bPause = false;
}

// --- Screenshots ---

void advAutoPlayOld::ArrivalScreenshot() {
    if (!bTakeScreenshots || !CurrentLevel) return;
    const std::string place = CurrentZoom ? NameOf(CurrentZoom) : NameOf(CurrentLevel);
    // Looking up a new place inserts false, and exchange returns that while storing true. The
    // first arrival therefore goes on to the picture, and the second one returns here.
    if (std::exchange(LocationsFirstScreenshot[place], true)) return;
    StartRoutine(Screenshot(""));
}

Routine advAutoPlayOld::Screenshot(std::string actionName) {
    if (!CurrentLevel) co_return;
    const std::string level = NameOf(CurrentLevel);
    const std::vector<std::string> parts = SplitAtUnderscores(level);
    if (parts.size() < 2) {
        Log::Error("Неверное имя для локации. Должно состоять из минимум 2х частей: " + level);
        co_return;
    }
    StartRoutine(Pause(0.001f));
    PlayerCursor::SetVisible(false, &Owner());
    co_await NextFrame();

    SetMenuVisible(false);
    ++LocationsScreensotCounter[parts[0] + "_" + parts[1]];
    // This number runs on across locations and goes into the file name, so it gives the order of
    // the pictures in a run; the counter above is kept per location.
    ++ScreenshotCounter;
    const std::filesystem::path file =
        Folders::Developer() / "ScreenShots" / (ScreenshotName(parts, actionName) + ".jpg");
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // The picture is whole only once the frame is drawn.
    co_await EndOfFrame();
    Screen::SaveCapture(file);
    // The cursor and menu stay hidden until the frame after the capture, and only then come back.
    co_await NextFrame();
    PlayerCursor::SetVisible(true, &Owner());
    SetMenuVisible(true);
}

// Folders by the location's first two name parts; then the place, the running number and the action.
std::string advAutoPlayOld::ScreenshotName(const std::vector<std::string>& location, const std::string& actionName) {
    std::string name = location[0] + "/" + location[1] + "/";
    if (CurrentZoom) {
        const std::vector<std::string> zoom = SplitAtUnderscores(NameOf(CurrentZoom));
        // For a zoom "a_cave_box" the place is "box"; a two-part name such as "zoom_box" gives its
        // last part.
        name += zoom.size() > 2 ? zoom[2] : zoom.back();
        // Kept for LevelClose, which adds it after "Zoom-" to name the picture taken once the zoom
        // has closed.
        ZoomAction = actionName;
    } else {
        name += location[1];
        if (location.size() == 3) name += "_" + location[2];
        ZoomAction.clear();
    }
    // Pads to four digits: location "a_cave_door", counter 7 and action "open" give
    // "a/cave/cave_door_0007_open". A third part is used only when the name has exactly three, and
    // Screenshot appends the extension.
    name += fmt::format("_{:04}", ScreenshotCounter);
    if (!actionName.empty()) name += "_" + actionName;
    return name;
}

} // namespace VX
