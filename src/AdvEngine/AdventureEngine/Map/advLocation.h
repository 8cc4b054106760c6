#pragma once

#include "AdvEngine/Game.h"

#include <memory>
#include <string>
#include <vector>

namespace Adv {

class advAction;
class advLocation;

/// A way out of a location: the move action and where it leads.
struct advTransit {
    std::weak_ptr<advLocation> LocationFrom;
    std::weak_ptr<advLocation> LocationTo;
    Ref<advAction> Action;
};

/// One scene of the location graph: its hint-worthy actions, its ways out, and what the last update found of it.
class advLocation {
public:
    /// Orders transits so that targets entered longest ago (or never) come first.
    struct VisitedComparer {
        bool operator()(const advTransit& a, const advTransit& b) const;
    };

    std::string Name;
    /// Its important and low-important actions, in catalogue order.
    std::vector<Ref<advAction>> Actions;
    std::vector<Ref<advAction>> ReadyActions;
    std::vector<Ref<advAction>> ReadyLowActions;
    /// Zoom transits first, then the others.
    std::vector<advTransit> Transits;
    std::weak_ptr<advLocation> LocationFrom;
    /// For a zoom, the full-screen location it belongs to.
    std::weak_ptr<advLocation> MainLocation;
    bool IsZoom = false;
    bool IsVisited = false;
    bool IsSelectedAsZoom = false;

    /// Recomputes reachability and ready actions from here.
    void Update();
    /// Marks what transits reach, whether or not their actions can run.
    void Check();
    /// The next thing to do here or behind a transit: important first, else low-important.
    Ref<advAction> GetHint();
    Ref<advAction> GetAvailableImportantAction();
    Ref<advAction> GetAvailableLowImportantAction();
    Ref<advAction> GetAvailableAction(bool selectLowImportant);
    /// The action can run now, is not a zone that runs by itself, and its item is held or lies here.
    bool CanExecute(Ref<advAction> action) const;
    /// An active draggable object of that name lies under this location's top object.
    bool IsItemInLocation(const std::string& itemName) const;
    void SortTransitsByVisited();

    int Visited() const { return _visited; }
    void SetVisited(int stamp);

    /// Guards the recursive passes against entering a location twice.
    static std::vector<advLocation*>& CheckedLocations();

private:
    void _Update();
    void _Check();
    bool IsItemAtHand(Ref<advAction> action) const;

    int _visited = 0;
};

} // namespace Adv
