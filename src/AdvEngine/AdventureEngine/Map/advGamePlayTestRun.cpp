// The play-through of advGamePlayTest: it advances saved progress along the logic graph without playing the scenes.
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "AdvEngine/AdventureEngine/Walktrough/WalktroughGenerator.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "Engine/Services/Files/Files.h"
#include "Engine/Services/Files/Folders.h"

#include <deque>
#include <fmt/format.h>

namespace Adv {
namespace {

// Limits the passes over automatic actions between two actions found by the search; the 101st pass
// counts as a loop.
constexpr int MaxAutoActionsInARow = 100;
// Limits how many scenes CheckAutoActions walks back along MoveFrom.
constexpr int MaxRecursion = 100;
/// Follow-ups nest no deeper than this; deeper means they name each other.
constexpr int MaxFollowUpDepth = 100;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

// With no manager nothing counts as needed, so a used item is taken away at once.
bool IsItemStillNeeded(const Ref<advInventoryItem>& item) {
    const Ref<advActionsManager> manager = advActionsManager::GetInstance();
    return manager && manager->IsItemNeeded(item);
}

std::vector<std::string> InitialLocations() {
    const Ref<advAdventureParams> params = vxApplication::AdventureParams();
    return params ? params->InitialLocations : std::vector<std::string>{};
}

std::string LastLevel() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return {};
    return game->LastLevelName().value_or("");
}

Wait WaitFor(const Routine& routine) { return routine.IsDone() ? Wait() : Wait(routine); }

} // namespace

void advGamePlayTest::StartTest(std::shared_ptr<advGamePlayTest> test) {
    if (test) test->RunTest();
}

// A stored level selects the initial location that leads to it; if none does, there is no run, not
// even from the first location. After any early return OnTestEnded stays uncalled and IsFinished
// stays false.
void advGamePlayTest::RunTest() {
    Initialize();
    const std::vector<std::string> starts = InitialLocations();
    if (starts.empty()) return;
    LogicScene* start = FindScene(starts.front());
    if (const std::string last = LastLevel(); !last.empty()) start = FindStartingScene(last);
    if (!start) return;
    const Ref<GameManager> game = GameManager::Instance();
    if (game) game->StartRoutine(RunTestRoutine(start));
}

std::shared_ptr<advGamePlayTest> advGamePlayTest::GenerateWalktrough() {
    auto test = std::make_shared<advGamePlayTest>();
    test->isWalktrough = true;
    // Attached before the start, so the generator's callbacks are in place when the run begins.
    WalktroughGenerator::Attach(*test);
    StartTest(test);
    return test;
}

// Only raises the flags; the routine leaves its loop at its next check. OnTestEnded is still
// called, and outside walkthrough mode the game then starts from the point reached.
void advGamePlayTest::TerminateTest() {
    stopOnAtion = true;
    bStopRewind = true;
}

// Turns the requested names into ones the run can stop on. An unknown name is logged and dropped.
// A move action is replaced by a stop on its target scene, so the run carries out the move and
// halts on arrival, while other actions halt the run before they execute.
void advGamePlayTest::PrepareStopLists() {
    std::vector<std::string> kept;
    for (const std::string& name : stopOnActionName) {
        const auto found = actionsByName.find(stopOnActionScene + name);
        if (found == actionsByName.end()) {
            Log::Error("Не получается найти Action: " + name);
            continue;
        }
        if (found->second->bMove()) {
            stopOnSceneName.push_back(found->second->MoveToSceneName());
            continue;
        }
        kept.push_back(name);
    }
    stopOnActionName = std::move(kept);
}

