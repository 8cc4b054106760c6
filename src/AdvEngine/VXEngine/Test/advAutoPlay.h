#pragma once

#include "AdvEngine/VXEngine/Singleton/SingletonMB.h"

namespace VX {

/// The automatic play-through of the game. While it is enabled, scenes skip the block on their first frames.
class advAutoPlay : public SingletonMB<advAutoPlay> {
public:
    bool IsEnabled = false;
};

} // namespace VX
