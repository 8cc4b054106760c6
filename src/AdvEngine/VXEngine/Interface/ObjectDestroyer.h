#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// Destroys its object when asked, from an animation event or a control.
class ObjectDestroyer : public Component {
public:
    void DestroySelf();
};

} // namespace VX
