#pragma once

#include "AdvEngine/VXEngine/Interface/MainMenu.h"

namespace QV1 {

/// The main menu's hook is the framework's; the game's scripts reach it by this name too.
using MainMenu = VX::MainMenu;

} // namespace QV1
