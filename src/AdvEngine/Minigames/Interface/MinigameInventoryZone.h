#pragma once

#include "AdvEngine/Game.h"

namespace Minigames {

/// Marks the drop zone or clickable that stands for the inventory: minigames that move pieces between their board
/// and the inventory send a piece there when it is dropped on, or tapped over, such an object.
class MinigameInventoryZone : public Component {};

} // namespace Minigames