// Breadth-first walk from each initial location in turn, following links whether or not their
// actions can run now. The first location to reach the level wins.
advGamePlayTest::LogicScene* advGamePlayTest::FindStartingScene(const std::string& lastLevel) {
    // Clears marks of earlier walks. The marks here are 0 and -1, while search stamps count up
    // from 1, so they cannot clash.
    for (auto& [name, scene] : Scenes) scene->Vizited = 0;
    for (const std::string& startName : InitialLocations()) {
        LogicScene* start = FindScene(startName);
        if (!start) {
            Log::Error("Не получается найти стартовую сцену: " + startName);
            continue;
        }
        std::deque<LogicScene*> queue{start};
        while (!queue.empty()) {
            LogicScene* node = queue.front();
            queue.pop_front();
            // A scene can be queued twice before its first visit. The marks also last across start
            // locations, so a later one skips what an earlier one covered.
            if (node->Vizited == -1) continue;
            node->Vizited = -1;
            if (node->Name == lastLevel) return start;
            for (const SceneMove& move : node->Neighbours)
                if (move.MoveToScene->Vizited == 0) queue.push_back(move.MoveToScene);
        }
    }
    Log::Error("Не получается найти стартовую сцену для текущей сцены: " + lastLevel);
    return nullptr;
}

// Resumes at the stored level only if some action of the start scene has been executed; otherwise
// the run begins at the start scene itself.
advGamePlayTest::LogicScene* advGamePlayTest::ChooseStartingScene(LogicScene* start) {
    const std::string last = LastLevel();
    if (last.empty()) return start;
    const bool started =
        std::ranges::any_of(start->Actions, [](const Ref<advAction>& a) { return a && a->GetExecuted(); });
    LogicScene* lastScene = FindScene(last);
    return started && lastScene ? lastScene : start;
}

void advGamePlayTest::SetCurrentScene(LogicScene* scene) {
    if (!scene) return;
    // The scene still becomes current, so the game can later start in it.
    if (stopOnAtion && Contains(stopOnSceneName, scene->Name)) bStopRewind = true;
    currentScene = scene;
    // Zooms do not count as screens: going from screen A into a zoom and back raises nothing, and
    // moving on to B raises (A, B).
    if (scene->Zoom() || scene == lastFullScreenScene) return;
    OnWalktroughScreenComplete(lastFullScreenScene, scene);
    lastFullScreenScene = scene;
}

// Each round first settles the current scene's automatic actions, then searches for the nearest
// action, walks to it and executes it. The run ends when the search finds nothing, a stop is asked
// for or a loop is detected.
Routine advGamePlayTest::RunTestRoutine(LogicScene* start) {
    int loopCounter = 0;
    Ref<advAction> lastExecuted;
    // Both start out equal, so the first scene is not reported as a completed screen.
    currentScene = lastFullScreenScene = ChooseStartingScene(start);
    // Repeatable actions that take turns would never end the run.
    size_t executions = 0;
    size_t mostExecutions = 0;
    for (const auto& [scene, sceneActions] : actions) mostExecutions += sceneActions.size();
    // For example, 50 actions allow 50 * 4 + 100 = 300 executions.
    mostExecutions = mostExecutions * 4 + MaxAutoActionsInARow;

    // A run that loops ends without starting the game.
    bool looping = false;
    for (;;) {
        bool quiet = false;
        while (!quiet) {
            if (++loopCounter > MaxAutoActionsInARow) {
                Log::Error("Зацикливание! 1");
                looping = true;
                break;
            }
            // Forgets the path of the last search; otherwise CheckAutoActions would walk it again
            // and enter its scenes anew.
            currentScene->MoveFrom = nullptr;
            recursionCounter = 0;
            // False means something was executed, which may have enabled more, so the check
            // repeats until a pass finds nothing.
            quiet = CheckAutoActions(currentScene);
        }
        if (looping) break;

        Ref<advAction> action;
        LogicScene* found = nullptr;
        // Low-importance actions are searched only when no important one can be reached. Each
        // search gets its own stamp, since the first has already marked the scenes it saw.
        if (!FindNearestAction(currentScene, ++searchNumber, action, found, false) &&
            !FindNearestAction(currentScene, ++searchNumber, action, found, true))
            break;

        recursionCounter = 0;
        // Walks the found path scene by scene. If an automatic action ran on the way, the found
        // action may no longer be the nearest, so the round starts over from the scene reached.
        // loopCounter is not reset in that case, so endless restarts are caught too.
        const bool walkedQuietly = CheckAutoActions(found);
        if (!WalktroughCoroutine.IsDone()) co_await WaitFor(WalktroughCoroutine);
        if (bStopRewind) break;
        if (!walkedQuietly) continue;

        loopCounter = 0;
        // Raised before the action executes, so listeners see the items and flags as they were
        // until then.
        OnActionExecuted(action, currentScene);
        if (!WalktroughCoroutine.IsDone()) co_await WaitFor(WalktroughCoroutine);
        // The same action found twice running means it made no progress. Unlike the loop checks,
        // this end still lets the game start.
        if (action == lastExecuted) {
            Log::Error("Действие вызвано 2 раза подрял: " + action->ActionName());
            break;
        }
        if (++executions > mostExecutions) {
            Log::Error("Зацикливание! 1");
            looping = true;
            break;
        }
        ExecuteAction(action, currentScene);
        lastExecuted = action;
        if (bStopRewind) break;
    }
    // Called for every way out of the loop, including a detected loop.
    OnTestEnded(currentScene);
    if (!WalktroughCoroutine.IsDone()) co_await WaitFor(WalktroughCoroutine);
    finished = true;
    if (isWalktrough || looping) co_return;
    if (bLogItems) WriteItemsInfo();
    StartGameFromCurrentPoint(currentScene);
}

