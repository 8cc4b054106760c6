#include "AdvEngine/AdventureEngine/Map/advMap.h"

#include "AdvEngine/AdventureEngine/Actions/advAction.h"
#include "AdvEngine/VXEngine/Application/GameManager.h"

ENGINE_TYPE(Adv::advMapLocation, Engine::Component, LevelName, Actions);

namespace Adv {
namespace {

RunStatic<std::vector<Ref<advMapLocation>>> locations;
RunStatic<Ref<advMapLocation>> current;

} // namespace

const std::vector<Ref<advMapLocation>>& advMapLocation::All() { return *locations; }

void advMapLocation::OnEnable() { locations->push_back(this); }

void advMapLocation::OnDisable() { std::erase(*locations, Ref<advMapLocation>(this)); }

Ref<advMapLocation> advMap::CurrentMainLocation() { return *current; }

void advMap::SetCurrentMainLocation(Ref<advMapLocation> location) { *current = location; }

void advMap::RefreshCurrentLocation() {
    if (*current) return;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game) return;
    const std::string level = game->GetCurrentLevelName();
    const auto found = std::ranges::find_if(
        *locations, [&](const Ref<advMapLocation>& location) { return location && location->LevelName == level; });
    if (found != locations->end()) *current = *found;
}

void advMap::UpdateLocations(Ref<advMapLocation> start) {
    for (const Ref<advMapLocation>& location : *locations) {
        if (!location) continue;
        location->Visited = location == start;
        location->Ready = std::ranges::any_of(
            location->Actions, [](const Ref<advAction>& action) { return action && action->CanExecute(); });
    }
}

} // namespace Adv
