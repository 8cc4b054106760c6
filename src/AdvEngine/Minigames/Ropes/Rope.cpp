/*
 * Registers the rope component and its three fields with the engine.
 */
#include "AdvEngine/Minigames/Ropes/Rope.h"

#include "AdvEngine/Minigames/Ropes/RopeItem.h"

ENGINE_TYPE(Minigames::Rope, Engine::Component, Item1, Item2, IsIntersection);