// Recurses to the start of the MoveFrom path, then enters its scenes in order. Returns true only
// if the whole path was walked with nothing executed; after one automatic action it returns false,
// with currentScene where that action left it.
bool advGamePlayTest::CheckAutoActions(LogicScene* scene) {
    if (++recursionCounter > MaxRecursion) return false;
    bool entered = false;
    if (LogicScene* from = scene->MoveFrom) {
        if (!CheckAutoActions(from)) return false;
        // Marks as executed each runnable move that joins the two scenes, as passing through uses
        // it.
        for (const SceneMove& move : from->Neighbours)
            if (move.MoveToScene == scene && move.Action && move.Action->CanExecute()) move.Action->SetExecuted(true);
        entered = true;
    }
    for (const Ref<advAction>& action : scene->Actions) {
        if (!action || !action->CanExecute()) continue;
        // Startup actions run only when the scene is entered from another one, not when the
        // current scene is checked again.
        if (!action->AutoExecute() && !(entered && action->ExecuteAtStartup())) continue;
        ExecuteAction(action, scene);
        // If the move's target is not in the graph, the run stays in this scene.
        LogicScene* target = action->bMove() ? FindScene(action->MoveToSceneName()) : nullptr;
        SetCurrentScene(target ? target : scene);
        return false;
    }
    SetCurrentScene(scene);
    return true;
}

void advGamePlayTest::GiveItem(Ref<advInventoryItem> item) {
    Log::Info("Item RECIEVED: " + item->ItemName());
    int& count = inventoryItems[item];
    // An item taken away earlier starts again at one part: -1 becomes 1, while 2 becomes 3.
    count = count <= 0 ? 1 : count + 1;
    // Kept apart from the total, which also holds parts the player had before the run.
    ++gainedItems[item];
    if (bLogItems && !itemTimes_.Contains(item))
        itemTimes_[item] = {.ItemName = item->ItemName(), .AddTime = loggedActions_, .RemoveTime = -1};
}

void advGamePlayTest::TakeItem(Ref<advInventoryItem> item, const char* logText) {
    Log::Info(logText + item->ItemName());
    // The -1 tells a taken item from one never held, which has no entry; StartGameFromCurrentPoint
    // removes the former from the player.
    inventoryItems[item] = -1;
    gainedItems.erase(item);
    if (VX::UseItemCountInfoTools::MdlItemTimeInfo* times = itemTimes_.Find(item)) times->RemoveTime = loggedActions_;
}

