#pragma once

#include "AdvEngine/AdventureEngine/Map/advGamePlayTest.h"
#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"
#include "Engine/Core/OrderedMap.h"

#include <memory>
#include <string>

namespace VX {
class RootObject;
}

namespace Adv {

class advLocation;

/// Knows where the player is on the graph of locations joined by move actions, and points hints at the next useful
/// action through the game-logic graph. Follows the levels the game activates while enabled.
class advMap : public SingletonMB<advMap> {
public:
    using LocationPtr = std::shared_ptr<advLocation>;

    /// Built once, judging items by the live inventory and scene.
    std::shared_ptr<advGamePlayTest> GameplayTest;

    /// Points the hint at the nearest runnable action, or at the first move towards it; true when a hint was given.
    bool Hint();

    /// The location saved as "CurrentMainLocation", or none.
    static LocationPtr CurrentMainLocation();
    static void SetCurrentMainLocation(const LocationPtr& location);
    LocationPtr GetLocation(const std::string& name) const;
    /// The logic graph's node of that scene, or none.
    advGamePlayTest::LogicScene* GetLocation2(const std::string& name) const;
    /// When no location is current, takes the game's current level as just entered.
    static void RefreshCurrentLocation();
    /// Recomputes reachability and ready actions from the start (the current location when none is given).
    void UpdateLocations(LocationPtr startLocation = {});
    void Initialize(const std::string& startLocation);
    LocationPtr CreateLocation(const std::string& name, bool isZoom, const LocationPtr& mainLocation);

    static void OnLevelStart(Ref<RootObject> level, bool bZoom);
    static void OnLevelClose(Ref<RootObject> level, bool bZoom);

    const OrderedMap<std::string, LocationPtr>& Locations() const { return locations; }
    /// The location of the active level, or none.
    static LocationPtr CurrentLocation();

private:
    void OnEnable() override;
    void OnDisable() override;
    void InnerDestroy() override;

    OrderedMap<std::string, LocationPtr> locations;
};

} // namespace Adv
