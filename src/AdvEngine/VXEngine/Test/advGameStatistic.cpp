/*
 * Collects figures about an automatic play-through by listening to the game's broadcasts, and
 * writes a summary of the moves when the play-through completes. The handlers for actions, items,
 * wins and collections take the record of the current act from CurrentActInfo and file what
 * happened there, mostly once per act. Where something is filed depends on the current level: an
 * unfinished minigame, an AHO place or an ordinary one. Move counters and their target lists are
 * kept apart from the acts and start afresh whenever the component is enabled. Scene names are
 * mostly lowered before they are compared or stored.
 */
#include "AdvEngine/VXEngine/Test/advGameStatistic.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Cutscenes/advCutscene.h"
#include "AdvEngine/AdventureEngine/HO/advHOObserver.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/AdventureEngine/Map/advGameAct.h"
#include "AdvEngine/Minigames/AHO/advAHOController.h"
#include "AdvEngine/Minigames/Base/MinigameObserver.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Collections/Collection.h"
#include "AdvEngine/VXEngine/Collections/CollectionItem.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "AdvEngine/VXEngine/Test/advAutoPlay.h"
#include "Engine/Services/Files/Folders.h"

#include <fstream>

ENGINE_TYPE(VX::advGameStatistic, Engine::Component, FigurineCollectionName, AchievementsCollectionName,
            WallpapersCollectionName);