void advGamePlayTest::ExecuteAction(Ref<advAction> action, LogicScene* scene) {
    if (!action || !action->CanExecute()) return;
    // Tested before anything changes, so the chosen action is left for the player to do. Automatic
    // actions and follow-ups pass through here too and can also stop the run.
    if (stopOnAtion && action->SceneName() == stopOnActionScene && Contains(stopOnActionName, action->ActionName())) {
        bStopRewind = true;
        return;
    }
    // A switch flips its state; any other action is simply marked done.
    action->SetExecuted(action->IsSwitch() ? !action->GetExecuted() : true);
    Log::Info(scene->Name + (action->AutoExecute() ? ": AUTO ACTION: " : ": Action EXECUTED: ") + action->ActionName());
    if (bLogItems) ++loggedActions_;

    if (const Ref<advInventoryItem> received = action->RecieveItem()) GiveItem(received);
    // Asked after the action is marked executed. A used item stays while the manager still needs
    // it, whereas the items in RemoveItems go in any case.
    if (const Ref<advInventoryItem> used = action->UseItem(); used && !IsItemStillNeeded(used))
        TakeItem(used, "Item REMOVED: ");
    for (const Ref<advInventoryItem>& removed : action->RemoveItems())
        if (removed) TakeItem(removed, "Item REMOVED by force: ");
    if (bLogItems) LogItems(*action, *scene);

    // At the limit the action has already been marked and its items moved, but its follow-ups and
    // its own move are skipped.
    if (followUpDepth >= MaxFollowUpDepth) {
        Log::Error("Зацикливание! 1");
        return;
    }
    ++followUpDepth;
    // Loops over a copy, so the list cannot change underneath while follow-ups execute. They run
    // as part of this scene, wherever they belong.
    for (const advAction::advActionDependency& followUp : std::vector(action->ExecuteActions()))
        ExecuteAction(followUp.Action, scene);
    --followUpDepth;

    if (!action->bMove()) return;
    for (const SceneMove& move : scene->Neighbours) {
        // Only a link of this scene changes the current scene; a follow-up that moves from
        // elsewhere does not.
        if (move.Action != action) continue;
        SetCurrentScene(move.MoveToScene);
        // Also leaves a switch move executed when the flip above had turned it off.
        move.Action->SetExecuted(true);
    }
}

void advGamePlayTest::LogItems(const advAction& action, const LogicScene& scene) {
    VX::UseItemCountInfoTools::MdlUseItemCountInfo info{
        .Index = loggedActions_, .SceneName = scene.Name, .ActionName = action.ActionName()};
    for (auto held = inventoryItems.begin(); held != inventoryItems.end();) {
        const Ref<advInventoryItem> item = held->first;
        // Items used up, and those with "AHO" in their name, stay in the map but are not logged.
        if (!item || held->second <= 0 || item->ItemName().find("AHO") != std::string::npos) {
            ++held;
        } else if (IsItemStillNeeded(item)) {
            info.AddItem({.ItemKey = item->DisplayNameID, .ItemName = item->ItemName()});
            ++held;
        } else {
            // The entry is erased, not set to -1, so the start of the game neither gives this item
            // nor takes it from the player.
            held = inventoryItems.erase(held);
        }
    }
    ItemsInfo.AddItemCountInfo(std::move(info));
}

// An item never taken was held to the end.
void advGamePlayTest::WriteItemsInfo() {
    for (auto& [item, times] : itemTimes_) {
        // Uses the number of the last logged action: after 40 actions, an item still held gets 40.
        if (times.RemoveTime < 0) times.RemoveTime = loggedActions_;
        ItemsInfo.AddItemTimeInfo(times);
    }
    const FileResult written = Files::WriteDurably(Folders::Developer() / ItemsInfoFile, ItemsInfo.ToJson());
    if (!written) Log::Error(written.Message());
}

