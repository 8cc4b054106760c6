#pragma once

// The first include of the game's headers: the engine's everyday types, and the game's namespaces, each of which sees
// those below it.

#include "Engine/Engine.h"

namespace VX {
using namespace Engine;
}

namespace Adv {
using namespace VX;
}

namespace Minigames {
using namespace Adv;
}

namespace QV1 {
using namespace Minigames;
}
