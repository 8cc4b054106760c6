#pragma once

#include "AdvEngine/Game.h"

namespace Adv {

class Action;

/// Steps kept in a resource, played by the run-time list.
class ActionListAsset : public Engine::Asset {
public:
    std::vector<Ref<Action>> actions;
};

} // namespace Adv
