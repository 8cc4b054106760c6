#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/RunStatic.h"

namespace VX {

/// The desktop store's manager, kept by the game session. It makes no store calls.
class SteamManagerV2 {
public:
    static Engine::StaticEvent<bool> OnAchievementReceived;
    static Engine::RunStatic<bool> IschievementReceived;
};

} // namespace VX
