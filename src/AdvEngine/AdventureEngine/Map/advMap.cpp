/*
 * Builds the location graph from the actions of each scene, follows the player through it by level
 * events, and answers hint requests. OnEnable creates the graph from the initial locations and
 * subscribes to level activation and deactivation; those handlers then move the current and old
 * location in the shared state and save the main location's name to the profile. UpdateLocations
 * recomputes reachability on this graph, while Hint searches the separate scene graph of
 * GameplayTest.
 */
#include "AdvEngine/AdventureEngine/Map/advMap.h"

#include "AdvEngine/AdventureEngine/Actions/AdvGame.h"
#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/AdventureEngine/Actions/advActionMB.h"
#include "AdvEngine/AdventureEngine/Actions/advActionsManager.h"
#include "AdvEngine/AdventureEngine/HO/advAdventureParams.h"
#include "AdvEngine/AdventureEngine/Hint/advHintController.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItem.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryItemVisual.h"
#include "AdvEngine/AdventureEngine/Inventory/advInventoryVisual_Base.h"
#include "AdvEngine/AdventureEngine/Map/advLocation.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Application/vxApplication.h"
#include "AdvEngine/VXEngine/Input/DragableObject.h"
#include "AdvEngine/VXEngine/Profile/Profile.h"
#include "AdvEngine/VXEngine/SceneManager/RootObject.h"
#include "Engine/Scenes/Scenes.h"

ENGINE_TYPE(Adv::advMap, Engine::Component);

