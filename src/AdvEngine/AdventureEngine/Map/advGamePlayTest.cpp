/*
 * Builds a graph of scenes from the action catalogue and searches it for the nearest action that
 * can run. Initialize loads the catalogues, makes one node per scene, links the nodes by their
 * move actions and fills the simulated inventory from the saved one. FindNearestAction then
 * spreads out from a scene, leaving its path in the nodes' MoveFrom and VizitedDistance.
 * FindMoveActionInCurrentScene reads that path back, so it must follow the search whose result it
 * is given.
 */
#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryManager.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"

#include <queue>

namespace Adv {
namespace {

/// Scenes whose hint zone is not the text before their first "_".
const std::unordered_map<std::string, std::string>& LocationToZone() {
    static const std::unordered_map<std::string, std::string> zones{
        {"Administration_DoctorRoom", "BlockB1st"},
        {"Administration_DoctorRoom_Board", "BlockB1st"},
        {"Administration_DoctorRoom_Cupboard", "BlockB1st"},
        {"Administration_DoctorRoom_Frame", "BlockB1st"},
        {"Administration_DoctorRoom_Lamp", "BlockB1st"},
        {"Administration_DoctorRoomSafe_MG", "BlockB1st"},
        {"Greenhouse_Garden_Photobox", "Library"},
        {"Greenhouse_Mask", "Park"},
        {"Grenhouse_Sanctuary", "Greenhouse"},
        {"Grenhouse_Seeds", "Greenhouse"},
    };
    return zones;
}

// Shared by all graphs: each search sets it to its start's zone, and SearchKey reads it while
// ordering scenes.
RunStatic<std::string> currentZone;

/// Window moves first, then zoom moves, then the rest; each group by target name.
int MoveRank(const Ref<advAction>& action) {
    if (action->bZoomWindow()) return 100;
    if (action->bMoveZoom()) return 10;
    return 0;
}

// With equal ranks the target's name decides, so the order of moves to different scenes does not
// depend on the catalogue.
bool MoveComesFirst(const advGamePlayTest::SceneMove& a, const advGamePlayTest::SceneMove& b) {
    // Ways back out of zoom windows have no action; they keep their place at the end.
    if (!a.Action || !b.Action) return a.Action && !b.Action;
    const int rankA = MoveRank(a.Action);
    const int rankB = MoveRank(b.Action);
    if (rankA != rankB) return rankA > rankB;
    return a.MoveToScene->Name < b.MoveToScene->Name;
}

} // namespace

// --- LogicScene -----------------------------------------------------------------------------------------------------

advGamePlayTest::LogicScene::LogicScene(std::string name, std::vector<Ref<advAction>> actions)
    : Name(std::move(name)), ZoneName(ZoneOf(Name)), Actions(std::move(actions)) {}

std::string& advGamePlayTest::LogicScene::CurrentZone() { return *currentZone; }

// The full name is looked up first: "Greenhouse_Mask" gives "Park", not "Greenhouse". A name with
// no "_" is its own zone.
std::string advGamePlayTest::LogicScene::ZoneOf(const std::string& sceneName) {
    if (const auto found = LocationToZone().find(sceneName); found != LocationToZone().end()) return found->second;
    return sceneName.substr(0, sceneName.find('_'));
}

// Needs every scene to exist already, as links are plain pointers into the map's nodes.
void advGamePlayTest::LogicScene::InitializeNighbours(
    const OrderedMap<std::string, std::unique_ptr<LogicScene>>& scenes) {
    for (const Ref<advAction>& action : Actions) {
        if (!action || !action->bMove()) continue;
        const std::unique_ptr<LogicScene>* target = scenes.Find(action->MoveToSceneName());
        // A move to an unknown scene is logged and gets no link, so the search cannot follow it.
        if (!target) {
            Log::Error("Action (Name: " + action->ActionName() + "; Scene: " + action->SceneName() +
                       ")содержит переход на сцену, которой не существует: Scene: " + action->MoveToSceneName());
            continue;
        }
        LogicScene& to = **target;
        Neighbours.push_back({&to, action});
        if (action->bZoomWindow()) {
            to.SetZoom(true);
            // The way back is added to the other scene's list. If that scene was sorted before,
            // the link lands at the end, where the order wants it; if not, its own sort moves it
            // there.
            to.Neighbours.push_back({this, nullptr});
        }
    }
    std::ranges::stable_sort(Neighbours, MoveComesFirst);
}

// The smaller key is searched first. A zoom two steps from the start in the start's zone gets 2 -
// 100000 - 10000 = -109998, a plain scene of that zone at distance 3 gets -9997, and one of
// another zone at distance 1 gets 1. The groups stay apart while distances are far below 10000.
int advGamePlayTest::LogicScene::SearchKey() const {
    int key = VizitedDistance;
    if (IsZoomFromCurrentScene) key -= 100000;
    if (ZoneName == *currentZone) key -= 10000;
    return key;
}

int advGamePlayTest::LogicScene::CompareTo(const LogicScene& other) const {
    const int key = SearchKey();
    const int otherKey = other.SearchKey();
    if (key != otherKey) return key < otherKey ? -1 : 1;
    const int names = Name.compare(other.Name);
    return names < 0 ? -1 : names > 0 ? 1 : 0;
}

bool advGamePlayTest::LogicScene::IsItemInLocation(const std::string& itemName) const {
    for (const Ref<DragableObject>& dragable : DragableObject::mDragableList()) {
        if (!dragable || !dragable->IsActiveAndEnabled() || dragable->Owner().Name() != itemName) continue;
        if (dragable->Owner().Root()->Name() == Name) return true;
    }
    return false;
}

// Takes the first fit in the scene's action order; an action whose item is lacking is passed over,
// not waited for.
Ref<advAction> advGamePlayTest::LogicScene::GetActiveAction(bool bLowImportant, bool realItemsTest,
                                                            const advGamePlayTest& gpTest) const {
    for (const Ref<advAction>& action : Actions) {
        if (!action || !(bLowImportant ? action->IsLowImportant() : action->IsImportant())) continue;
        if (!action->CanExecute()) continue;
        const Ref<advInventoryItem> item = action->UseItem();
        if (!item) return action;
        if (realItemsTest) {
            // With real items, one lying in this scene is as good as one in the player's
            // inventory.
            if (advInventoryManager::IsPlayerHaveItem(item) || IsItemInLocation(item->ItemName())) return action;
            continue;
        }
        const auto held = gpTest.inventoryItems.find(item);
        // All parts are needed: with a total of 3, holding 2 is not enough. The -1 of an item
        // taken away falls short of any positive total.
        if (held != gpTest.inventoryItems.end() && held->second >= item->TotalCount()) return action;
    }
    return nullptr;
}

// --- The graph ------------------------------------------------------------------------------------------------------

void advGamePlayTest::Initialize() {
    actions.clear();
    allItems.clear();
    // A game without catalogues has an empty graph.
    const Ref<References> references = AdvGame::GetReferences();
    if (const Ref<advActionsManager> manager = references ? references->actionsManager() : nullptr)
        actions = manager->Actions();
    if (const Ref<advInventoryManager> inventory = references ? references->inventoryManager() : nullptr)
        allItems = inventory->GetAllItems(/*alsoInAdditionalInventories=*/false);
    inventoryItems.clear();
    // Destroys the old nodes, so LogicScene pointers obtained before this call must not be used
    // after it.
    Scenes.clear();
    InitializeScenes();
}

void advGamePlayTest::InitializeScenes() {
    actionsByName.clear();
    for (const auto& [sceneName, sceneActions] : actions) {
        for (const Ref<advAction>& action : sceneActions)
            if (action) actionsByName.try_emplace(sceneName + action->ActionName(), action);
        Scenes[sceneName] = std::make_unique<LogicScene>(sceneName, sceneActions);
    }
    // A second pass, because a move may lead to a scene that comes later in the catalogue.
    for (auto& [name, scene] : Scenes) scene->InitializeNighbours(Scenes);
    // Looks names up in actionsByName, so it runs after that is filled. The flag and the stop
    // names must be set before Initialize.
    if (stopOnAtion) PrepareStopLists();

    for (const Ref<advInventoryItem>& item : allItems) {
        if (!item) continue;
        // A saved total of zero or less still counts as one part when the player is recorded as
        // having the item.
        int count = advInventoryManager::LoadPlayerItemTotalCount(item);
        if (count <= 0) {
            if (!advInventoryManager::LoadPlayerHaveItem(item)) continue;
            count = 1;
        }
        inventoryItems[item] = count;
    }
}

advGamePlayTest::LogicScene* advGamePlayTest::FindScene(const std::string& name) const {
    const std::unique_ptr<LogicScene>* scene = Scenes.Find(name);
    return scene ? scene->get() : nullptr;
}

bool advGamePlayTest::FindNearestAction(LogicScene* fromScene, int visited, Ref<advAction>& action, LogicScene*& scene,
                                        bool bLowImportant) {
    action = nullptr;
    scene = nullptr;
    if (!fromScene) return false;
    *currentZone = fromScene->ZoneName;
    // priority_queue puts its greatest element on top; comparing the other way round brings out
    // the smallest key.
    const auto later = [](const LogicScene* a, const LogicScene* b) { return a->CompareTo(*b) > 0; };
    std::priority_queue<LogicScene*, std::vector<LogicScene*>, decltype(later)> open(later);
    fromScene->MoveFrom = nullptr;
    // Scenes are stamped when queued, so each enters the queue once and its key stays fixed while
    // it waits. A new stamp saves clearing the old marks.
    fromScene->Vizited = visited;
    fromScene->VizitedDistance = 0;
    fromScene->IsZoomFromCurrentScene = true;
    open.push(fromScene);

    while (!open.empty()) {
        LogicScene* node = open.top();
        open.pop();
        // Tested when taken out, not when queued, so a scene with a better key gets its chance
        // first.
        if (const Ref<advAction> found = node->GetActiveAction(bLowImportant, RealItemsTest, *this)) {
            action = found;
            scene = node;
            return true;
        }
        for (const SceneMove& move : node->Neighbours) {
            LogicScene* to = move.MoveToScene;
            if (to->Vizited == visited || (move.Action && !move.Action->CanExecute())) continue;
            // True only while every step from the start is a zoom move; a way back has no action
            // and ends the chain.
            to->IsZoomFromCurrentScene = node->IsZoomFromCurrentScene && move.Action && move.Action->bMoveZoom();
            to->Vizited = visited;
            to->MoveFrom = node;
            to->VizitedDistance = node->VizitedDistance + 1;
            open.push(to);
        }
    }
    return false;
}

Ref<advAction> advGamePlayTest::FindMoveActionInCurrentScene(LogicScene* current, LogicScene* destination) {
    if (!current || !destination) return nullptr;
    // The path of the last search is at most its distance long; a longer chain is stale, and may loop.
    LogicScene* firstStep = destination;
    // Walks back until the scene whose predecessor is `current`. For a path A, B, C with `current`
    // A, it goes from C to B and stops there. If both scenes are the same, the distance is 0 and
    // the result is none.
    for (int links = 0; firstStep && firstStep->MoveFrom != current; ++links)
        firstStep = links < destination->VizitedDistance ? firstStep->MoveFrom : nullptr;
    if (!firstStep) return nullptr;
    for (const SceneMove& move : current->Neighbours) {
        // Several moves may lead to the same scene; the first that can run with its item at hand
        // is taken. The item test asks the player's real inventory, not the simulated one.
        if (move.MoveToScene != firstStep || !move.Action || !move.Action->CanExecute()) continue;
        const Ref<advInventoryItem> item = move.Action->UseItem();
        if (!item || advInventoryManager::IsPlayerHaveItem(item) || current->IsItemInLocation(item->ItemName()))
            return move.Action;
    }
    return nullptr;
}

} // namespace Adv
