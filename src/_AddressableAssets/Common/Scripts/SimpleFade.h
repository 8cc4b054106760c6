#pragma once

#include "AdvEngine/Game.h"

/// A marker that content puts on fade overlays; it does nothing by itself.
class SimpleFade : public Engine::Component {};
