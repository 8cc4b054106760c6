#pragma once

#include "AdvEngine/Game.h"

#include <vector>

namespace QV1 {

/// The profile screen's hover reset; its buttons keep their own hover states, so it changes nothing.
class CreateProfileHoverReset : public Component {
public:
    std::vector<Ref<SceneObject>> Buttons;

    void ResetHoverState();
};

} // namespace QV1
