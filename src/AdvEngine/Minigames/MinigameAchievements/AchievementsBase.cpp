/*
 * Registers the hook component, whose base overloads have empty bodies.
 */
#include "AdvEngine/Minigames/MinigameAchievements/AchievementsBase.h"

ENGINE_TYPE(Minigames::AchievementsBase, Engine::Component);
