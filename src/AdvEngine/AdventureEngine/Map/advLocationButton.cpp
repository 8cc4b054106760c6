/*
 * Decides at creation how a map button looks, from what the last walk over the location graph
 * found, and turns clicks into travel. Nothing here refreshes that state later, so advMap's
 * locations must be updated before the button is created.
 */
#include "AdvEngine/AdventureEngine/Map/advLocationButton.h"

#include "AdvEngine/AdventureEngine/Map/advLocation.h"
#include "AdvEngine/AdventureEngine/Map/advMap.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"
#include "AdvEngine/VXEngine/Cheats/CheatsManager.h"
#include "AdvEngine/VXEngine/SceneManager/GameScenesManager.h"
#include "AdvEngine/VXEngine/SceneManager/ScenesLoader.h"
#include "Engine/UI/Button.h"

ENGINE_TYPE(Adv::advLocationButton, VX::ButtonHandler, hiddenObject, CurrentLocation, Available);

namespace Adv {
namespace {

/// The developer cheat that opens every location of the map is on.
bool MapCheatOn() {
    const Ref<CheatsManager> cheats = CheatsManager::Instance();
    return cheats && cheats->GetCheatOn(CheatsManager::MapCheat);
}

void Show(const Ref<SceneObject>& marker, bool shown) {
    if (marker) marker->SetActive(shown);
}

bool IsExpert() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->GetDifficulty() == GameManager::GameDifficulty::Expert;
}

} // namespace

void advLocationButton::OnCreate() {
    ButtonHandler::OnCreate();
    const Ref<advMap> map = advMap::Instance();
    const advMap::LocationPtr location = map ? map->GetLocation(Owner().Name()) : nullptr;
    // On either early return btn stays null, so IsLocationEnabled answers false and the markers
    // are left as authored.
    if (!location) {
        Log::Error("advLocationButton: " + Owner().Name() + ". Location not found on map!", this);
        return;
    }
    btn = GetComponent<Engine::UI::Button>();
    if (!btn) {
        Log::Error("advLocationButton: " + Owner().Name() + ". UIButton component not found!", this);
        return;
    }
    // The cheat opens the button only; the location's own IsVisited flag is not changed.
    const bool reachable = location->IsVisited || MapCheatOn();
    btn->SetInteractable(reachable);
    Show(hiddenObject, reachable);

    if (!CurrentLocation) CurrentLocation = Owner().FindChild("Current");
    if (!Available) Available = Owner().FindChild("Available");
    // Compares with the main location, so while the player is inside a zoom the button of its
    // full-screen location is the current one.
    isCurrent = location == advMap::CurrentMainLocation();
    Show(CurrentLocation, isCurrent);
    // Expert difficulty suppresses the marker even when actions are ready, and isAvailable then
    // reports false too.
    isAvailable = !IsExpert() && (!location->ReadyActions.empty() || !location->ReadyLowActions.empty());
    Show(Available, isAvailable);
}

bool advLocationButton::IsLocationEnabled() const { return btn && btn->IsInteractable(); }

void advLocationButton::OnButtonClick() {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || game->IsGameplayLocked() || game->IsSingleLevelMode()) return;
    // Clicking the level the player is already in does not restart it; it unloads the scene that
    // holds this button.
    if (game->GetCurrentLevelName() == Owner().Name()) {
        GameScenesManager::Instance()->UnloadByName(ScenesLoader::GetSceneName(&Owner()), /*force=*/false);
        return;
    }
    game->StartLevel(Owner().Name(), /*bFader=*/true, /*bWindowZoom=*/false, /*bZoom=*/false,
                     /*bUnloadAllPanels=*/true, /*bStartSingleLevel=*/false, /*bAfterCutscene=*/false);
}

} // namespace Adv
