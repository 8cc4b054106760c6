#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

class RopeItem;

/// A rope of an untangle board: the two nodes it joins, and whether it crossed another rope at the last test.
class Rope : public Engine::Component {
public:
    Ref<RopeItem> Item1;
    Ref<RopeItem> Item2;
    bool IsIntersection = false;
};

} // namespace Minigames
