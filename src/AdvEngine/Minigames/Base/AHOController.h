#pragma once

#include "AdvEngine/Game.h"

#include <string>

namespace Minigames {

/// The controller of an action-driven hidden-object game inside a minigame.
class AHOController : public Component {
public:
    /// A hint was used: the profile's local flag of the object's name and "_HintUsed_", in its scene.
    bool HintUsed() const;
    void SetHintUsed();
};

} // namespace Minigames
