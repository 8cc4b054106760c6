#pragma once

#include "AdvEngine/Game.h"

#include <string>
#include <vector>

namespace VX {
class vxEffect;
}

namespace Adv {

/// The adventure layer's authored settings, on the "Application" template; readers take them through
/// vxApplication::AdventureParams each time.
class advAdventureParams : public Component {
public:
    /// Text id shown when an item is dropped where it does not fit.
    std::string WrongItemHintID = "Panels/ID_Adventure_Wrong_click";
    /// Numbered variants of that text shown in turn; 0 or less shows the id itself.
    int WrongHintCount = 3;
    /// Played on the zone when an item does not fit.
    Ref<vxEffect> WrongHintEffectPrefab;
    /// The starting locations of the location graph and of the automatic play-through.
    std::vector<std::string> InitialLocations;
    /// Cleared in the first frame; nothing reads it.
    bool ReturnItemAfterActionAnim = false;
    /// Gameplay menus and hidden-object layouts take their wide variants on wide screens.
    bool UseWideScreenGamelayMenu = false;

private:
    void OnFirstFrame() override;
};

} // namespace Adv