namespace VX {
namespace {

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because tolower is undefined for negative values, which a
    // plain char can hold for non-ASCII bytes.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Appends the value unless it is listed.
template <class T, class U> void AddOnce(std::vector<T>& list, const U& value) {
    if (std::ranges::find(list, value) == list.end()) list.push_back(value);
}

template <class T, class U> bool Contains(const std::vector<T>& list, const U& value) {
    return std::ranges::find(list, value) != list.end();
}

// A missing root gives an empty name, so callers can use the result without a null test.
std::string NameOf(const Ref<RootObject>& root) { return root ? root->Owner().Name() : std::string(); }

Ref<RootObject> CurrentLevel() {
    const Ref<GameManager> game = GameManager::Instance();
    return game ? game->GetCurrentLevel() : nullptr;
}

bool IsZoomWindow(const Ref<RootObject>& level) { return level && level->IsZoomWindow; }

// Climbs from the object through its parents, and the root's own object counts as under it. The
// root must not be null; IsMinigamePlace returns before the call when there is no level.
bool IsUnder(const SceneObject& object, const Ref<RootObject>& root) {
    for (Ref<SceneObject> at = &const_cast<SceneObject&>(object); at; at = at->Parent()) {
        if (at == &root->Owner()) return true;
    }
    return false;
}

// Without an item or an inventory manager the answer is false, so the callers treat the item as
// local.
bool InCatalogue(const Ref<Adv::advInventoryItem>& item) {
    const Ref<Adv::advInventoryManager> inventory = Adv::advInventoryManager::GetInstance();
    return item && inventory && inventory->Contains(item);
}

Ref<advAutoPlay> AutoPlay() { return advAutoPlay::Instance(); }

} // namespace

// --- Lifecycle ---

void advGameStatistic::OnCreate() {
    // This subscription lasts for the component's whole life, unlike the game events, which follow
    // enabling and disabling. The flag set beside it is cleared again in OnDestroy.
    if (const Ref<advAutoPlay> autoPlay = AutoPlay()) {
        autoPlay->OnAutoPlayCompleted.Add(this, &advGameStatistic::HandleAutoPlayCompleted);
        autoPlay->bCollectGameInfo = true;
    }
    *Adv::advInventoryVisual_Base::bGraduallyItemsCreate = false;
    // Must be written in lower case, because the scene names are lowered before they are looked up
    // here.
    AHOFullscreenPartScenes = {"kestrune_wardrobe_aho_shelf", "kestrune_living_aho_box", "kestrune_glass_mg",
                               "kestrune_rings_mg"};
}

// Each subscription here needs its counterpart in OnDisable; otherwise a disabled component would
// go on counting, or count twice after being enabled again.
void advGameStatistic::OnEnable() {
    Adv::advActionsManager::OnActionExecute.Add(this, &advGameStatistic::HandleActionExecute);
    Minigames::MinigameObserver::OnMinigameWinBroadcast.Add(this, &advGameStatistic::HandleMinigameWin);
    Adv::advHOObserver::OnHOFinishActionHanler.Add(this, &advGameStatistic::HandleHOFinish);
    Adv::advCutscene::OnCutsceneStartBroadcast.Add(this, &advGameStatistic::HandleCutsceneStart);
    Adv::advCutscene::OnCutsceneEndBroadcast.Add(this, &advGameStatistic::HandleCutsceneEnd);
    Collection::OnItemCollectedBroadcast.Add(this, &advGameStatistic::HandleItemCollected);
    Adv::advInventoryVisual_Base::OnItemCreatedEvent.Add(this, &advGameStatistic::HandleItemCreated);
    ReadLocations();
    // Only the moves are reset. The act records in actsGameInfo survive a disable and enable.
    MovesMainLocation = MovesZoomFullscreen = MovesZoomWindow = 0;
    MainLocations.clear();
    FullscreenZooms.clear();
    WindowZooms.clear();
}

void advGameStatistic::OnDisable() {
    Adv::advActionsManager::OnActionExecute.Remove(this, &advGameStatistic::HandleActionExecute);
    Minigames::MinigameObserver::OnMinigameWinBroadcast.Remove(this, &advGameStatistic::HandleMinigameWin);
    Adv::advHOObserver::OnHOFinishActionHanler.Remove(this, &advGameStatistic::HandleHOFinish);
    Adv::advCutscene::OnCutsceneStartBroadcast.Remove(this, &advGameStatistic::HandleCutsceneStart);
    Adv::advCutscene::OnCutsceneEndBroadcast.Remove(this, &advGameStatistic::HandleCutsceneEnd);
    Collection::OnItemCollectedBroadcast.Remove(this, &advGameStatistic::HandleItemCollected);
    Adv::advInventoryVisual_Base::OnItemCreatedEvent.Remove(this, &advGameStatistic::HandleItemCreated);
}

void advGameStatistic::OnDestroy() {
    const Ref<advAutoPlay> autoPlay = AutoPlay();
    // The play-through may be gone already at shutdown, and then there is nothing left to
    // unsubscribe from.
    if (!autoPlay) return;
    autoPlay->OnAutoPlayCompleted.Remove(this, &advGameStatistic::HandleAutoPlayCompleted);
    autoPlay->bCollectGameInfo = false;
}

void advGameStatistic::ReadLocations() {
    // Emptied first, so that a missing file leaves no names from an earlier reading.
    allLocations.clear();
    std::ifstream file(Folders::Working() / LocationsFile);
    if (!file) {
        Log::Error("Builds\\AllLocations.txt is not exist! You need to use 'Build window/Save levels to txt file' "
                   "command first!");
        return;
    }
    for (std::string line; std::getline(file, line);) allLocations.push_back(Lower(line));
}

// --- Places ---

advGameStatistic::GameInfo& advGameStatistic::CurrentActInfo() {
    const std::vector<Ref<Adv::advGameAct>> acts = FindComponents<Adv::advGameAct>();
    const int act = acts.empty() ? Adv::advGameAct::CurrentAct() : acts.front()->BeginAct;
    const auto found = std::ranges::find(actsGameInfo, act, &GameInfo::act);
    if (found != actsGameInfo.end()) return *found;
    return actsGameInfo.emplace_back(GameInfo{.act = act});
}

// True for a scene on the fixed list, or while any AHO controller is found. The second test does
// not look at the level, so it can hold even when the level is null.
bool advGameStatistic::IsAHOPlace(const Ref<RootObject>& level) const {
    return Contains(AHOFullscreenPartScenes, Lower(NameOf(level))) ||
           !FindComponents<Minigames::advAHOController>().empty();
}

// Holds only while an active minigame below the level is neither won nor skipped. Once it is won,
// further actions in the same level are filed as ordinary ones. AHO observers are left to
// IsAHOPlace.
bool advGameStatistic::IsMinigamePlace(const Ref<RootObject>& level) {
    if (!level) return false;
    return std::ranges::any_of(Minigames::MinigameObserver::mObserversList(), [&level](const auto& observer) {
        return observer && observer->IsActiveAndEnabled() && !observer->bWin && !observer->bSkipped &&
               !observer->bWinEnd && !observer->IsAHO() && IsUnder(observer->Owner(), level);
    });
}

// Searches the records of all acts for an exact match. Locations and zooms are stored in lower
// case, so the name has to be given that way.
bool advGameStatistic::IsLocationProcessed(const std::string& name) const {
    return std::ranges::any_of(actsGameInfo, [&name](const GameInfo& info) {
        return Contains(info.locations, name) || Contains(info.zooms, name) || Contains(info.ahos, name) ||
               Contains(info.ahosPP, name) || Contains(info.ahosZooms, name) || Contains(info.puzzles, name);
    });
}

// --- Actions ---

void advGameStatistic::HandleActionExecute(Ref<Adv::advAction> action) {
    if (!action) return;
    GameInfo& info = CurrentActInfo();
    const Ref<RootObject> level = CurrentLevel();
    if (!level) {
        Log::Error(action->ActionName() + ": OnActionExecute: current level == null!");
        const Ref<GameManager> game = GameManager::Instance();
        Log::Info("last level name = " + (game ? game->LastLevelName().value_or("") : std::string()));
    }
    const std::string name = Lower(NameOf(level));
    const bool zoomWindow = IsZoomWindow(level);
    const bool minigamePlace = IsMinigamePlace(level);
    const bool ahoPlace = IsAHOPlace(level);
    // Files the place by its kind. An unfinished minigame is left out, as its win is recorded by
    // HandleMinigameWin. An AHO place goes to ahosZooms when it is a zoom window, and to ahosPP
    // when it is on the fixed list; "kestrune_living_aho_box" shown fullscreen lands in ahosPP.
    if (!minigamePlace) {
        if (ahoPlace) {
            if (zoomWindow) {
                AddOnce(info.ahosZooms, name);
            } else if (Contains(AHOFullscreenPartScenes, name)) {
                AddOnce(info.ahosPP, name);
            }
        } else {
            AddOnce(zoomWindow ? info.zooms : info.locations, name);
        }
    }
    // Moves are counted before the filter below, which drops them from the action lists.
    if (action->bMove()) CountMove(*action);

    if (action->AutoExecute() || action->ExecuteAtStartup() || action->bMove()) return;
    const Ref<Adv::advActionMB> zone = Adv::advActionsManager::GetActionMB(action, /*bIncludeDisabled=*/true);
    // The action's own flags are not enough, since its zone can also mark it as automatic, startup
    // or manually executed. Such actions are kept out of the lists.
    if (zone && (zone->ManualExecute || zone->AutoExecute || zone->ExecuteAtStartup)) return;
    AddAction(info, action, minigamePlace, ahoPlace);
}

// The counters grow with every move while the lists take each target once: three moves to the same
// hall add 3 to MovesMainLocation and one entry to MainLocations. The zoom window flag is tested
// first and wins if both zoom flags are set.
void advGameStatistic::CountMove(const Adv::advAction& action) {
    const std::string& target = action.MoveToSceneName();
    if (action.bZoomWindow()) {
        ++MovesZoomWindow;
        AddOnce(WindowZooms, target);
    } else if (action.bMoveZoom()) {
        ++MovesZoomFullscreen;
        AddOnce(FullscreenZooms, target);
    } else {
        ++MovesMainLocation;
        AddOnce(MainLocations, target);
    }
}

void advGameStatistic::AddAction(GameInfo& info, Ref<Adv::advAction> action, bool minigamePlace, bool ahoPlace) {
    if (action->ActionName().find("Set_Coin") != std::string::npos) Log::Info(isWin ? "True" : "False");
    const bool important = action->IsImportant() || action->IsLowImportant();
    // An item from the catalogue outweighs the place. An important action in an unfinished
    // minigame goes to importantActions if it gives such an item, and to importantMGActions if it
    // does not. The same holds for AHO places.
    const bool globalItem = InCatalogue(action->RecieveItem());
    if (globalItem || !minigamePlace) {
        if (ahoPlace && !globalItem) {
            AddOnce(important ? info.importantAHOActions : info.ahoActions, action);
        } else {
            AddOnce(important ? info.importantActions : info.actions, action);
        }
        return;
    }
    AddOnce(important ? info.importantMGActions : info.mgActions, action);
}

// --- Items, puzzles, scenes ---

void advGameStatistic::HandleItemCreated(Ref<Adv::advInventoryItemVisual> visual) {
    if (!visual) return;
    GameInfo& info = CurrentActInfo();
    const Ref<Adv::advInventoryItem> item = visual->InventoryItem;
    // An item is filed once per act, in whichever list it reached first, so a visual created again
    // for the same item changes nothing.
    if (Contains(info.items, item) || Contains(info.ahoItems, item) || Contains(info.mgItems, item)) return;
    const Ref<RootObject> level = CurrentLevel();
    if (!level) Log::Error(visual->Owner().Name() + ": OnItemCreated: current level == null!");
    // The order matters: the catalogue is asked before the place, so a catalogue item received
    // inside a minigame still counts as global. An item that fits none of the cases is logged and
    // filed with the global ones, so it is not lost from the count.
    if (InCatalogue(item)) {
        info.items.push_back(item);
    } else if (IsMinigamePlace(level)) {
        info.mgItems.push_back(item);
    } else if (IsAHOPlace(level)) {
        info.ahoItems.push_back(item);
    } else {
        Log::Error((item ? item->ItemName() : visual->Owner().Name()) + ": localItem in global items list!!!");
        info.items.push_back(item);
    }
}

void advGameStatistic::HandleMinigameWin(Ref<Minigames::MinigameObserver> observer) {
    if (!observer) return;
    GameInfo& info = CurrentActInfo();
    const Ref<RootObject> level = CurrentLevel();
    const std::string levelName = Lower(NameOf(level));
    // The key joins level and observer, so several minigames in one level stay apart: observer
    // "Lock" in level "Hall" becomes "hall/lock". A repeated win in the same act adds nothing.
    const std::string key = levelName + "/" + Lower(observer->Owner().Name());
    if (observer->IsAHO()) {
        AddOnce(info.ahos, key);
        return;
    }
    AddOnce(info.puzzles, key);
    isWin = true;
    // A puzzle solved inside an AHO place is noted a second time under the bare level name, beside
    // its full key in puzzles.
    if (IsAHOPlace(level)) AddOnce(info.ahosPuzzles, levelName);
}

void advGameStatistic::HandleHOFinish(Ref<Adv::advHOObserver> observer) {
    if (!observer) return;
    // Shares the ahos list with the AHO wins from HandleMinigameWin, also as level and observer
    // joined by a slash.
    AddOnce(CurrentActInfo().ahos, NameOf(CurrentLevel()) + "/" + observer->Owner().Name());
}

void advGameStatistic::HandleCutsceneStart(Ref<Adv::advCutscene> cutscene) {
    // Only one start time is kept, so a length is always measured from the latest start.
    CutsceneStartTime = Time::Now();
    const Ref<GameManager> game = GameManager::Instance();
    if (game && cutscene) game->SetGameplayLocked(true, &cutscene->Owner());
}

void advGameStatistic::HandleCutsceneEnd(Ref<Adv::advCutscene> cutscene, bool /*skipped*/) {
    if (!cutscene) return;
    const Ref<RootObject> root = ScenesLoader::GetSceneRoot(&cutscene->Owner());
    // Entries are not made unique: a cutscene played twice gives two entries with their own
    // lengths, and a skipped one is stored with the time it ran. The scene root gives the name, or
    // the cutscene's own object when there is no root.
    CurrentActInfo().cutscenes.push_back({.name = root ? NameOf(root) : cutscene->Owner().Name(),
                                          .len = static_cast<float>(Time::Now() - CutsceneStartTime)});
}

void advGameStatistic::HandleItemCollected(Ref<Collection> collection, Ref<CollectionItem> item) {
    if (!collection) return;
    GameInfo& info = CurrentActInfo();
    const std::string& name = collection->CollectionName();
    // The collection names must match exactly, including case; items of other collections are
    // ignored.
    if (name == "Figurines") AddOnce(info.figurines, item);
    if (name == "Achievements") AddOnce(info.achievements, item);
    if (name == "Wallpapers") AddOnce(info.wallpapers, item);
}

// --- Summary ---

void advGameStatistic::HandleAutoPlayCompleted() {
    // The exchange sets the flag and returns its old value, so a second completion event does not
    // write the summary again.
    if (std::exchange(bLogged, true)) return;
    WriteSummary();
}

void advGameStatistic::WriteSummary() {
    const auto line = [](const std::string& text) { Log(text, MovesFile); };
    const auto names = [&line](const char* title, const std::vector<std::string>& list) {
        line(" ");
        line(title);
        for (const std::string& name : list) line(name);
    };
    line(" ");
    // Zoom window moves are left out of this total and get the next line: with 12 main, 5
    // fullscreen and 3 window moves the lines show 17 and 3.
    line(" Moves count (with puzzles, aho (ho), zoom windows close; without zoom windows open): " +
         std::to_string(MovesMainLocation + MovesZoomFullscreen));
    line(" Moves count (zoom windows open): " + std::to_string(MovesZoomWindow));
    names(" ----Main locations----", MainLocations);
    names(" ----Fullscreen zooms----", FullscreenZooms);
    names(" ----Window zooms----", WindowZooms);
}

// Has to stay static, because the lambda in WriteSummary calls it without capturing this. Inside
// the class a plain Log call means this function, while Log::Error still reaches the logger, since
// a name before :: is looked up only among types and namespaces.
void advGameStatistic::Log(const std::string& text, const std::string& fileName) { advAutoPlay::Log(text, fileName); }

} // namespace VX
