#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace Adv {

class advAction;

/// A place on a chapter's map: the level it stands for, the actions that can be done there, and what the map shows of
/// it: visited, and ready when one of its actions can be done now.
class advMapLocation : public Component {
public:
    std::string LevelName;
    std::vector<Ref<advAction>> Actions;
    bool Visited = false;
    bool Ready = false;

    /// The enabled locations of the loaded scenes, in the order they came.
    static const std::vector<Ref<advMapLocation>>& All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The map's knowledge of where the player is.
class advMap {
public:
    /// The current main (not zoom) location, or none.
    static Ref<advMapLocation> CurrentMainLocation();
    static void SetCurrentMainLocation(Ref<advMapLocation> location);
    /// When no location is known, takes that of the current level.
    static void RefreshCurrentLocation();
    /// Clears every location's marks; the start is visited, and each is ready when one of its actions can be done.
    static void UpdateLocations(Ref<advMapLocation> start);
};

} // namespace Adv