namespace Adv {
namespace {

constexpr const char* SaveLocation = "advMap";
constexpr const char* CurrentMainLocationVar = "CurrentMainLocation";

// Both counters only grow. visitedCounter supplies the stamps that order transits, and
// searchCounter gives each hint search a number of its own. oldLocation bridges the gap when one
// level closes before the next one starts.
struct MapState {
    int searchCounter = 0;
    int visitedCounter = 0;
    advMap::LocationPtr currentLocation;
    advMap::LocationPtr oldLocation;
};
RunStatic<MapState> state;

advMap::LocationPtr Find(const std::string& name) {
    const Ref<advMap> map = advMap::Instance();
    return map ? map->GetLocation(name) : nullptr;
}

std::string LevelName(const Ref<RootObject>& level) { return level ? level->Owner().Name() : std::string(); }

/// The item to show with a hint: its view in the strip, else a draggable object of its name.
Ref<SceneObject> HintItemObject(const Ref<advInventoryItem>& item) {
    if (!item) return nullptr;
    if (const Ref<advInventoryVisual_Base> strip = advInventoryVisual_Base::GetAdvInventoryVisual())
        if (const Ref<advInventoryItemVisual> view = strip->GetVisualItem(item->ItemName())) return &view->Owner();
    // Unlike advLocation::IsItemInLocation, this accepts an active object under any top object,
    // not just the current location's.
    for (const Ref<DragableObject>& dragable : DragableObject::mDragableList())
        if (dragable && dragable->IsActiveAndEnabled() && dragable->Owner().Name() == item->ItemName())
            return &dragable->Owner();
    return nullptr;
}

void LogLoadedScenes() {
    for (const Ref<Engine::Scene>& scene : Engine::Scenes::Loaded())
        for (const Ref<SceneObject>& top : scene->TopObjects())
            if (top && top->GetComponent<RootObject>()) Log::Error(top->Name());
}

} // namespace

// --- Where the player is --------------------------------------------------------------------------------------------

advMap::LocationPtr advMap::CurrentMainLocation() {
    // The profile holds a name rather than a pointer, so a saved name that is not in the graph
    // also yields null.
    if (!Profile::IsLocalVarExist(CurrentMainLocationVar, SaveLocation)) return nullptr;
    return Find(Profile::LoadLocalVar<std::string>(CurrentMainLocationVar, SaveLocation));
}

void advMap::SetCurrentMainLocation(const LocationPtr& location) {
    if (location)
        Profile::SaveLocalVar(CurrentMainLocationVar, location->Name, SaveLocation);
    else
        Profile::DeleteLocalVar(CurrentMainLocationVar, SaveLocation);
}

advMap::LocationPtr advMap::CurrentLocation() { return state->currentLocation; }

advMap::LocationPtr advMap::GetLocation(const std::string& name) const {
    if (name.empty()) return nullptr;
    const LocationPtr* found = locations.Find(name);
    return found ? *found : nullptr;
}

advGamePlayTest::LogicScene* advMap::GetLocation2(const std::string& name) const {
    return GameplayTest ? GameplayTest->FindScene(name) : nullptr;
}

// Catches up when a level is already running but no location is set. It goes through OnLevelStart,
// so the location also gets a new stamp and the main location is saved again.
void advMap::RefreshCurrentLocation() {
    if (state->currentLocation) return;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    if (const Ref<RootObject> level = game->GetCurrentLevel()) OnLevelStart(level, false);
}

void advMap::OnLevelStart(Ref<RootObject> level, bool /*bZoom*/) {
    const LocationPtr location = Find(LevelName(level));
    if (!location) {
        // A level outside the graph clears the current location but leaves oldLocation and the
        // saved main location alone.
        state->currentLocation = nullptr;
        return;
    }
    // Incremented before use, so the first location entered gets 1 and 0 keeps meaning never
    // entered.
    location->SetVisited(++state->visitedCounter);
    // Must come before currentLocation is replaced, or the location would name itself as its
    // origin. If A closed first, currentLocation is null and oldLocation is A, so B still records
    // A.
    location->LocationFrom = state->currentLocation ? state->currentLocation : state->oldLocation;
    state->currentLocation = location;
    // A zoom saves its full-screen location, or itself if that one is gone.
    const LocationPtr main = location->IsZoom ? location->MainLocation.lock() : location;
    SetCurrentMainLocation(main ? main : location);
}

void advMap::OnLevelClose(Ref<RootObject> level, bool /*bZoom*/) {
    const LocationPtr location = Find(LevelName(level));
    if (!location) {
        state->currentLocation = nullptr;
        state->oldLocation = nullptr;
        return;
    }
    const Ref<GameManager> game = GameManager::Instance();
    // With no level left, the current location is remembered as the origin for the next start.
    // Otherwise another level is still open beneath: closing zoom Z, entered from A, makes A
    // current again.
    if (!game || !game->GetCurrentLevel()) {
        state->oldLocation = state->currentLocation;
        state->currentLocation = nullptr;
        return;
    }
    state->currentLocation = location->LocationFrom.lock();
}

// --- The graph ------------------------------------------------------------------------------------------------------

void advMap::OnEnable() {
    const Ref<advAdventureParams> params = vxApplication::AdventureParams();
    if (!params) {
        Log::Error("No adventure params found! Map can not be initialized! Check Application.prefab - it must contain "
                   "Adv.advAdventureParams component!");
    } else if (params->InitialLocations.empty()) {
        Log::Error("Map can not be initialized! InitialLocations is not selected! Check AdventureParams component in "
                   "Application.prefab!");
    } else if (locations.empty()) {
        // Built only while empty, so enabling the component again keeps the graph and its stamps.
        // A start location already reached from an earlier one is not rebuilt; CreateLocation logs
        // an error and returns the existing one.
        for (const std::string& start : params->InitialLocations) Initialize(start);
    }
    // Subscribes even if the graph could not be built; the handlers then find no location and just
    // clear the state.
    GameManager::OnLevelActivated.Add(&advMap::OnLevelStart);
    GameManager::OnLevelDeactivated.Add(&advMap::OnLevelClose);
    if (GameplayTest) return;
    GameplayTest = std::make_shared<advGamePlayTest>();
    GameplayTest->RealItemsTest = true;
    GameplayTest->Initialize();
}

// The graph and GameplayTest survive disabling; InnerDestroy is what releases them.
void advMap::OnDisable() {
    GameManager::OnLevelActivated.Remove(&advMap::OnLevelStart);
    GameManager::OnLevelDeactivated.Remove(&advMap::OnLevelClose);
}

void advMap::InnerDestroy() {
    locations.clear();
    GameplayTest.reset();
}

void advMap::Initialize(const std::string& startLocation) { CreateLocation(startLocation, false, nullptr); }

// Creates a location and, recursively, every location its move actions lead to that does not exist
// yet.
advMap::LocationPtr advMap::CreateLocation(const std::string& name, bool isZoom, const LocationPtr& mainLocation) {
    if (LocationPtr existing = GetLocation(name)) {
        Log::Error("Locations dict already contain key " + name);
        return existing;
    }
    auto location = std::make_shared<advLocation>();
    location->Name = name;
    location->IsZoom = isZoom;
    location->MainLocation = mainLocation;
    // Registered before its actions are read, because a scene that leads back here must find it;
    // otherwise two scenes linked both ways would recurse without end.
    locations[name] = location;

    const Ref<References> references = AdvGame::GetReferences();
    const Ref<advActionsManager> manager = references ? references->actionsManager() : nullptr;
    const std::vector<Ref<advAction>>* sceneActions = manager ? manager->GetLocationActions(name) : nullptr;
    // A scene without known actions stays in the graph as a dead end.
    if (!sceneActions) return location;

    std::vector<advTransit> plainTransits;
    for (const Ref<advAction>& action : std::vector(*sceneActions)) {
        if (!action) continue;
        // An important move action goes into Actions here and into the transits below as well.
        if (action->IsImportant() || action->IsLowImportant()) location->Actions.push_back(action);
        if (!action->bMove() || action->MoveToSceneName().empty()) continue;
        // An existing target is reused as it is, so whether a location is a zoom is settled by the
        // move that reaches it first.
        LocationPtr target = GetLocation(action->MoveToSceneName());
        if (!target) {
            // Nested zooms share one main location: from A through zoom Z1 to zoom Z2, Z2 gets A
            // and not Z1. Other targets receive a main location too, but OnLevelStart reads it
            // only for zooms.
            const LocationPtr main = location->IsZoom ? location->MainLocation.lock() : location;
            target = CreateLocation(action->MoveToSceneName(), action->bMoveZoom(), main);
        }
        // The transit refers to both ends weakly, so the locations container stays the owner and
        // loops in the graph do not keep themselves alive.
        const advTransit transit{location, target, action};
        if (target->IsZoom)
            location->Transits.push_back(transit);
        else
            plainTransits.push_back(transit);
    }
    location->Transits.insert(location->Transits.end(), plainTransits.begin(), plainTransits.end());
    return location;
}

void advMap::UpdateLocations(LocationPtr startLocation) {
    if (!startLocation) startLocation = state->currentLocation;
    // Every location is reset, not just the reachable ones, since the walk below touches only what
    // it reaches. With neither a start nor a current location, everything stays unreachable and
    // without ready actions.
    for (const auto& [name, location] : locations) {
        location->IsVisited = false;
        location->ReadyActions.clear();
        location->ReadyLowActions.clear();
        location->IsSelectedAsZoom = false;
    }
    if (startLocation) startLocation->Update();
}

// --- The hint -------------------------------------------------------------------------------------------------------

bool advMap::Hint() {
    const Ref<GameManager> game = GameManager::Instance();
    const std::string levelName = game ? game->GetCurrentLevelName() : std::string();
    advGamePlayTest::LogicScene* start = GetLocation2(levelName);
    // A scene can only come from an existing GameplayTest, so past this check the searches below
    // can use it without testing for null.
    if (!start) {
        Log::Error("advMap::GetHint(): CurrentLocation == null, currLevelName = " + levelName);
        LogLoadedScenes();
        return false;
    }
    Ref<advAction> action;
    advGamePlayTest::LogicScene* found = nullptr;
    // The second search, with the last argument true, runs only if the first finds nothing, and
    // each takes a fresh search number.
    if (!GameplayTest->FindNearestAction(start, ++state->searchCounter, action, found, false) &&
        !GameplayTest->FindNearestAction(start, ++state->searchCounter, action, found, true)) {
        Log::Error("advMap::GetHint(): Can't find next action");
        return false;
    }
    // An action in the player's own scene is pointed at directly; for one elsewhere the hint shows
    // the move in this scene that leads towards it.
    const Ref<advAction> pointAt =
        found == start ? action : advGamePlayTest::FindMoveActionInCurrentScene(start, found);
    if (!pointAt) {
        Log::Error("Can't find move action to go to Scene: " + found->Name);
        return false;
    }
    // The hint needs a zone to point at, and disabled ones are not considered.
    const Ref<advActionMB> zone = advActionsManager::GetActionMB(pointAt, /*bIncludeDisabled=*/false);
    if (!zone) {
        Log::Error("advMap::GetHint(): availableActionMB == null! availableAction = " + pointAt->ActionName());
        return false;
    }
    // Null when the action uses no item or the item has neither a view in the strip nor an active
    // object; the hint is still given.
    const Ref<SceneObject> item = HintItemObject(pointAt->UseItem());
    advHintController::HintAnswer(&zone->Owner(), item, pointAt->bMove());
    advHintController::HintAnswer(zone, pointAt);
    return true;
}

} // namespace Adv