// Brings the player's real inventory in line with the simulated one before starting the level.
// Only items in allItems are handled.
void advGamePlayTest::StartGameFromCurrentPoint(LogicScene* scene) {
    const std::vector<Ref<advInventoryVisual_Base>>& strips = advInventoryVisual_Base::mAdvInventoryVisualList();
    const Ref<advInventoryVisual_Base> strip = strips.empty() ? nullptr : strips.front();
    for (const Ref<advInventoryItem>& item : allItems) {
        const auto held = inventoryItems.find(item);
        if (held == inventoryItems.end()) continue;
        // Used up during the run: the player no longer holds it.
        if (held->second < 0) {
            if (advInventoryManager::LoadPlayerHaveItem(item)) advInventoryManager::RemovePlayerItem(item);
            continue;
        }
        // Parts the player held before the run are held already; only those gained are given.
        const auto gained = gainedItems.find(item);
        // One call per part: with 2 parts held before the run and 1 gained, a single part is
        // added.
        for (int part = 0; gained != gainedItems.end() && part < gained->second; ++part) {
            advInventoryManager::AddPlayerItem(item);
            Log::Info("ITEM ADDED: " + item->ItemName());
            if (strip) strip->OnItemAdded(item, std::nullopt, false, nullptr, nullptr);
        }
    }

    // A zoom is not started as a level; the first full-screen neighbour that can be entered takes
    // its place. If there is none, the zoom scene itself is started.
    if (scene->Zoom()) {
        for (const SceneMove& move : scene->Neighbours) {
            if (move.MoveToScene->Zoom() || (move.Action && !move.Action->CanExecute())) continue;
            scene = move.MoveToScene;
            break;
        }
    }

    int important = 0;
    int executed = 0;
    for (const auto& [name, sceneActions] : actions)
        for (const Ref<advAction>& action : sceneActions)
            if (action && action->IsImportant()) {
                ++important;
                executed += action->GetExecuted() ? 1 : 0;
            }
    // Low-importance actions are left out of both counts. 30 of 40 gives 75.0%, and a graph with
    // no important actions gives 0 instead of dividing by zero.
    const double percent = important ? 100.0 * executed / important : 0;
    Log::Info(fmt::format("Выполнено {} из {} действий ({:.1f}%)", executed, important, percent));
    Log::Info("Current level: " + scene->Name);
    if (const Ref<GameManager> game = GameManager::Instance())
        game->StartLevel(scene->Name, /*bFader=*/true, /*bWindowZoom=*/false, /*bZoom=*/false,
                         /*bUnloadAllPanels=*/true, /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
}

namespace {

/// Entries are values, so only their action can be missing.
bool CheckDependencies(const std::vector<advAction::advActionDependency>& list, const char* noActionText,
                       const std::string& where) {
    // Goes on after a missing action, so one pass logs them all.
    bool fine = true;
    for (const advAction::advActionDependency& entry : list) {
        if (entry.Action) continue;
        Log::Error(noActionText + where);
        fine = false;
    }
    return fine;
}

} // namespace

bool advGamePlayTest::CheckActionForErrors(Ref<advAction> action) {
    if (!action) {
        Log::Error("action == null");
        return false;
    }
    // The log text needs some scene name; the missing one is reported as its own error below.
    const std::string scene = action->SceneName().empty() ? "[empty]" : action->SceneName();
    const std::string where = scene + "; Action: " + action->ActionName();
    try {
        bool fine = true;
        if (action->SceneName().empty()) {
            Log::Error("action.SceneName == null. Action: " + action->ActionName());
            fine = false;
        }
        // `&=` does not short-circuit, so each list is checked even after an earlier one failed.
        fine &= CheckDependencies(action->ActionDependencies(), "Dependecy Action == null. Scene: ", where);
        fine &= CheckDependencies(action->ExecuteActions(), "ExecuteActions Action == null. Scene: ", where);
        for (const Ref<advInventoryItem>& item : action->RemoveItems()) {
            if (item) continue;
            Log::Error("RemoveItems Item == null. Scene: " + where);
            fine = false;
        }
        return fine;
    } catch (const std::exception&) {
        // An exception fails this action alone, and the check of the others goes on.
        Log::Error("Exception, while checking action. Scene: " + where);
        return false;
    }
}

bool advGamePlayTest::CheckAllActionsForErrors() {
    const Ref<advActionsManager> manager = advActionsManager::GetInstance();
    // No manager counts as a failure, while a manager without actions passes.
    if (!manager) return false;
    bool fine = true;
    for (const auto& [scene, sceneActions] : manager->Actions())
        for (const Ref<advAction>& action : sceneActions) fine &= CheckActionForErrors(action);
    return fine;
}

} // namespace Adv
