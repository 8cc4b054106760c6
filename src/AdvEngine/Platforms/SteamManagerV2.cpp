/*
 * Gives the manager's static event and flag their storage, the flag starting false.
 */
#include "AdvEngine/Platforms/SteamManagerV2.h"

namespace VX {

Engine::StaticEvent<bool> SteamManagerV2::OnAchievementReceived;
Engine::RunStatic<bool> SteamManagerV2::IschievementReceived{false};

} // namespace VX
