#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

/// A paint jar: a drop zone whose colour the brush takes when dipped in it.
class PaintingJar : public Engine::Component {
public:
    Rgba MyColor{1, 1, 1, 1};
};

} // namespace Minigames
