#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// The resource "SingletonsList": the singletons made at start-up, by full type name ("VX.GameManager"), in order.
class SingletonsList : public Engine::Asset {
public:
    std::vector<std::string> Singletons;
};

} // namespace VX
