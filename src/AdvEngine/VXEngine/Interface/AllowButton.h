#pragma once

#include "AdvEngine/Game.h"

namespace VX {

/// A marker that scenes put on controls they mean to keep usable; it carries no behaviour of its own.
class AllowButton : public Component {};

} // namespace VX
